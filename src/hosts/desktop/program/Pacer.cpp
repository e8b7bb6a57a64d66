#include "hosts/desktop/program/Pacer.h"

#include <algorithm>

namespace quillaby {

Pacer::Pacer() {
    sigemptyset(&endings_);
    for (const int ending : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&endings_, ending);
    pthread_sigmask(SIG_BLOCK, &endings_, nullptr);

    // A closed connection and a file that may not grow are errors to report, not reasons to die.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

/// Time passes in whole frames, so that an early or late wake-up never shows as a skipped or doubled step.
std::optional<double> Pacer::Sleep() {
    const Clock::time_point now = Clock::now();
    const Clock::time_point last = due_.value_or(now);
    const std::chrono::nanoseconds passing = FRAME * std::max<std::int64_t>((now - last) / FRAME, 1);
    due_ = last + passing;

    const timespec rest{.tv_sec = 0, .tv_nsec = std::max<std::int64_t>((*due_ - now).count(), 0)};
    if (sigtimedwait(&endings_, nullptr, &rest) > 0) return std::nullopt;
    return std::chrono::duration<double>(passing).count();
}

}  // namespace quillaby
