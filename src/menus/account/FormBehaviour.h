#pragma once

#include "app/Localized.h"
#include "runtime/controls/InputField.h"
#include "runtime/input/Input.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// Lets a field run from right to left while it holds Hebrew or Arabic, whatever the game's language.
inline void FollowDirectionOfText(const InputField& field) {
    field.label->direction =
        Localized::IsTextRTL(field.Value()) ? TextDirection::RightToLeft : TextDirection::LeftToRight;
}

/// Submits the form on its page when Enter is pressed, whether or not a field has the keyboard.
///
/// A page that is sliding does not listen, so one press never submits both it and the page that it leads to.
class SubmitOnEnter : public Component {
public:
    explicit SubmitOnEnter(Action submit) : submit_(std::move(submit)) {}

    void OnUpdate() override {
        const Input& input = Input::Instance();
        const bool pressed = input.WentDown(Key::Return) || input.WentDown(Key::KeypadEnter);
        if (pressed && Object().localPosition == Vec2{}) submit_();
    }

private:
    Action submit_;
};

}  // namespace quillaby
