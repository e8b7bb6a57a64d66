#pragma once

#include <map>
#include <mutex>
#include <string>

#include "backend/server/Limits.h"

namespace quillaby::backend {

/// Slows down whoever guesses the password of one user name: after a few wrong ones, every attempt must wait a while,
/// longer after each further failure. A right password ends the wait. Any thread may call it.
class LoginThrottle {
public:
    explicit LoginThrottle(Limits limits) : limits_(std::move(limits)) {}

    /// Whether an attempt for the name may be checked now.
    bool Admits(const std::string& username);
    void Failed(const std::string& username);
    void Succeeded(const std::string& username);

private:
    struct Record {
        int failures = 0;
        Limits::Clock::time_point until;
    };

    /// Names of guessers who have given up are forgotten.
    static constexpr std::size_t MOST_NAMES = 10'000;

    void Forget(Limits::Clock::time_point now);

    Limits limits_;
    std::mutex mutex_;
    std::map<std::string, Record> records_;
};

}  // namespace quillaby::backend
