/*
 * Checks how the stages of the city's buildings are offered, bought, shown and loaded. The city
 * scene is empty here, so SetUp takes its place by registering a Plot for each level. Hold and
 * Master directly set the two conditions of an offer, money and solved puzzles, and told collects
 * the StageChanged results in order.
 */
#include "app/SceneChanger.h"
#include "core/BusListener.h"
#include "progress/Learner.h"
#include "progress/ProgressManager.h"
#include "progress/stages/UpgradesManager.h"

namespace quillaby {
namespace {

class CityStagesTest : public LearnerTest, public Tracked {
protected:
    static constexpr const char* PYRAMID = LevelFactory::LEVEL1;

    struct Plot : StagedBuilding {
        Sprite GetSprite(Stage) const override { return {}; }
    };

    /// What the buildings were told, in order.
    std::vector<BuildingStageResult> told;

    void SetUp() override {
        game.Begin();
        for (const auto& level : LevelFactory::GetAllLevels()) {
            Plot plot;
            plot.levelName = level->Name();
            UpgradesManager::Instance().Register(plot);
            City().GetStage(level->Name());
        }
        // Subscribed last, so that told holds nothing from the set-up itself.
        City().StageChanged.Subscribe(*this, [this](const BuildingStageResult& result) { told.push_back(result); });
    }

    static CityStagesManager& City() { return CityStagesManager::Instance(); }
    static UpgradePtr Offer(std::string_view level, Stage stage) {
        return UpgradesManager::Instance().GetUpgrade(level, stage);
    }
    static std::vector<UpgradePtr> Offers() { return UpgradesManager::Instance().GetAvailableUpgrades(); }
    static void Hold(double bronze) { WalletManager::Instance().Set(CoinType::Bronze, bronze); }
    static void Master(std::string_view level) {
        for (Puzzle* puzzle : LevelFactory::GetLevel(level)->GetPuzzles()) puzzle->Status.SetSuccessRate(100);
    }
};

TEST_F(CityStagesTest, OffersTheLowestStageThatIsAffordableAndEarned) {
    const auto bronzePuzzles = LevelFactory::GetFirstLevel().GetPuzzles(
        [](const Puzzle& puzzle) { return puzzle.CoinType() == CoinType::Bronze; });
    const double price = Offer(PYRAMID, Stage::Bronze)->GetPriceInBronze();
    // Eight bronze coins for each bronze puzzle of the level: five such puzzles would cost 40.
    EXPECT_DOUBLE_EQ(price, 8.0 * static_cast<double>(bronzePuzzles.size()));

    Hold(1e6);
    EXPECT_TRUE(Offers().empty());
    Master(PYRAMID);
    // Half a coin short is not enough, the exact price is.
    Hold(price - 0.5);
    EXPECT_TRUE(Offers().empty());
    Hold(price);
    EXPECT_THAT(Offers(), testing::ElementsAre(Offer(PYRAMID, Stage::Bronze)));

    Hold(1e6);
    City().SetStage(PYRAMID, "Gold");
    EXPECT_TRUE(Offers().empty()) << "platinum has no price";
}

TEST_F(CityStagesTest, PurchasesAreStoredAtOnceAndShownOneAfterAnother) {
    // The wallet has not been filled yet, so the purchase is refused with an error and nothing is
    // queued.
    City().AddPendingUpgrade(Offer(PYRAMID, Stage::Bronze));
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre("Failed to CapturePiece Moves-Bronze"));
    EXPECT_FALSE(City().IsPendingUpgrades());

    Hold(1e6);
    for (const Stage stage : {Stage::Bronze, Stage::Silver}) City().AddPendingUpgrade(Offer(PYRAMID, stage));
    EXPECT_EQ(game.Stored(Learner::ANONYMOUS)["levels"][0]["Stage"], "Silver");
    // The stored document already says Silver while the city still shows Ruin, so the purchases do
    // not depend on their animations being seen.
    EXPECT_EQ(City().GetStage(PYRAMID).Stage, Stage::Ruin);

    City().ApplyPendingUpgrades();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].IsChanged && told[0].Stage == Stage::Bronze);
    // Copied out of told first: calling it reports the next stage, which appends to told and may
    // move its elements while the callback runs.
    const Action animationEnded = told[0].Callback;
    animationEnded();
    EXPECT_EQ(told.back().Stage, Stage::Silver);
    EXPECT_FALSE(City().IsPendingUpgrades());
}

TEST_F(CityStagesTest, TheArenaFollowsTheLowestOfItsLevelsAlsoThroughALoad) {
    for (const char* level : {LevelFactory::LEVEL2, LevelFactory::LEVEL3, LevelFactory::LEVEL4})
        City().SetStage(level, "Platinum");
    told.clear();
    City().Upgrade(*Offer(PYRAMID, Stage::Gold), {});
    ASSERT_EQ(told.size(), 2);
    // The lowest of one Gold and three Platinum is Gold, so upgrading the pyramid alone brings the
    // arena along.
    EXPECT_TRUE(told[0].LevelName == "Arena" && told[0].Stage == Stage::Gold && told[0].IsChanged);
    EXPECT_EQ(City().GetStage("Bonus").Stage, Stage::Ruin);

    City().SetStage("Arena", "Ruin");
    // A stage set for the arena itself does not count; its levels still give Gold.
    EXPECT_EQ(told.back().Stage, Stage::Gold);
}

TEST_F(CityStagesTest, ALoadForgetsThePreviousDocumentsPurchases) {
    Hold(1e6);
    City().AddPendingUpgrade(Offer(PYRAMID, Stage::Bronze));
    City().ApplyPendingUpgrades();
    // At this point Bronze is being shown and Silver waits in the queue. The reset has to drop
    // both, after which Bronze is offered again.
    City().AddPendingUpgrade(Offer(PYRAMID, Stage::Silver));

    ProgressManager::Instance().ResetProgress();
    EXPECT_FALSE(City().IsPendingUpgrades());
    Hold(1e6);
    Master(PYRAMID);
    EXPECT_THAT(Offers(), testing::ElementsAre(Offer(PYRAMID, Stage::Bronze)));
}

TEST_F(CityStagesTest, TheCityIsLoadedOncePerVisitWhenItsLastBuildingStarts) {
    const BusListener bus(EventManager::CITY_LOADED);
    for (const int visit : {0, 1}) {
        for (const auto& level : LevelFactory::GetAllLevels()) {
            EXPECT_EQ(bus.heard, visit);
            City().OnBuildingLoaded(level->Name());
        }
        // A building that starts a second time must not raise CITY_LOADED again.
        City().OnBuildingLoaded(PYRAMID);
        EXPECT_EQ(bus.heard, visit + 1);
        SceneChanger::LoadMain();
        game.Step();
    }
}

}  // namespace
}  // namespace quillaby
