#pragma once

#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// Closes the whole thing that its object is a part of.
class XText : public Component {
public:
    void OnRelease() override {
        Log::Debug("X clicked");
        Object().Root().Destroy();
    }
};

}  // namespace quillaby
