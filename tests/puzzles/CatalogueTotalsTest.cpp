/*
 * Pins the size, weights and stage thresholds of the nine levels in the course, and the one id
 * that two puzzles share. The expected numbers are written out instead of being computed, so a
 * changed puzzle or coin shows up as a failure. Each test holds a `RunState` while it uses
 * `LevelFactory`.
 */
#include <gtest/gtest.h>

#include "puzzles/levels/LevelFactory.h"
#include "runtime/base/PerRun.h"

namespace quillaby {
namespace {

/// A building's stage is stored, and was earned against these numbers, so they must not drift.
TEST(CatalogueTotals, LevelsKeepTheirWeightsAndThresholds) {
    struct Totals {
        std::string_view level;
        // Weights count 1 for a bronze puzzle, 2 for silver and 4 for gold. "Piece Moves" has 32 +
        // 52/2 + 60/4 = 73 puzzles.
        int puzzles, bronzeWeight, silverWeight, goldWeight;
        double bronzeThreshold, silverThreshold;
    };
    const Totals course[] = {
        {"Piece Moves", 73, 32, 52, 60, 17.78, 46.67},
        {"Game Basics", 70, 25, 50, 80, 12.90, 38.71},
        {"Basic Checks And Mates", 88, 35, 62, 88, 15.14, 41.95},
        {"Special Moves", 68, 28, 46, 68, 15.77, 41.69},
        {"Tactics", 120, 63, 66, 96, 22.40, 45.87},
        {"Advanced Mates", 83, 36, 54, 80, 16.94, 42.35},
        {"Draws", 96, 67, 32, 52, 35.50, 52.45},
        {"Strategy And Endgames", 164, 109, 44, 132, 30.60, 42.95},
        {"Bonus", 77, 18, 28, 180, 6.37, 16.28},
    };
    RunState run;
    for (const Totals& totals : course) {
        SCOPED_TRACE(totals.level);
        const Level& level = *LevelFactory::GetLevel(totals.level);
        EXPECT_EQ(level.GetTotalPuzzles(), totals.puzzles);
        EXPECT_EQ(level.GetWeightedPuzzlesPerStage(Stage::Bronze), totals.bronzeWeight);
        // A stage's weight includes the stages below it. The threshold is that share of 80: for
        // "Piece Moves" 80 * 32/144 = 17.78 and 80 * 84/144 = 46.67.
        EXPECT_EQ(level.GetWeightedPuzzlesPerStage(Stage::Silver), totals.bronzeWeight + totals.silverWeight);
        EXPECT_EQ(level.GetTotalWeightedPuzzles(), totals.bronzeWeight + totals.silverWeight + totals.goldWeight);
        EXPECT_NEAR(level.GetMinSuccessRatePerStage(Stage::Bronze), totals.bronzeThreshold, 0.005);
        EXPECT_NEAR(level.GetMinSuccessRatePerStage(Stage::Silver), totals.silverThreshold, 0.005);
    }
}

TEST(CatalogueTotals, OnlyOneIdIsSharedAndItFindsTheLaterPuzzle) {
    RunState run;
    const auto byId = LevelFactory::GetPuzzlesMap();
    // The course's puzzle counts add up to 839, and the shared id takes one entry from the map.
    EXPECT_EQ(byId.size(), 839u - 1);
    const SubLevel& tiverun = *LevelFactory::GetLevel("Bonus")->GetSubLevel("Tiverun");
    EXPECT_EQ(tiverun.GetPuzzle(2).Id, "BTIVERUN03");
    // Compared by address, since the id could not tell the two apart.
    EXPECT_EQ(byId.at("BTIVERUN03"), &tiverun.GetPuzzle(4));
}

}  // namespace
}  // namespace quillaby
