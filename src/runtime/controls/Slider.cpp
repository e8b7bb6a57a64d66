/*
 * Maps a value to the handle's place along its travel, and a drag's place back to a value.
 */
#include "runtime/controls/Slider.h"

#include "runtime/input/Input.h"

namespace quillaby {

void Slider::SetValue(float value) {
    value_ = std::clamp(value, minValue, maxValue);
    // With a range of 0 to 10 and a travel of 4, the value 2.5 gives share 0.25 and x -1.
    const float share = maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
    handle->localPosition.x = (share - 0.5F) * travel;
}

void Slider::OnDrag() {
    const float before = value_;
    const float share = Object().Transform().Preimage(Input::Instance().Pointer()).x / travel + 0.5F;
    SetValue(Lerp(minValue, maxValue, share));
    if (value_ != before) Changed.Raise(value_);
}

}  // namespace quillaby
