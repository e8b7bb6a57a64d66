#pragma once

#include <string_view>

#include "puzzles/status/ProgressChangedEvent.h"
#include "runtime/base/Event.h"
#include "runtime/base/PerRun.h"

namespace quillaby {

/// The one place where the improvements of all levels can be heard.
class LevelStatusManager : public Tracked {
public:
    Event<ProgressChangedEvent> ProgressChanged;

    static LevelStatusManager& Instance() { return PerRun<LevelStatusManager>(); }

    LevelStatusManager() { ProgressChanged.Subscribe(*this, &LevelStatusManager::OnProgressChanged); }

private:
    /// Diagnostics only: names the level, and tells how long it takes to rate it.
    void OnProgressChanged(const ProgressChangedEvent& e) const;
    static void caclulateProgress(std::string_view levelName);
};

}  // namespace quillaby
