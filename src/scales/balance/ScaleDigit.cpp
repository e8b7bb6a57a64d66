/*
 * Shows one digit as a still picture or as a looping routine of frames, with spin_ holding the
 * loop so that a new digit or a new spin can end it.
 */
#include "scales/balance/ScaleDigit.h"

namespace quillaby {

void ScaleDigit::Spin() {
    StopSpin();
    Object().At(home_ + Vec2{0, SPIN_OFFSET_Y});
    spin_ = Start(Turn());
}

void ScaleDigit::StopSpin() {
    spin_.Stop();
    Object().At(home_);
}

void ScaleDigit::ShowDigit(int digit) {
    StopSpin();
    SetSprite(digits.at(static_cast<std::size_t>(digit)));
    ShowNormal();
}

void ScaleDigit::ResetDigit() {
    SetSprite(digits.at(0));
    ShowNormal();
}

Routine ScaleDigit::Turn() {
    // Without frames the loop ends at once, which also keeps the remainder below from dividing by
    // zero.
    for (std::size_t frame = 0; !spinners.empty(); ++frame) {
        co_await Seconds{1 / spinsPS};
        SetSprite(spinners[frame % spinners.size()]);
    }
}

}  // namespace quillaby
