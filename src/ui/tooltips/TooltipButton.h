#pragma once

#include <string>

#include "ui/text/LocalizedRichText.h"

namespace quillaby {

/// The words that appear beside a button when the pointer rests on it, on the side towards the middle of the screen.
class TooltipButton : public Component {
public:
    /// On the background.
    Ref<LocalizedRichText> text;
    Ref<SceneObject> background;

    void Show(std::string tooltipKey);
    void Hide();

    void OnDisable() override { Hide(); }

private:
    static constexpr Vec2 RIGHT_SIDE{1.5F, 0};
    static constexpr Vec2 LEFT_SIDE{-1.5F, 0};
    static constexpr float DELAY = 0.5F;

    RoutineHandle isOpening_;
};

}  // namespace quillaby
