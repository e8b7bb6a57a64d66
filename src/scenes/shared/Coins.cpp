/*
 * Builds the coins that the game shows as rewards: a dispenser of falling coins, a coin icon, and
 * the badge with a puzzle's worth. The icon is shared, since the badge uses AddCoinIcon for its
 * own coin. DescribeCoins registers the dispenser alone, while the badge's builder is offered
 * through the header.
 */
#include "scenes/shared/Coins.h"

#include "progress/coins/CoinDispencerManager.h"
#include "progress/coins/CoinScript.h"
#include "progress/coins/FlyingObjectScript.h"
#include "progress/coins/PuzzleWorthIndicator.h"
#include "puzzles/status/CoinType.h"
#include "runtime/physics/Body.h"
#include "runtime/render/Sprite.h"
#include "runtime/scene/Resources.h"
#include "scenes/kit/Texts.h"

namespace quillaby {

namespace {

// Returns a recipe and not a coin: the dispenser holds three of these, and a coin comes into being
// when one is run on an object. The face is captured by value, so the recipe stays usable after
// this call.
Template FallingCoin(Sprite face) {
    return [face](SceneObject& coin) {
        coin.Picture(face).Scaled(1.3F).Add<Body>().gravityScale = 0.8F;
        coin.Add<CoinScript>().degreesPS = 420;
    };
}

void BuildCoinDispenser(SceneObject& root) {
    auto& dispenser = root.At({0, 5.5F}).Add<CoinDispencerManager>();
    dispenser.bronze = FallingCoin("ui/coin/bronze");
    dispenser.silver = FallingCoin("ui/coin/silver");
    dispenser.gold = FallingCoin("ui/coin/gold");
}

}  // namespace

WalletCoinScript& AddCoinIcon(SceneObject& parent, Vec2 position) {
    auto& icon = parent.Child("Coin").At(position).Add<WalletCoinScript>();
    icon.bronze = "ui/coin/bronze";
    icon.silver = "ui/coin/silver";
    icon.gold = "ui/coin/gold";
    // Comes after the three faces, so that the one for bronze is there to be shown.
    icon.Set(CoinType::Bronze);
    return icon;
}

void BuildRewardBadge(SceneObject& root) {
    const Sprite plate = "ui/wallet/badge";
    auto& badge = root.At({5.8F, 4.2F}).Picture(plate).InLayer(Layer::Controls).Add<PuzzleWorthIndicator>();
    badge.Y_OFFSET = -0.92F;

    // Coin and amount share one parent, so they can fly as a pair.
    SceneObject& flyer = root.Child("Flyer");
    badge.coin = AddCoinIcon(flyer, plate.Anchor("coin"));
    badge.amount = AddLabel(flyer, "Amount", plate.Anchor("amount"), {.size = 0.76F, .box = {1.6F, 0}});
    badge.FrequentFlyer = flyer.Add<FlyingObjectScript>();
    // Uses badge.coin, which must therefore be set first. The icon is 0.7 across, so here it
    // measures 0.7 * 1.7 = 1.19.
    badge.FrequentFlyer->walletCoin = badge.coin->Object().Scaled(1.7F);
    badge.FrequentFlyer->amount = badge.amount->Object();
}

void DescribeCoins(Resources& resources) {
    resources.AddTemplate(CoinDispencerManager::TEMPLATE, BuildCoinDispenser);
}

}  // namespace quillaby
