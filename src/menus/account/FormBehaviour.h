#pragma once

#include "app/Localized.h"
#include "runtime/controls/InputField.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// Lets a field run from right to left while it holds Hebrew or Arabic, whatever the game's language.
inline void FollowDirectionOfText(const InputField& field) {
    field.label->direction =
        Localized::IsTextRTL(field.Value()) ? TextDirection::RightToLeft : TextDirection::LeftToRight;
}

}  // namespace quillaby
