#pragma once

#include <vector>

#include "runtime/render/Renderer.h"

namespace quillaby {

/// One drum of a pan's display. It spins until it is told what to show.
class ScaleDigit : public Component {
public:
    /// The frames of the spinning drum, and the pictures of 0 to 9.
    std::vector<Sprite> spinners;
    std::vector<Sprite> digits;
    float spinsPS = 10;

    void Spin();
    void StopSpin();
    void ShowDigit(int digit);

    void ShowNormal() { Object().Get<Renderer>().color = Color::White(); }
    void ShowSuccess() { Object().Get<Renderer>().color = {0, 1, 0, 1}; }

    /// A spin goes on.
    void ResetDigit();
    void SetSprite(Sprite sprite) { Object().Picture(sprite); }

    void OnCreate() override { home_ = Object().localPosition; }

private:
    static constexpr float SPIN_OFFSET_Y = 0.02F;

    Routine Turn();

    Vec2 home_;
    RoutineHandle spin_;
};

}  // namespace quillaby
