#pragma once

#include <cstddef>

#include "runtime/base/Geometry.h"
#include "runtime/scene/Component.h"

namespace quillaby {

/// Turns a character piece round and round, through the sprites of its `Animation`. Other pieces stay as they are.
class PieceSpin : public Component {
public:
    /// Each sprite is held for so many frames after the one in which it appears.
    void SetVelocity(int frames) { velocity_ = velocityCounter_ = frames; }
    /// Also makes the piece hop half a square up and to the right.
    void StartSpin();

    void OnUpdate() override;

private:
    static constexpr Vec2 HOP{0.5F, 0.5F};

    void ShowNextSprite();

    bool isSpinning_ = false;
    std::size_t next_ = 0;
    int velocity_ = 0;
    int velocityCounter_ = 0;
};

}  // namespace quillaby
