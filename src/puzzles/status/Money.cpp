/*
 * Writes an amount as text and lists its fields for JSON.
 */
#include "puzzles/status/Money.h"

#include <cmath>

#include <fmt/core.h>

#include "runtime/base/Json.h"

namespace quillaby {

std::string Money::ToString() const {
    // The sign goes first, since the width of five would count it.
    return fmt::format("{}{:05.2f} {}", Amount < 0 ? "-" : "", std::abs(Amount), CoinName(CoinType));
}

void Money::Fields(JsonFields& field) {
    field("CoinType", CoinType);
    field("Amount", Amount);
}

}  // namespace quillaby
