#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/controls/InputField.h"
#include "ui/text/LocalizedRichText.h"
#include "ui/text/MultilineTextScript.h"
#include "ui/tween/GeneralMovementScript.h"

namespace quillaby {

/// A panel that slides up from below the screen with a title and a text.
class MessageScript : public Component {
public:
    using Callback = std::function<void(const std::optional<std::string>& userInput)>;

    static constexpr float DONT_AUTO_CLOSE = -1;

    Ref<LocalizedRichText> Title;
    Ref<MultilineTextScript> contents;
    Ref<GeneralMovementScript> popup;

    /// Takes the place of an earlier showing, whose callback then never runs. `autoCloseAfter` counts from the arrival.
    void Show(const std::string& title, const std::vector<std::string>& textKeys, Callback callback,
              float autoCloseAfter = DONT_AUTO_CLOSE);

    /// Slides out and calls back at once. It is ignored unless the panel stands still in view.
    void OnClose();

protected:
    virtual std::optional<std::string> GetUserInput() const { return std::nullopt; }

private:
    static constexpr float POPUP_HIDDEN = -7.7F;
    static constexpr float POPUP_OFFSET = 4;
    static constexpr float ANIMATION_TIME = 0.3F;

    void SlideTo(float y, Action arrived);

    Callback callback_;
    RoutineHandle autoClosing_;
    bool isShown_ = false;
};

/// A message with a field, whose text its callback gets.
class PromptScript : public MessageScript {
public:
    Ref<InputField> inputField;

protected:
    std::optional<std::string> GetUserInput() const override { return inputField->Value(); }
};

}  // namespace quillaby
