#pragma once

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

    /// Return and Enter perform `OnClick` too.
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
};

}  // namespace quillaby
