/*
 * Holds the started routines and resumes those whose frame has come. Finished or ownerless ones
 * are swept out after each pass.
 */
#include "runtime/scene/Scheduler.h"

#include "runtime/scene/Clock.h"

namespace quillaby {

RoutineHandle Scheduler::Start(Routine routine, const Tracked& owner) {
    const auto running = std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), owner});
    // Listed before its first run, so a routine that it starts in turn comes after it.
    routines_.push_back(running);
    Resume(*running);
    return RoutineHandle(running);
}

void Scheduler::ResumeDue() {
    const std::int64_t frame = Clock::Instance().FrameNumber();
    const std::size_t count = routines_.size();  // those started meanwhile wait at least a frame
    for (std::size_t index = 0; index < count; ++index) {
        RunningRoutine& running = *routines_[index];
        // A finished coroutine must not be resumed.
        if (running.dueFrame <= frame && !running.IsOver()) Resume(running);
    }
    std::erase_if(routines_, [](const auto& running) { return running->IsOver(); });
}

void Scheduler::Resume(RunningRoutine& running) {
    // A wait of 3 frames begun in frame 10 is due in frame 13.
    running.dueFrame = Clock::Instance().FrameNumber() + running.routine.Resume();
}

}  // namespace quillaby
