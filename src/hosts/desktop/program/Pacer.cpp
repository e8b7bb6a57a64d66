#include "hosts/desktop/program/Pacer.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace quillaby {

Pacer::Pacer() {
    sigset_t endings{};
    sigemptyset(&endings);
    for (const int ending : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&endings, ending);
    pthread_sigmask(SIG_BLOCK, &endings, &previous_);
    ending_ = signalfd(-1, &endings, SFD_CLOEXEC);
    if (ending_ < 0) throw std::runtime_error("cannot wait for signals");

    // A closed connection and a file that may not grow are errors to report, not reasons to die.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

Pacer::~Pacer() {
    close(ending_);
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

/// Time passes in whole frames, so that an early or late wake-up never shows as a skipped or doubled step.
std::optional<double> Pacer::Sleep(Change change, int input) {
    stillFrames_ = change == Change::NONE ? stillFrames_ + 1 : 0;
    const std::int64_t frames = stillFrames_ >= SETTLING ? RESTING : change == Change::SLOW ? CREEPING : 1;

    const Clock::time_point now = Clock::now();
    const Clock::time_point last = due_.value_or(now);
    due_ = last + FRAME * std::max((now - last) / FRAME, frames);

    Waking waking = Wait(*due_, frames > 1 ? input : -1);
    if (waking == Waking::INPUT) {
        // The rest ends with the frame in which the input came.
        const std::int64_t passed = (Clock::now() - last + FRAME - std::chrono::nanoseconds(1)) / FRAME;
        due_ = last + FRAME * std::clamp<std::int64_t>(passed, 1, frames);
        waking = Wait(*due_, -1);
    }
    if (waking == Waking::ENDING) return std::nullopt;
    return std::chrono::duration<double>(*due_ - last).count();
}

Pacer::Waking Pacer::Wait(Clock::time_point until, int input) const {
    std::array<pollfd, 2> watched{{{.fd = ending_, .events = POLLIN, .revents = 0},
                                   {.fd = input, .events = POLLIN, .revents = 0}}};  // A negative one is left out.
    const auto rest = std::max<std::chrono::nanoseconds>(until - Clock::now(), {});
    const timespec timeout{.tv_sec = rest.count() / 1'000'000'000, .tv_nsec = rest.count() % 1'000'000'000};
    if (ppoll(watched.data(), watched.size(), &timeout, nullptr) <= 0) return Waking::DUE;
    if ((watched[0].revents & POLLIN) != 0) {
        signalfd_siginfo taken{};
        if (read(ending_, &taken, sizeof taken) > 0) return Waking::ENDING;
    }
    return (watched[1].revents & POLLIN) != 0 ? Waking::INPUT : Waking::DUE;
}

}  // namespace quillaby
