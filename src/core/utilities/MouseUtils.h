#pragma once

#include "runtime/input/Collider.h"
#include "runtime/input/Input.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby::MouseUtils {

/// Whether nothing covers the object under the pointer. A release comes wherever the pointer is, and whatever has
/// opened over the object since the press, so those who must not act through a menu ask this first.
inline bool IsTopMostCollider(const SceneObject& object) {
    const SceneObject* front = Collider::FrontMostAt(Input::Instance().Pointer());
    return !front || front == &object;
}

}  // namespace quillaby::MouseUtils
