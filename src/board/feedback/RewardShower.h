#pragma once

#include "progress/coins/CoinDispencerManager.h"
#include "puzzles/status/CoinType.h"

namespace quillaby {

/// The coins that rain on a solved puzzle, on the board and on the balance alike.
struct RewardShower {
    static constexpr float SECONDS = 1;
    static constexpr int COINS = 10;

    /// Only a picture: the wallet has been paid already.
    static void Fire(CoinType coinType) { CoinDispencerManager::Instance().Fire(SECONDS, COINS, coinType); }
};

}  // namespace quillaby
