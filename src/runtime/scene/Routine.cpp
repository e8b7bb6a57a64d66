/*
 * Connects a coroutine's waits and its handle with the scheduler, which counts in frames.
 */
#include "runtime/scene/Routine.h"

#include <algorithm>

#include "runtime/base/Log.h"
#include "runtime/scene/Clock.h"
#include "runtime/scene/Scheduler.h"

namespace quillaby {

void Routine::promise_type::unhandled_exception() {
    Guarded([] { throw; });
}

coroutines::suspend_always Routine::promise_type::await_transform(Seconds seconds) {
    // At least one frame, so `NextFrame`, passed on as zero seconds, cannot resume in the same
    // frame.
    framesToWait = std::max<std::int64_t>(1, Clock::FramesFor(seconds.count));
    return {};
}

std::int64_t Routine::Resume() {
    handle_.resume();
    return handle_.promise().framesToWait;
}

bool RoutineHandle::IsRunning() const {
    const auto running = running_.lock();
    return running && !running->IsOver();
}

void RoutineHandle::Stop() const {
    // Without an owner `IsOver` holds, so the scheduler drops the routine at its next sweep.
    if (const auto running = running_.lock()) running->owner = nullptr;
}

}  // namespace quillaby
