/*
 * Turns one JSON record from the game into an Update and refuses values out of range. Read takes
 * the common members first and then branches on the type. It sets a stage for BUILD alone, which
 * is how StoredProgress tells the two kinds apart.
 */
#include "backend/server/Update.h"

#include <cmath>

#include "backend/server/Refusal.h"

namespace quillaby::backend {
namespace {

/// A missing number is 0. The bound keeps sums finite and counts within an `int`.
double NumberIn(const Document& record, const char* key) {
    constexpr double LARGEST = 1e9;
    const double number = record.value(key, 0.0);
    Demand(std::abs(number) <= LARGEST, std::string(key) + " is too large");
    return number;
}

std::vector<Money> MoneyIn(const Document& record) {
    std::vector<Money> money;
    if (record.value("moneyDelta", Document()).is_null()) return money;
    for (const Document& entry : ListIn(record, "moneyDelta")) {
        // The number is cut to an integer before the check, so 2.5 counts as 2, while 3 names no
        // coin and is refused.
        const auto coin = static_cast<CoinType>(static_cast<int>(NumberIn(entry, "CoinType")));
        Demand(!CoinName(coin).empty(), "CoinType should be 1, 2 or 4");
        money.emplace_back(coin, NumberIn(entry, "Amount"));
    }
    return money;
}

}  // namespace

Update Update::Read(const Document& record) {
    Update update{TextIn(record, "id"), TextIn(record, "level"), MoneyIn(record)};
    const std::string type = TextIn(record, "type");
    if (type == "BUILD") {
        update.stage = ParseStage(TextIn(record, "stage"));
        Demand(update.stage.has_value(), "stage should be the name of a stage");
        return update;
    }

    Demand(type == "SOLVE", "type should be SOLVE or BUILD");
    const Document& result = record.at("puzzleProgress");
    update.sublevel = TextIn(record, "sublevel");
    update.puzzleId = TextIn(result, "id");
    update.rate = NumberIn(result, "rate");
    // The cast drops any fraction and cannot overflow an `int` of 32 bits, as NumberIn lets
    // through at most 1e9 either way.
    update.tries = static_cast<int>(NumberIn(result, "tries"));
    update.time = static_cast<int>(NumberIn(result, "time"));
    Demand(update.rate >= 0 && update.rate <= 100, "rate should be from 0 to 100");
    return update;
}

}  // namespace quillaby::backend
