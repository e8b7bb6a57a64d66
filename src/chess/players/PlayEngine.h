#pragma once

#include <string>
#include <string_view>

#include "chess/Board.h"

namespace ChessEngine {

/// A computer opponent.
class PlayEngine {
public:
    static constexpr std::string_view RESIGN = "Resign";
    static constexpr std::string_view STALEMATE = "Stalemate";

    virtual ~PlayEngine() = default;

    /// A move string without a promotion letter, or `RESIGN` or `STALEMATE` when there is no move to make.
    virtual std::string Play(const Board& board) = 0;
    virtual void Stop() = 0;
};

}  // namespace ChessEngine
