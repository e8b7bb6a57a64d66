/*
 * Tests the upgrades menu, from the bell that announces an affordable stage to the building that
 * rises after the purchase. Most tests solve puzzles to earn coins and unlock a level, or set the
 * purse with SetCoins, then buy through the menu and compare coins, pictures and events. Several
 * act while an animation is still running, or change scenes under the open menu, to check that a
 * purchase is paid once and still reaches the city.
 */
#include <array>

#include "app/SceneChanger.h"
#include "city/CityTest.h"
#include "core/BusListener.h"
#include "progress/stages/UpgradesManager.h"
#include "progress/statistics/StatManager.h"
#include "runtime/render/SpriteRenderer.h"

namespace quillaby {
namespace {

class UpgradesTest : public CityTest {
protected:
    static double Price(std::string_view level, Stage stage) {
        return UpgradesManager::Instance().GetUpgrade(level, stage)->GetPriceInBronze();
    }

    static void SetCoins(double bronze) {
        WalletManager& wallet = WalletManager::Instance();
        // Emptying the other two coins makes the total in bronze equal to the given amount.
        for (const CoinType coin : {CoinType::Silver, CoinType::Gold}) wallet.Set(coin, 0);
        wallet.Set(CoinType::Bronze, bronze);
        // Comes after all three coins are set, so that the update is made with the final sum.
        wallet.OnWalletUpdated();
    }

    /// Whether the pictures, circles and bars of a row stand side by side.
    bool IsTidy(std::string_view row) {
        std::vector<Rect> parts;
        for (const auto* part : game.Object(row).FindAllInChildren<SpriteRenderer>()) {
            const std::string path = part->sprite.Path();
            const bool isMoneyBar = part->Object().Parent()->name == "Money";
            if (isMoneyBar || path.starts_with("ui/upgrade/stage") || path.starts_with("ui/upgrade/circle")) {
                const Rect bounds = part->Bounds();
                // A part is compared with those already accepted, so any overlapping pair fails
                // the row.
                if (std::ranges::any_of(parts, [&](const Rect& other) { return other.Overlaps(bounds); })) return false;
                parts.push_back(bounds);
            }
        }
        // The count catches a row that has lost parts, which would otherwise pass for lack of
        // overlaps.
        return parts.size() == 9;
    }
};

// LEVEL9 is not among them; solving it rings no bell, as a test below shows.
constexpr std::array BUILT_WITH_COINS{LevelFactory::LEVEL1, LevelFactory::LEVEL2, LevelFactory::LEVEL3,
                                      LevelFactory::LEVEL4, LevelFactory::LEVEL5, LevelFactory::LEVEL6,
                                      LevelFactory::LEVEL7, LevelFactory::LEVEL8};

TEST_F(UpgradesTest, ThePriceOnTheLabelIsEnoughAndACoinLessIsNot) {
    Solve(LevelFactory::LEVEL7, CoinType::Bronze);
    SetCoins(3751);
    // One bronze short of the price, 3752. With the exact price the bell shows, and the purchase
    // leaves 0.
    EXPECT_FALSE(BellShows());
    OpenUpgrades();
    EXPECT_TRUE(game.Reads("3751 / 3752"));
    EXPECT_EQ(game.Find("Buy"), nullptr);
    CloseUpgrades();

    SetCoins(3752);
    EXPECT_TRUE(BellShows());
    OpenUpgrades();
    EXPECT_EQ(CountSeen("ui/upgrade/buy"), 1) << "coins alone buy nothing in a level that has not been played";
    Buy(7);
    EXPECT_EQ(Coins(), 0);
    CloseUpgrades();
    EXPECT_FALSE(BellShows());
}

TEST_F(UpgradesTest, TheBellRingsThreeTimesAndIsPointedAtOnceButNeverForTheLighthouse) {
    Solve(LevelFactory::LEVEL9);
    EXPECT_FALSE(BellShows());
    // Registered after LEVEL9 is solved, so it hears what LEVEL1 sets off.
    const BusListener available(EventManager::UPGRADE_AVAILABLE);
    Solve(LevelFactory::LEVEL1);
    EXPECT_NE(game.Find("UpgradeButton/Hint/Pointer"), nullptr);
    game.Wait(20s);
    EXPECT_EQ(CountHeard("UpgradeBell"), 3);

    OpenUpgrades();
    CloseUpgrades();
    EXPECT_TRUE(BellShows());
    // Closing the menu without buying shows the bell again but must not announce the upgrade a
    // second time.
    EXPECT_EQ(available.heard, 1);
}

TEST_F(UpgradesTest, ImpatientTapsPayOnce) {
    Solve(LevelFactory::LEVEL1);
    const double before = Coins();
    OpenUpgrades();
    // A solved LEVEL1 pays for bronze and silver, as TwoPurchasesRiseOneAfterTheOther shows, so a
    // second payment would be possible and would show in the coins.
    for (int tap = 0; tap < 3; ++tap) game.Tap("LEVEL1/Buy");
    game.Wait(3s);
    EXPECT_EQ(Coins(), before - Price(LevelFactory::LEVEL1, Stage::Bronze));
    EXPECT_TRUE(IsTidy("LEVEL1"));
}

TEST_F(UpgradesTest, AMenuClosedBeforeTheBarsHaveFoldedStillBuys) {
    Solve(LevelFactory::LEVEL1);
    const double before = Coins();
    OpenUpgrades();
    // Tapped directly because Buy would wait 1.5 seconds, and the menu has to close before that.
    game.Tap("LEVEL1/Buy");
    CloseUpgrades();
    EXPECT_EQ(Coins(), before - Price(LevelFactory::LEVEL1, Stage::Bronze));
    WaitToSee("city/pyramid/bronze");
}

TEST_F(UpgradesTest, TheMenuStaysOpenWhenTheSceneChangesUnderIt) {
    Solve(LevelFactory::LEVEL1);
    game.Tap("pyramid");
    game.WaitForScene("01.PieceMovesScene");
    OpenUpgrades();
    // The menu was opened in the lesson scene and has to survive the change to the city, where the
    // purchase is then made.
    SceneChanger::GoBackOrMain();  // as the board does after its last puzzle, where the menu may have been opened
    game.WaitForScene("Main");
    game.Wait(1s);
    EXPECT_FALSE(game.Sees("ui/tooltip/roller")) << "the scrolls of the buildings wait behind the menu";
    Buy(1);
    CloseUpgrades();
    WaitToSee("city/scaffold");
    EXPECT_TRUE(game.Sees("ui/tooltip/roller"));
}

TEST_F(UpgradesTest, ARowWhoseCoinsWentToAnotherShowsItsBarsAgain) {
    Solve(LevelFactory::LEVEL1);
    Solve(LevelFactory::LEVEL2);
    SetCoins(Price(LevelFactory::LEVEL2, Stage::Bronze));
    OpenUpgrades();
    // The coins cover either row but not both. This tap does not wait, so LEVEL2 is tapped while
    // LEVEL1 is still being bought; LEVEL2 then fails, and its bars must come back.
    game.Tap("LEVEL1/Buy");
    Buy(2);
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre("Failed to CaptureGame Basics-Bronze"));
    EXPECT_EQ(CountSeen("ui/upgrade/circle_complete"), 1);
    EXPECT_TRUE(IsTidy("LEVEL2"));
}

TEST_F(UpgradesTest, TwoPurchasesRiseOneAfterTheOther) {
    Solve(LevelFactory::LEVEL1);
    BusListener upgraded(EventManager::BUILDING_UPGRADED);
    std::vector<std::string> finished;
    // Reads the picture at the moment of the event, so the list shows what stood when each
    // renovation ended, and in which order.
    upgraded.then = [&] { finished.push_back(game.Object("pyramid").Get<SpriteRenderer>().sprite.Path()); };
    OpenUpgrades();
    Buy(1);
    // The same button now buys the next stage, silver.
    Buy(1);
    CloseUpgrades();
    game.Wait(20s);
    EXPECT_THAT(finished, testing::ElementsAre("city/pyramid/bronze", "city/pyramid/silver"));
    EXPECT_EQ(CountSeen("city/torch-on"), 2);
}

TEST_F(UpgradesTest, OnlyAPurchaseLeadsBackToTheCityWhereTheArenaAndTheLighthouseRiseWithTheirLevels) {
    for (const char* level : BUILT_WITH_COINS) Solve(level, CoinType::Bronze);
    game.Tap("pyramid");
    OpenUpgrades();
    CloseUpgrades();
    // Nothing was bought, so closing the menu leaves the player where he was.
    EXPECT_EQ(game.SceneName(), "01.PieceMovesScene");

    OpenUpgrades();
    for (int level = 1; level <= 7; ++level) Buy(level);
    CloseUpgrades();
    game.Wait(3s);
    // Seven scaffolds belong to the purchases and the eighth to the arena, which already rises
    // with seven levels. The lighthouse waits for the eighth level.
    EXPECT_EQ(CountSeen("city/scaffold"), 8);
    EXPECT_TRUE(game.Sees("city/arena/bronze") && game.Sees("city/lighthouse/ruin"));

    OpenUpgrades();
    Buy(8);
    CloseUpgrades();
    WaitToSee("city/lighthouse/bronze");
}

TEST_F(UpgradesTest, PlatinumIsFreeForALevelSolvedAlmostPerfectlyOnceAllEightAreGolden) {
    Solve(LevelFactory::LEVEL1);
    for (const char* level : BUILT_WITH_COINS) Load(level, Stage::Gold);
    // Takes LEVEL8 back to silver after the loop, which leaves seven golden levels: the row reads
    // 7 / 8 and nothing can be bought.
    Load(LevelFactory::LEVEL8, Stage::Silver);
    OpenUpgrades();
    EXPECT_TRUE(game.Reads("7 / 8"));
    EXPECT_EQ(game.Find("Buy"), nullptr);
    CloseUpgrades();

    Load(LevelFactory::LEVEL8, Stage::Gold);
    const double before = Coins();
    OpenUpgrades();
    // All eight are golden now, but LEVEL1 is the one whose puzzles were solved, so a single row
    // offers platinum.
    EXPECT_EQ(CountSeen("ui/upgrade/buy"), 1);
    Buy(1);
    CloseUpgrades();
    WaitToSee("city/pyramid/platinum");
    EXPECT_EQ(Coins(), before);
}

TEST_F(UpgradesTest, TheStatisticsCountOnlySolvedPuzzles) {
    const auto puzzles = LevelFactory::GetLevel(LevelFactory::LEVEL5)->GetPuzzles();
    AutomaticSolution::SetPuzzle(*puzzles[0], 100);
    AutomaticSolution::SetPuzzle(*puzzles[1], 60);
    const auto rows = StatManager::Instance().GetStatistics();
    ASSERT_EQ(rows.size(), 8);
    // The rate is the average over the two solved puzzles, (100 + 60) / 2 = 80; the unsolved ones
    // do not pull it down.
    EXPECT_THAT(rows[4], testing::FieldsAre("LEVEL5", 2, puzzles.size(), 80));
    // A level without a solved puzzle still has its row, with a rate of 0.
    EXPECT_THAT(rows[7], testing::FieldsAre("LEVEL8", 0, testing::Gt(0), 0));
}

}  // namespace
}  // namespace quillaby
