#pragma once

#include <chrono>
#include <csignal>
#include <optional>

namespace quillaby {

/// Sleeps from one frame to the next, and is woken by the signals that ask the process to end. Once the picture has
/// stood still for a while it sleeps a few frames at a time, and two while it changes only slowly, unless input wakes
/// it, so that a board that nobody touches costs next to nothing.
class Pacer {
public:
    /// How long a picture stands still before the pacer rests, and for how many frames it then sleeps.
    static constexpr int SETTLING = 6;
    static constexpr int RESTING = 4;
    /// For how many frames it sleeps while the picture creeps, where painting it every other frame looks the same.
    static constexpr int CREEPING = 2;

    /// How the last frame changed the picture.
    enum class Change { NONE, SLOW, LIVELY };

    /// Blocks those signals so that they wait for `Sleep`. Make it before any thread, which then inherits the block.
    Pacer();
    Pacer(const Pacer&) = delete;
    Pacer& operator=(const Pacer&) = delete;
    ~Pacer();

    /// Returns the seconds by which the game is to advance, or nothing when it is to end. A frame that took input
    /// changed the picture in a lively way. `input` is a descriptor that becomes readable when input arrives, or -1.
    std::optional<double> Sleep(Change change, int input);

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
