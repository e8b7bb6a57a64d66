#pragma once

#include <string_view>

#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// The demonstration with which a lesson opens. Most lessons have none.
Template WalkThroughFor(std::string_view subLevelName);

}  // namespace quillaby
