#include "runtime/scene/Clock.h"

#include <algorithm>
#include <cmath>

namespace quillaby {

std::int64_t Clock::FramesFor(float seconds) {
    constexpr double ROUNDING_SLACK = 0.001;  // 0.1F is a little more than six frames
    constexpr float A_YEAR = 3.2e7F;
    const double frames = static_cast<double>(std::clamp(seconds, 0.0F, A_YEAR)) * FRAMES_PER_SECOND;
    return static_cast<std::int64_t>(std::ceil(frames - ROUNDING_SLACK));
}

}  // namespace quillaby
