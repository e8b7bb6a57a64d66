/*
 * Builds the statistics rows by looking up each listed level and reading its counts and rate at
 * the time of the call, so nothing is cached.
 */
#include "progress/statistics/StatManager.h"

#include <array>
#include <utility>

#include "puzzles/levels/LevelFactory.h"
#include "runtime/scene/World.h"

namespace quillaby {

StatManager& StatManager::Instance() {
    return PersistentComponent<StatManager>("StatsManager");
}

std::vector<StatItem> StatManager::GetStatistics() const {
    // The size must match the entries: with fewer, the rest would be pairs of null pointers.
    constexpr std::array<std::pair<const char*, const char*>, 8> LEVEL_KEYS{{
        {"LEVEL1", LevelFactory::LEVEL1},
        {"LEVEL2", LevelFactory::LEVEL2},
        {"LEVEL3", LevelFactory::LEVEL3},
        {"LEVEL4", LevelFactory::LEVEL4},
        {"LEVEL5", LevelFactory::LEVEL5},
        {"LEVEL6", LevelFactory::LEVEL6},
        {"LEVEL7", LevelFactory::LEVEL7},
        {"LEVEL8", LevelFactory::LEVEL8},
    }};
    std::vector<StatItem> rows;
    for (const auto& [key, name] : LEVEL_KEYS) {
        // Dereferenced without a check, so each name in the table must be known to LevelFactory.
        const Level& level = *LevelFactory::GetLevel(name);
        rows.push_back({key, level.GetCompletedPuzzles(), level.GetTotalPuzzles(), level.GetCompletedSuccessRate()});
    }
    return rows;
}

}  // namespace quillaby
