#pragma once

#include <string>
#include <vector>

#include "app/ScreenResolutionMonitor.h"
#include "runtime/base/Geometry.h"

namespace quillaby {

struct AspectBasedOffset {
    AspectRatio aspect = AspectRatio::_16x9;
    Vec2 offset;
    /// Where it holds only in the scene of this name, for an object that outlives its scene.
    std::string scene;
};

/// Pins its object to a point of the screen's edge, whatever shape the screen takes.
class ScreenAdjuster : public Component {
public:
    bool adjustToScreenSize = true;

    /// From (0, 0) at the bottom left to (1, 1) at the top right.
    Vec2 edge;
    Vec2 offset;
    std::vector<AspectBasedOffset> aspectBasedOverrides;

    void AdjustPosition();
    Vec2 GetOffset() const;

    void OnStart() override;
};

}  // namespace quillaby
