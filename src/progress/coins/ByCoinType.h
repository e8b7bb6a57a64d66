#pragma once

#include "puzzles/status/CoinType.h"

namespace quillaby {

/// The variant for a coin type. Whatever is neither gold nor silver gets the bronze one.
template <class T>
const T& ByCoinType(CoinType coinType, const T& bronze, const T& silver, const T& gold) {
    if (coinType == CoinType::Gold) return gold;
    return coinType == CoinType::Silver ? silver : bronze;
}

}  // namespace quillaby
