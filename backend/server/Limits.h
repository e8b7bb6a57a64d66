#pragma once

#include <chrono>
#include <cstddef>
#include <functional>

namespace quillaby::backend {

/// How much the host keeps, and how long it makes a guesser wait. Tests shrink them.
struct Limits {
    using Clock = std::chrono::steady_clock;

    /// Rows of the remote log kept for one device, and for all of them; the oldest go first.
    std::size_t logRowsPerDevice = 1000;
    std::size_t logRows = 100'000;

    /// Wrong passwords for one user name that are answered at once.
    int failedLoginsAllowed = 5;
    /// The wait after them, which doubles with every further failure up to the longest.
    Clock::duration firstLoginPause = std::chrono::seconds(1);
    Clock::duration longestLoginPause = std::chrono::minutes(1);
    std::function<Clock::time_point()> now = [] { return Clock::now(); };
};

}  // namespace quillaby::backend
