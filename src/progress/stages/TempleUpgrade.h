#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "puzzles/levels/Stage.h"
#include "puzzles/status/Money.h"
#include "runtime/render/Sprite.h"

namespace quillaby {

class Level;
class Puzzle;

/// One stage of one building, with its price.
class TempleUpgrade {
public:
    /// A stage costs this share of what its puzzles can pay.
    static constexpr double PRICE_RATE_OF_MAX = 0.8;

    quillaby::Stage Stage;
    std::string Level;
    Money Price;
    bool IsUsed = false;
    /// The building's look at that stage.
    quillaby::Sprite Sprite;

    TempleUpgrade(quillaby::Stage stage, CoinType coinType, std::string_view levelName,
                  const std::vector<Puzzle*>& puzzles, quillaby::Sprite sprite);

    static Money CalculatePrice(std::string_view levelName, CoinType coinType, const std::vector<Puzzle*>& puzzles);
    /// The price of a stage in a level whose puzzles that pay in its coin number `puzzles`.
    static Money PriceIn(const quillaby::Level& level, CoinType coinType, std::size_t puzzles);
    double GetPriceInBronze() const;
};

/// Shared, because a purchase may wait to be shown while its building registers anew.
using UpgradePtr = std::shared_ptr<TempleUpgrade>;

}  // namespace quillaby
