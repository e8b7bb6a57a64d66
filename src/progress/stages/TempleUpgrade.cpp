/*
 * Works out what one stage of a building costs, from the number of puzzles that pay in its coin
 * and the level's multiplier. The constructor fixes the price once, and the bronze value is
 * converted from it on demand.
 */
#include "progress/stages/TempleUpgrade.h"

#include <cmath>

#include "puzzles/levels/LevelFactory.h"
#include "puzzles/status/MoneyConverter.h"

namespace quillaby {

TempleUpgrade::TempleUpgrade(quillaby::Stage stage, CoinType coinType, std::string_view levelName,
                             const std::vector<Puzzle*>& puzzles, quillaby::Sprite sprite)
    : Stage(stage), Level(levelName), Price(CalculatePrice(levelName, coinType, puzzles)), Sprite(sprite) {}

Money TempleUpgrade::CalculatePrice(std::string_view levelName, CoinType coinType,
                                    const std::vector<Puzzle*>& puzzles) {
    const auto* level = LevelFactory::GetLevel(levelName);
    // An unknown level gives a price of zero, which keeps the upgrade out of the offers.
    return level ? PriceIn(*level, coinType, puzzles.size()) : Money{coinType, 0};
}

Money TempleUpgrade::PriceIn(const quillaby::Level& level, CoinType coinType, std::size_t puzzles) {
    // Every multiplier gives a whole price, but the product can lie a hair above it and refuse the exact amount.
    const double mostToEarn = static_cast<double>(puzzles) * level.GetLeveltSettings().Multiplier;
    // With 30 puzzles and a multiplier of 5, the most to earn is 150, and the price is 0.8 of
    // that, 120.
    return {coinType, std::round(PRICE_RATE_OF_MAX * mostToEarn)};
}

double TempleUpgrade::GetPriceInBronze() const {
    return MoneyConverter::ConvertToBronze(Price.CoinType, Price.Amount);
}

}  // namespace quillaby
