/*
 * Covers the cursor of a sub-level, the rates and thresholds of a level, and the way the factory
 * links its levels. The first tests build small lessons by hand through `LessonOf`, so their
 * numbers can be worked out on paper. The later ones read the real course and therefore hold a
 * `RunState`.
 */
#include <gtest/gtest.h>

#include "puzzles/levels/LevelFactory.h"
#include "runtime/base/PerRun.h"

namespace quillaby {
namespace {

/// A sub-level whose puzzles are named by their index and have these coins and best rates.
std::unique_ptr<SubLevel> LessonOf(std::string_view name, std::initializer_list<std::pair<CoinType, double>> results) {
    auto lesson = std::make_unique<SubLevel>(name);
    for (const auto& [coin, rate] : results) {
        // The size is read before the puzzle is added, so the ids run "0", "1", "2" and equal the
        // indices.
        lesson->AddPuzzle(std::make_unique<Puzzle>(std::to_string(lesson->GetPuzzles().size()), "", coin));
        lesson->GetPuzzles().back()->Status.SetSuccessRate(rate);
    }
    return lesson;
}

std::unique_ptr<SubLevel> LessonRated(double first, double second, double third) {
    return LessonOf("Lesson", {{CoinType::Bronze, first}, {CoinType::Bronze, second}, {CoinType::Bronze, third}});
}

std::string IdOf(const Puzzle* puzzle) {
    return puzzle ? puzzle->Id : "none";
}

TEST(SubLevel, CursorStopsAtBothEnds) {
    const auto lesson = LessonRated(0, 0, 0);
    // A new cursor stands before the first puzzle. A step past either end returns null and leaves
    // it where it was, so after the failed step beyond "2" the previous puzzle is "1".
    EXPECT_EQ(IdOf(lesson->GetCurrentPuzzle()), "none");
    EXPECT_EQ(IdOf(lesson->GetNextPuzzle()), "0");
    EXPECT_EQ(IdOf(lesson->GetPreviousPuzzle()), "none");
    EXPECT_EQ(IdOf(lesson->GetCurrentPuzzle()), "0");
    lesson->SetNextPuzzle(2);
    EXPECT_TRUE(lesson->IsNextPuzzle());
    EXPECT_EQ(IdOf(lesson->GetNextPuzzle()), "2");
    EXPECT_FALSE(lesson->IsNextPuzzle());
    EXPECT_EQ(IdOf(lesson->GetNextPuzzle()), "none");
    EXPECT_EQ(IdOf(lesson->GetPreviousPuzzle()), "1");
}

TEST(SubLevel, NextUnsolvedPrefersNewPuzzlesAndNeverLooksBack) {
    // The puzzle at 80 could still be improved and comes earlier, but the one at 0 goes first.
    EXPECT_EQ(IdOf(LessonRated(100, 80, 0)->GetNextUnsolved()), "2");
    EXPECT_EQ(IdOf(LessonRated(100, 100, 100)->GetNextUnsolved()), "none");
    const auto lesson = LessonRated(0, 80, 100);
    lesson->SetNextPuzzle(2);
    // With "2" due next, the answer is "1", which can be improved, and not "0", which is new but
    // lies behind.
    EXPECT_EQ(IdOf(lesson->GetNextUnsolved()), "1");
}

TEST(Level, WeighsPuzzlesByCoinAndSubLevelsEqually) {
    constexpr CoinType B = CoinType::Bronze, S = CoinType::Silver, G = CoinType::Gold;
    Level level("Level", 10);
    level.AddSubLevel(LessonOf("Short", {{B, 100}, {G, 0}}));
    level.AddSubLevel(LessonOf("Long", {{B, 60}, {B, 60}, {S, 60}, {S, 60}}));
    // Short is weighted by coin: (1 * 100 + 4 * 0) / 5 = 20. Long is 60 throughout. The two then
    // count the same, though Long has twice the puzzles.
    EXPECT_DOUBLE_EQ(level.GetSuccessRate(), (20 + 60) / 2);
    EXPECT_EQ(level.GetCompletedPuzzles(), 5);
    // Here the five solved puzzles count equally, whatever their coin: (100 + 4 * 60) / 5 = 68.
    EXPECT_DOUBLE_EQ(level.GetCompletedSuccessRate(), 68);

    // The weights are 3 bronze, 4 silver and 4 gold, 11 together. Ruin shares the threshold of
    // Bronze, while Gold and Platinum do not depend on the weights.
    const std::pair<Stage, double> thresholds[] = {
        {Stage::Ruin, 80.0 * 3 / 11}, {Stage::Bronze, 80.0 * 3 / 11}, {Stage::Silver, 80.0 * 7 / 11}, {Stage::Gold, 80},
        {Stage::Platinum, 95},
    };
    for (const auto& [stage, rate] : thresholds) EXPECT_DOUBLE_EQ(level.GetMinSuccessRatePerStage(stage), rate);
}

TEST(Level, CurrentSubLevelIsTheFirstUntilAnotherIsNamed) {
    RunState run;
    std::string log;
    Log::SetSink(LogLevel::Warning, [&](LogLevel, std::string_view line) { log += line; });
    Level& level = LevelFactory::GetFirstLevel();
    EXPECT_EQ(level.GetCurrentSublevel()->Next->Name, "Bishop Moves");
    EXPECT_EQ(level.CurrentSubLevelName, "Rook Moves");
    level.CurrentSubLevelName = "rook moves";
    // Names are matched by case, so this finds nothing and logs a warning.
    EXPECT_EQ(level.GetCurrentSublevel(), nullptr);
    EXPECT_EQ(LevelFactory::GetLevel("Arena")->GetCurrentSublevel(), nullptr);
    // The sink joins lines without a break, so the exact text also shows that the Arena, which has
    // no current sub-level, logged nothing.
    EXPECT_EQ(log, "Key not found: rook moves");
}

TEST(LevelFactory, ChainsTheCourseAroundTheArena) {
    RunState run;
    std::vector<float> multipliers;
    for (const Level* level = &LevelFactory::GetFirstLevel(); level; level = level->Next) {
        multipliers.push_back(level->GetLeveltSettings().Multiplier);
    }
    EXPECT_EQ(multipliers, (std::vector<float>{10, 20, 30, 40, 50, 60, 70, 80, 90}));
    EXPECT_EQ(LevelFactory::GetLevel("Tactics")->Previous->Name(), "Special Moves");

    // The Arena stands in the middle of the list but outside the chain, so following `Next` from
    // the first level does not reach it.
    const Level& arena = *LevelFactory::GetAllLevels().at(4);
    EXPECT_EQ(arena.Name(), "Arena");
    EXPECT_FALSE(arena.Next || arena.Previous);
    // A negated `>=` also holds when a side is not a number, where `<` would fail.
    EXPECT_FALSE(arena.GetSuccessRate() >= arena.GetMinSuccessRatePerStage(Stage::Bronze));
    EXPECT_EQ(LevelFactory::GetLevel("arena"), nullptr);
}

}  // namespace
}  // namespace quillaby
