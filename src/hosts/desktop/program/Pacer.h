#pragma once

#include <chrono>
#include <csignal>
#include <optional>

namespace quillaby {

/// Sleeps from one frame to the next, and is woken by the signals that ask the process to end. Once the picture has
/// stood still for a while it sleeps a few frames at a time, unless input wakes it, so that a board that nobody touches
/// costs next to nothing.
class Pacer {
public:
    /// How long a picture stands still before the pacer rests, and for how many frames it then sleeps.
    static constexpr int SETTLING = 6;
    static constexpr int RESTING = 4;

    /// Blocks those signals so that they wait for `Sleep`. Make it before any thread, which then inherits the block.
    Pacer();
    Pacer(const Pacer&) = delete;
    Pacer& operator=(const Pacer&) = delete;
    ~Pacer();

    /// Returns the seconds by which the game is to advance, or nothing when it is to end. `still` tells whether the
    /// last frame changed nothing on the screen and took no input; `input` is a descriptor that becomes readable when
    /// input arrives, or -1.
    std::optional<double> Sleep(bool still, int input);

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::nanoseconds FRAME{16'666'667};

    enum class Waking { DUE, INPUT, ENDING };
    Waking Wait(Clock::time_point until, int input) const;

    sigset_t previous_{};
    int ending_ = -1;  ///< Readable when one of the endings is pending.
    std::optional<Clock::time_point> due_;
    int stillFrames_ = 0;
};

}  // namespace quillaby
