/*
 * Plays scenes through the game harness and checks what the wallet holds, what the purse shows and
 * who is told of a change. The tests share the singletons behind `Instance()`, so each one calls
 * `game.Begin()` before it touches them. Money gets in by setting it directly, by solving puzzles
 * or by the automatic solver. Harness time passes only in `Step` and `Wait`, so the animation
 * checks depend on the waits before them.
 */
#include "core/BusListener.h"
#include "progress/Learner.h"
#include "progress/ProgressManager.h"
#include "progress/coins/PuzzleWorthIndicator.h"
#include "progress/wallet/WalletUIScript.h"
#include "runtime/input/Collider.h"
#include "runtime/render/Camera.h"
#include "runtime/render/Label.h"
#include "scenes/shared/Coins.h"

namespace quillaby {
namespace {

using WalletTest = LearnerTest;

TEST_F(WalletTest, PaysFromThePricesCoinAndThenInTheOrderInWhichCoinsCame) {
    using enum CoinType;
    struct Payment {
        std::vector<Money> held;
        Money price;
        std::vector<Money> taken;  ///< Empty when it fails.
    };
    // A gold coin is worth two silver or four bronze. In the second row two bronze leave 3 to pay,
    // which is 0.75 gold, and the empty silver purse is still listed with 0. In the third no
    // silver is held, so gold goes first because it was set first: it covers 2 of the 3 silver,
    // and two bronze cover the last. The fourth holds 7 bronze in value against a price of 8, so
    // nothing is taken.
    const std::vector<Payment> payments{
        {{{Bronze, 5}, {Gold, 1}}, {Bronze, 5}, {{Bronze, -5}}},
        {{{Bronze, 2}, {Silver, 0}, {Gold, 3}}, {Bronze, 5}, {{Bronze, -2}, {Silver, 0}, {Gold, -0.75}}},
        {{{Gold, 1}, {Bronze, 9}}, {Silver, 3}, {{Gold, -1}, {Bronze, -2}}},
        {{{Bronze, 3}, {Gold, 1}}, {Gold, 2}, {}},
        {{}, {Bronze, 0}, {}},
    };
    for (const Payment& payment : payments) {
        SCOPED_TRACE(payment.price.ToString());
        // Each payment needs a new game, or coins and `Transactions` of the row before would count
        // too.
        game.Begin();
        WalletManager& wallet = WalletManager::Instance();
        for (const Money& money : payment.held) wallet.Set(money.CoinType, money.Amount);
        const double before = wallet.GetAvailableIn(payment.price.CoinType);

        const CaptureResult result = wallet.Capture(payment.price);
        EXPECT_EQ(result.Changes, payment.taken);
        EXPECT_EQ(result.Success, !payment.taken.empty());
        EXPECT_EQ(wallet.Transactions, result.Success ? 1 : 0);
        EXPECT_EQ(wallet.GetAvailableIn(payment.price.CoinType), before - (result.Success ? payment.price.Amount : 0));
    }
}

TEST_F(WalletTest, ThePurseOpensAPanelOfWholeCoinsThatFitsTheNarrowestScreen) {
    game.host.window.size = {1024, 768};
    game.Begin();
    // Halves round to the even neighbour, so 2.5 reads 2 and 3.5 reads 4; -0.1 reads 0 without a
    // minus sign.
    WalletManager::Instance().UpdateWallet({{CoinType::Bronze, 2.5}, {CoinType::Silver, 3.5}, {CoinType::Gold, -0.1}});
    EXPECT_FALSE(game.Sees("ui/wallet/panel"));

    game.Tap("WalletButton");
    EXPECT_TRUE(game.Reads("2 4 0"));
    // The open panel must not lie over the upgrade button, or it would take the button's taps.
    EXPECT_NE(Collider::FrontMostAt(game.Object("UpgradeButton").Position()), game.Find("Panel"));
    EXPECT_TRUE(Camera::Instance().View().Contains(game.Object("Purse/Panel").Get<Renderer>().Bounds().min));
    game.Tap("WalletButton");
    EXPECT_FALSE(game.Sees("ui/wallet/panel"));

    game.Tap("WalletButton");
    World::Instance().LoadScene("Tent");
    game.Step();
    EXPECT_FALSE(game.Sees("ui/wallet/panel"));
}

TEST_F(WalletTest, TheBadgeFliesIntoThePurseOnlyWhenACounterChanges) {
    game.Begin();
    game.Solve(0);
    World::Instance().Scene().Child("Badge", BuildRewardBadge).Get<PuzzleWorthIndicator>().Show(CoinType::Bronze, 10);
    // Loading progress again leaves the counters as they are. The wait is longer than the whole
    // flight, so a badge set off by the load would be gone by the assertion.
    ProgressManager::Instance().LoadProgress();
    game.Wait(1s);
    ASSERT_TRUE(game.Reads("+10"));

    game.Solve(1);
    game.Wait(0.4s);
    EXPECT_LT((game.Object("Badge/Flyer").Position() - game.Object("WalletButton").Position()).Length(), 0.3F);
    game.Wait(0.2s);
    EXPECT_EQ(game.Find("Badge"), nullptr);
    EXPECT_TRUE(game.Heard("WalletFlyIn"));
}

TEST_F(WalletTest, AFlashedCounterEndsAsItBeganWithThePanelClosed) {
    game.Begin();
    auto& display = game.The<WalletUIScript>();
    display.Start(display.Flash(display.gold));
    game.Wait(1.5s);
    EXPECT_EQ(game.Object("Panel/gold").localScale.x, 2);
    game.Wait(2s);
    EXPECT_EQ(display.gold->localScale.x, 1);
    EXPECT_FALSE(game.Sees("ui/wallet/panel"));
}

TEST_F(WalletTest, TheAutoSolverPaysForEveryPuzzleAndGivesOneNotice) {
    game.Begin();
    BusListener bus(EventManager::WALLET_UPDATED);
    int notices = 0;
    WalletManager& wallet = WalletManager::Instance();
    wallet.WalletUpdated.Subscribe(bus, [&] { ++notices; });
    auto& solver = World::Instance().Scene().Child("Tool").Child("Solve").Tappable({1, 1}).Add<AutomaticSolution>();
    solver.Level = "Game Basics";
    solver.CoinType = CoinType::Gold;
    solver.Percentage = 60;

    game.Tap("Solve");
    const int solved = LevelFactory::GetLevel("Game Basics")->GetCompletedPuzzles();
    EXPECT_GT(solved, 1);
    // The level's multiplier is 20, and 60 percent of that makes 12 gold for each solved puzzle.
    EXPECT_EQ(WholeCoins(wallet.GetAvailableIn(CoinType::Gold)), solved * 12);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(game.Find("Tool"), nullptr);

    game.Solve(0);
    EXPECT_EQ(notices, 2);
    // The direct event came twice, but the bus carried the update only once in the whole test.
    EXPECT_EQ(bus.heard, 1);
}

}  // namespace
}  // namespace quillaby
