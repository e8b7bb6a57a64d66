#pragma once

#include "puzzles/status/CoinType.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// Shows how hard a puzzle is, by the metal of the coin that it pays.
class Complexity : public Component {
public:
    Sprite bronze;
    Sprite silver;
    Sprite gold;

    void Set(CoinType coinType) { Object().Picture(GetSprite(coinType)); }

    Sprite GetSprite(CoinType coinType) const {
        if (coinType == CoinType::Gold) return gold;
        return coinType == CoinType::Silver ? silver : bronze;
    }
};

}  // namespace quillaby
