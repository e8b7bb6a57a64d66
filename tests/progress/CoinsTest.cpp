/*
 * Follows two effects of earned coins, the falling shower and the badge beside the wallet, by what
 * the world holds and the screen shows at given times.
 */
#include <gmock/gmock.h>

#include "app/SceneChanger.h"
#include "board/BoardManager.h"
#include "progress/coins/CoinDispencerManager.h"
#include "progress/coins/CoinScript.h"
#include "puzzles/status/CoinType.h"
#include "runtime/scene/World.h"
#include "support/GameTest.h"

namespace quillaby {
namespace {

using CoinsTest = GameTest;

TEST_F(CoinsTest, AShowerFallsCoinByCoinThroughAChangeOfSceneAndClearsItselfAway) {
    const auto coins = [] { return World::Instance().FindAll<CoinScript>(); };
    game.Launch("BoardScene");
    CoinDispencerManager::Instance().Fire(1, 10, CoinType::Gold);
    // Five of ten coins after 0.45 s fit a pace of one every 0.1 s, from 0 to 0.4 s. The other
    // five must still fall after the change of scene.
    game.Wait(0.45s);
    EXPECT_EQ(coins().size(), 5U);

    SceneChanger::LoadMain();
    game.Wait(1s);
    EXPECT_EQ(coins().size(), 10U);
    EXPECT_TRUE(game.Sees("ui/coin/gold"));
    game.Wait(4.6s);
    EXPECT_THAT(coins(), testing::IsEmpty());
}

TEST_F(CoinsTest, TheBadgeRoundsHalfToEvenAndFollowsTheWalletToANewScreen) {
    game.Launch("BoardScene");
    game.The<BoardManager>().ShowPuzzleWorthIndicator(CoinType::Silver, 10.5);
    game.host.window.size = {800, 600};
    game.Wait(1s);
    // 10.5 goes to the even 10; rounding halves up would show +11.
    EXPECT_TRUE(game.Reads("+10"));
    EXPECT_TRUE(game.Sees("ui/coin/silver"));
    const Vec2 fromWallet = game.Object("RewardBadge").Position() - game.Object("WalletButton").Position();
    EXPECT_LT(fromWallet.Length(), 1);
    EXPECT_LT(fromWallet.y, -0.5F);
}

}  // namespace
}  // namespace quillaby
