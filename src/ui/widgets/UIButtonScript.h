#pragma once

#include <optional>
#include <string>

#include "ui/widgets/AbstractSelect.h"
#include "ui/widgets/OnClickEvent.h"

namespace quillaby {

class TooltipButton;

/// A button that lights up under the pointer, shrinks while pressed and acts when released.
class UIButtonScript : public AbstractSelect {
public:
    OnClickEvent OnClick;
    Event<> ButtonClicked;

    bool AnimateOnPress = true;
    float coef = 1.05F;

    std::string tooltipKey;
    Ref<TooltipButton> tooltip;

    /// Return, when it is let go, and the keypad's Enter, when it goes down, perform `OnClick` too, whether or not a
    /// field has the keyboard. A button that moves, such as one on a page that slides in or out, does not listen, so
    /// one key never submits both a page and the page that it leads to.
    bool IsSubmitButton = false;

    void ShowTooltip();

    void OnEnter() override;
    void OnHover() override;
    void OnExit() override;
    void OnPress() override { SetShrunk(AnimateOnPress); }
    void OnRelease() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void SetShrunk(bool shrunk);
    void HideTooltip();

    bool shrunk_ = false;
    bool pointedAt_ = false;

    /// Where it stood in the last frame in which it was active.
    std::optional<Vec2> lastPlace_;
};

}  // namespace quillaby
