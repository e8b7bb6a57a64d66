#pragma once

#include <map>

#include "puzzles/levels/LevelSettings.h"
#include "puzzles/levels/Stage.h"
#include "puzzles/levels/SubLevel.h"

namespace quillaby {

/// One building's worth of lessons. It scales their rewards, and knows how well they must be solved for each stage.
///
/// The arena has no lessons: its rate and its thresholds are not a number, so every comparison with them is false.
class Level : public Tracked {
public:
    static constexpr double MIN_SUCCESS_RATE_PER_STAGE = 80;
    static constexpr double MIN_SUCCESS_RATE_PLATINUM = 95;

    /// The sub-level that is being played; empty until a menu or `GetCurrentSublevel` sets it.
    std::string CurrentSubLevelName;
    /// The key of the banner text for sub-levels without their own, or empty.
    std::string Instructions;
    /// The neighbours in the course; null at its ends and for the arena.
    Level* Next = nullptr;
    Level* Previous = nullptr;

    Level(std::string_view name, float multiplier) : settings_{multiplier, std::string(name)} {}

    const std::string& Name() const { return settings_.Name; }
    LevelSettings& GetLeveltSettings() { return settings_; }
    const LevelSettings& GetLeveltSettings() const { return settings_; }

    /// A sub-level whose name is taken replaces the earlier one in its place.
    Level& AddSubLevel(std::unique_ptr<SubLevel> subLevel);
    Level& AddSubLeveles(SubLevelList subLevels);

    const SubLevelList& GetAllSubLevels() const { return subLevelsMap_; }
    int GetSubLevelsCount() const { return static_cast<int>(subLevelsMap_.size()); }
    /// Null, with a warning, when no sub-level has that name.
    SubLevel* GetSubLevel(std::string_view name) const;
    /// The first one when none has been chosen.
    SubLevel* GetCurrentSublevel();

    std::vector<Puzzle*> GetPuzzles() const;
    std::vector<Puzzle*> GetPuzzles(const PuzzleFilter& filter) const;

    /// From 0 to 100: the mean of the sub-levels' weighted rates, whatever their sizes.
    double GetSuccessRate() const;
    /// What a point of success rate pays. Stored wallets hold amounts that come from this quotient in single
    /// precision, so the backend pays with it too.
    float RewardShare() const { return settings_.Multiplier / 100; }
    int GetTotalPuzzles() const { return static_cast<int>(GetPuzzles().size()); }
    int GetCompletedPuzzles() const { return static_cast<int>(GetSolvedPuzzles().size()); }
    /// The mean best rate of the solved puzzles; 0 when there are none.
    double GetCompletedSuccessRate() const;

    /// The success rate that the building needs for a stage: a share of the weight that `GetWeightedPuzzlesPerStage`
    /// gives.
    double GetMinSuccessRatePerStage(Stage stage) const;
    /// The coin value of the puzzles up to the stage's coin. It is worked out once, so add all sub-levels first.
    int GetWeightedPuzzlesPerStage(Stage stage) const;
    int GetTotalWeightedPuzzles() const { return GetWeightedPuzzlesPerStage(Stage::Gold); }
    static CoinType MapStageToCoin(Stage stage);

private:
    void OnProgressChanged(ProgressChangedEvent& e);
    std::vector<Puzzle*> GetSolvedPuzzles() const;
    void LinkSubLevels();

    LevelSettings settings_;
    SubLevelList subLevelsMap_;
    mutable std::map<Stage, int> weightedPuzzlesCountPerStage_;
};

}  // namespace quillaby
