/*
 * Drops coins one by one under the dispenser in a routine that waits between them, and creates
 * single coins under the current scene for callers to place. Both take their template by coin
 * type.
 */
#include "progress/coins/CoinDispencerManager.h"

#include "progress/coins/ByCoinType.h"
#include "runtime/base/Random.h"
#include "runtime/scene/World.h"
#include "ui/sound/Sound.h"
#include "ui/sound/SoundManager.h"

namespace quillaby {

CoinDispencerManager& CoinDispencerManager::Instance() {
    return PersistentTemplate<CoinDispencerManager>(TEMPLATE);
}

void CoinDispencerManager::Fire(float seconds, int coins, CoinType coinType) {
    SoundManager::Play(Sound::CoinsFall);
    Start(Shower(seconds, coins, coinType));
}

SceneObject& CoinDispencerManager::CreateCoin(CoinType coinType) const {
    return World::Instance().Scene().Child("Coin", ByCoinType(coinType, bronze, silver, gold));
}

void CoinDispencerManager::OnStart() {
    if (fireOnStart) Fire(maxLifeInSec, coinsToFire);
}

Routine CoinDispencerManager::Shower(float seconds, int coins, CoinType coinType) {
    for (int coin = 0; coin < coins; ++coin) {
        Object().Child("Coin", ByCoinType(coinType, bronze, silver, gold)).At({Random::Between(minX, maxX), 0});
        // Ten coins over 2 seconds wait 0.2 seconds after each. With no coins the loop is never
        // entered, so nothing divides by zero.
        co_await Seconds{seconds / static_cast<float>(coins)};
    }
}

}  // namespace quillaby
