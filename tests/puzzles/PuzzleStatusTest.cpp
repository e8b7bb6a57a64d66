/*
 * Follows one real puzzle's status from attempts to rate, to payment and to the published events,
 * and then checks how money is written and converted. `SolveAfter` plays a whole try on the shared
 * `status`, and the fixture collects each progress event that results. The puzzle belongs to
 * "Draws", whose multiplier is 70, so the payments are seven tenths of the gain in percent.
 */
#include <gtest/gtest.h>

#include "core/BusListener.h"
#include "puzzles/levels/LevelFactory.h"
#include "puzzles/status/LevelStatusManager.h"
#include "puzzles/status/MoneyConverter.h"
#include "puzzles/status/PuzzleStatus.h"
#include "runtime/base/Json.h"

namespace quillaby {
namespace {

class PuzzleStatusTest : public testing::Test, public Tracked {
protected:
    PuzzleStatusTest() {
        LevelStatusManager::Instance().ProgressChanged.Subscribe(
            *this, [this](const ProgressChangedEvent& event) { events.push_back(event); });
    }

    void SolveAfter(int wrongMoves) {
        // Clears the attempts but not `bestRate`, which lasts from one try to the next.
        status.Reset();
        for (int move = 0; move < wrongMoves; ++move) status.WrongMove();
        status.CorrectSolution();
    }

    // Must stay above `status`, whose initialiser already looks the puzzle up in the factory.
    RunState run;
    PuzzleStatus& status = LevelFactory::GetPuzzlesMap().at("DPD7")->Status;
    std::vector<ProgressChangedEvent> events;
};

TEST_F(PuzzleStatusTest, EachExtraAttemptCostsAFifthDownToTwenty) {
    // The rates have to rise along the list, because solving never lowers `bestRate`. With {0,
    // 100} first, the other rows would read 100.
    const std::pair<int, double> cases[] = {{9, 20}, {4, 20}, {3, 40}, {2, 60}, {1, 80}, {0, 100}};
    for (const auto& [wrongMoves, rate] : cases) {
        SolveAfter(wrongMoves);
        EXPECT_EQ(status.bestRate, rate) << wrongMoves;
    }
}

TEST_F(PuzzleStatusTest, OnlyARiseOfTheBestRatePaysScaledByTheLevel) {
    // The tries rate 60, 60, 100 and 80. Only the first and third raise the best rate, by 60 and
    // 40, and so pay 42 and 28 silver.
    for (const int wrongMoves : {2, 2, 0, 1}) SolveAfter(wrongMoves);
    EXPECT_EQ(status.bestRate, 100);
    ASSERT_EQ(events.size(), 2u);
    // 0.7F widened to double differs slightly from 0.7, so the expected amount uses the float
    // factor too.
    EXPECT_EQ(events[0].ChangedData.MoneyDelta, Money(CoinType::Silver, 60 * double{0.7F}));
    EXPECT_EQ(events[1].ChangedData.MoneyDelta, Money(CoinType::Silver, 40 * double{0.7F}));
    EXPECT_EQ(events[1].LevelSettings->Name, "Draws");
    EXPECT_EQ(events[1].SubLevelStatus->SubLevel.Name, "Positional Draw");
    EXPECT_EQ(events[1].PuzzleStatus->Puzzle.Id, "DPD7");
}

TEST_F(PuzzleStatusTest, EveryFailureButTheFirstIsPublished) {
    BusListener failures(EventManager::SECOND_FAILURE);
    SolveAfter(1);
    EXPECT_EQ(failures.heard, 0);
    SolveAfter(3);
    // The second and third wrong moves of this try. The one from the try before no longer counts,
    // or there would be three.
    EXPECT_EQ(failures.heard, 2);
}

TEST_F(PuzzleStatusTest, StoredRateIsRestoredWithoutPaying) {
    struct Case {
        double stored, rate;
        int attempts;
    };
    for (const Case test :
         {Case{100, 100, 1}, {79.5, 80, 2}, {80.5, 80, 2}, {60, 60, 3}, {40, 40, 4}, {10, 10, 5}, {0, 0, 0}}) {
        status.SetSuccessRate(test.stored);
        EXPECT_EQ(status.bestRate, test.rate) << test.stored;
        EXPECT_EQ(status.Attempts, test.attempts) << test.stored;
        EXPECT_EQ(status.IsCompleted(), test.rate > 0) << test.stored;
    }
    EXPECT_TRUE(events.empty());
}

TEST(Money, IsWrittenAndConverted) {
    EXPECT_EQ(Money(CoinType::Silver, 2.5).ToString(), "02.50 Silver");
    EXPECT_EQ(Money(CoinType::Gold, 123.456).Negate().ToString(), "-123.46 Gold");
    // The coin is written as the enumerator's number, so renumbering `CoinType` would change the
    // text.
    EXPECT_EQ(Json::ToText(Money(CoinType::Gold, 1.5)), R"({"CoinType":4,"Amount":1.5})");
    EXPECT_EQ(MoneyConverter::Convert(CoinType::Bronze, CoinType::Gold, 3), 0.75);
    EXPECT_EQ(MoneyConverter::ConvertToBronze(CoinType::Gold, 1.5), 6);
}

}  // namespace
}  // namespace quillaby
