#pragma once

#include <cstdint>

#include "runtime/base/PerRun.h"

namespace quillaby {

/// Game time, which passes in fixed steps whatever the display's rate.
class Clock {
public:
    static constexpr int FRAMES_PER_SECOND = 60;

    /// The seconds that one frame takes.
    static constexpr float STEP = 1.0F / FRAMES_PER_SECOND;

    static Clock& Instance() { return PerRun<Clock>(); }

    /// How many frames it takes for so many seconds to have passed.
    static std::int64_t FramesFor(float seconds);

    std::int64_t FrameNumber() const { return frame_; }
    double Now() const { return static_cast<double>(frame_) / FRAMES_PER_SECOND; }
    void Tick() { ++frame_; }

private:
    std::int64_t frame_ = 0;
};

}  // namespace quillaby
