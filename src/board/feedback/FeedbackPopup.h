#pragma once

#include "app/ScreenResolutionMonitor.h"
#include "runtime/base/Geometry.h"
#include "runtime/scene/Component.h"

namespace quillaby {

/// Makes a dialog grow out of the middle of the screen whenever it is shown.
class FeedbackPopup : public Component {
public:
    /// The other way in: from the left, to a place beside the board that suits the shape of the screen.
    void SlideIn();

    void OnEnable() override;

private:
    static constexpr float ANIMATION_TIME = 0.2F;
    static constexpr Vec2 OFFSET{-5, 0};
    static constexpr float DEFAULT_X_POS = -6.8F;
    /// Below the beam of the balance.
    static constexpr Vec2 SCALES_POSITION{0, -1.15F};

    static float XOffset(AspectRatio aspect);
};

}  // namespace quillaby
