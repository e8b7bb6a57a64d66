/*
 * Looks up the sprite for a coin type and puts it on its own object, so a caller can either read
 * the picture or have it shown.
 */
#pragma once

#include "progress/coins/ByCoinType.h"
#include "puzzles/status/CoinType.h"
#include "runtime/render/Sprite.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// The icon of a coin.
class WalletCoinScript : public Component {
public:
    Sprite bronze;
    Sprite silver;
    Sprite gold;

    void Set(CoinType coinType) { Object().Picture(GetSprite(coinType)); }
    Sprite GetSprite(CoinType coinType) const { return ByCoinType(coinType, bronze, silver, gold); }
};

}  // namespace quillaby
