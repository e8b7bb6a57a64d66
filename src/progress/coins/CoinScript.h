#pragma once

#include "runtime/base/Geometry.h"
#include "runtime/scene/Component.h"

namespace quillaby {

/// A coin that spins on its edge and is gone after a few seconds.
class CoinScript : public Component {
public:
    float degreesPS = 720;

    void Spin() { isSpinning_ = true; }
    /// Stops falling, and glides to a point of the world.
    void CollapseInto(Vec2 target);

    void OnStart() override;
    void OnUpdate() override;

private:
    static constexpr float LIFETIME = 5;
    static constexpr float COLLAPSE_TIME = 3;
    /// The share of its width that a coin shows when seen from the edge.
    static constexpr float THICKNESS = 0.12F;

    float rotation_ = 0;
    bool isSpinning_ = false;
};

}  // namespace quillaby
