#pragma once

#include <string>

#include "puzzles/status/CoinType.h"

namespace quillaby {

class JsonFields;

/// An amount of one coin type. Rewards are fractions of a rate, so it need not be whole.
struct Money {
    quillaby::CoinType CoinType{};
    double Amount = 0;

    Money() = default;
    Money(quillaby::CoinType type, double amount) : CoinType(type), Amount(amount) {}

    Money Negate() const { return {CoinType, -Amount}; }

    /// Such as "02.50 Silver".
    std::string ToString() const;
    void Fields(JsonFields& field);

    bool operator==(const Money&) const = default;
};

}  // namespace quillaby
