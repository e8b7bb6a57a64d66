#pragma once

#include <string_view>

namespace quillaby {

/// The number is a coin's value in bronze coins, and a puzzle's weight in rates and thresholds.
enum class CoinType { Bronze = 1, Silver = 2, Gold = 4 };

constexpr int CoinValue(CoinType coinType) {
    return static_cast<int>(coinType);
}

/// Empty for a number that is no coin's.
constexpr std::string_view CoinName(CoinType coinType) {
    switch (coinType) {
        case CoinType::Bronze: return "Bronze";
        case CoinType::Silver: return "Silver";
        case CoinType::Gold: return "Gold";
    }
    return "";
}

}  // namespace quillaby
