/*
 * Converts through bronze: times the source coin's value, divided by the target's.
 */
#pragma once

#include "puzzles/status/CoinType.h"

namespace quillaby {

/// Exchanges coins at their fixed values.
class MoneyConverter {
public:
    static constexpr MoneyConverter Instance() { return {}; }

    // Three Silver in Gold: 2 * 3 / 4 = 1.5, with the fraction kept.
    static constexpr double Convert(CoinType from, CoinType to, double amount) {
        return CoinValue(from) * amount / CoinValue(to);
    }

    static constexpr double ConvertToBronze(CoinType from, double amount) {
        return Convert(from, CoinType::Bronze, amount);
    }
};

}  // namespace quillaby
