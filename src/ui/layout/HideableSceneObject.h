#pragma once

#include "runtime/scene/Component.h"

namespace quillaby {

/// Marks an object that gets out of the way while a pop-up menu is open.
class HideableSceneObject : public Component {
public:
    bool HideOnMenuOpen = true;
};

}  // namespace quillaby
