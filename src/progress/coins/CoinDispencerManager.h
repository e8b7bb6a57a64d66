#pragma once

#include "puzzles/status/CoinType.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// Rains coins over the screen, even across a change of scene. It is only a picture: the wallet does the paying.
class CoinDispencerManager : public Component {
public:
    static constexpr const char* TEMPLATE = "Prefab/Coins/CoinDispencer";

    Template gold;
    Template silver;
    Template bronze;
    /// A bronze shower of `coinsToFire` coins over `maxLifeInSec` seconds greets the dispenser's start.
    bool fireOnStart = false;
    int coinsToFire = 0;
    float maxLifeInSec = 0;
    /// The row from which coins fall, in the dispenser's own space.
    float minX = -8;
    float maxX = 8;

    static CoinDispencerManager& Instance();

    /// Drops so many coins, evenly spread over so many seconds.
    void Fire(float seconds, int coins, CoinType coinType = CoinType::Bronze);
    /// One coin at the top of the scene, for the caller to place.
    SceneObject& CreateCoin(CoinType coinType) const;

    void OnStart() override;

private:
    Routine Shower(float seconds, int coins, CoinType coinType);
};

}  // namespace quillaby
