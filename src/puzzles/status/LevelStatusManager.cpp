/*
 * Logs each progress event and measures how long the level's success rate takes to work out.
 */
#include "puzzles/status/LevelStatusManager.h"

#include <chrono>

#include "puzzles/levels/LevelFactory.h"

namespace quillaby {

// The event must already carry its level settings, which are read without a check.
void LevelStatusManager::OnProgressChanged(const ProgressChangedEvent& e) const {
    Log::Debug("Progress Changed for Level: {}", e.LevelSettings->Name);
    caclulateProgress(e.LevelSettings->Name);
}

void LevelStatusManager::caclulateProgress(std::string_view levelName) {
    const Level* level = LevelFactory::GetLevel(levelName);
    if (!level) return;
    const auto start = std::chrono::steady_clock::now();
    // Called only to be timed, so the result is dropped.
    level->GetSuccessRate();
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
    Log::Debug("ProcessingTime: {:.0f}", taken.count());
}

}  // namespace quillaby
