#pragma once

#include <chrono>
#include <csignal>
#include <optional>

namespace quillaby {

/// Sleeps from one frame to the next, and is woken by the signals that ask the process to end.
class Pacer {
public:
    /// Blocks those signals so that they wait for `Sleep`. Make it before any thread, which then inherits the block.
    Pacer();

    /// Returns the seconds by which the game is to advance, or nothing when it is to end.
    std::optional<double> Sleep();

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::nanoseconds FRAME{16'666'667};

    sigset_t endings_{};
    std::optional<Clock::time_point> due_;
};

}  // namespace quillaby
