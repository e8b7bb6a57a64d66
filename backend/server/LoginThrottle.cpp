/*
 * Counts wrong passwords for each name and, once the allowance is used up, sets the time until
 * which the name is refused.
 */
#include "backend/server/LoginThrottle.h"

#include <algorithm>

namespace quillaby::backend {

bool LoginThrottle::Admits(const std::string& username) {
    const std::lock_guard lock(mutex_);
    const auto record = records_.find(username);
    return record == records_.end() || limits_.now() >= record->second.until;
}

void LoginThrottle::Failed(const std::string& username) {
    const std::lock_guard lock(mutex_);
    const auto now = limits_.now();
    if (records_.size() >= MOST_NAMES) Forget(now);
    Record& record = records_[username];
    // With the default limits the fifth failure gives 0 and a pause of 1 s, the sixth 2 s, and the
    // eleventh 64 s, cut to 60.
    const int beyond = ++record.failures - limits_.failedLoginsAllowed;
    if (beyond < 0) return;
    constexpr int DOUBLINGS = 20;
    // The cap keeps the shift and the product from overflowing.
    const auto pause = limits_.firstLoginPause * (1LL << std::min(beyond, DOUBLINGS));
    record.until = now + std::min<Limits::Clock::duration>(pause, limits_.longestLoginPause);
}

void LoginThrottle::Succeeded(const std::string& username) {
    const std::lock_guard lock(mutex_);
    records_.erase(username);
}

void LoginThrottle::Forget(Limits::Clock::time_point now) {
    // Names below the allowance have no pause set, so they go too.
    std::erase_if(records_, [&](const auto& record) { return record.second.until <= now; });
}

}  // namespace quillaby::backend
