#pragma once

#include "runtime/scene/Component.h"

namespace quillaby {

/// The shapes of screen that layouts tell apart.
enum class AspectRatio { _1x1, _3x2, _4x3, _16x9, _20x9, _25x9, Over25x9 };

/// Watches the shape of the screen.
class ScreenResolutionMonitor : public Component {
public:
    /// The aspect has changed, or the game has entered or left the full screen.
    Event<> ResolutionChanged;

    static ScreenResolutionMonitor& Instance();

    static float GetAspect();
    static AspectRatio GetAspectRatio();

    void OnStart() override;
    void OnUpdate() override;

private:
    float lastAspect_ = 0;
    bool isFullscreen_ = false;
};

}  // namespace quillaby
