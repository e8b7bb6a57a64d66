#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/base/PerRun.h"
#include "runtime/base/Ref.h"
#include "runtime/scene/Routine.h"

namespace quillaby {

struct RunningRoutine {
    Routine routine;
    Ref<const Tracked> owner;
    std::int64_t dueFrame = 0;

    bool IsOver() const { return !owner || routine.IsDone(); }
};

/// Resumes routines when their waits are over, in the order in which they were started.
class Scheduler {
public:
    static Scheduler& Instance() { return PerRun<Scheduler>(); }

    /// Runs the routine up to its first wait. It goes on for as long as `owner` exists.
    RoutineHandle Start(Routine routine, const Tracked& owner);

    void ResumeDue();

private:
    static void Resume(RunningRoutine& running);

    std::vector<std::shared_ptr<RunningRoutine>> routines_;
};

}  // namespace quillaby
