#pragma once

#include <array>
#include <optional>

#include "chess/SquareSet.h"
#include "chess/pieces/IPiece.h"

namespace ChessEngine {

/// Where the pieces stand. It is plain bytes, because every candidate move is tried on a copy of it.
/// All squares given to it must lie on the board.
class Placement {
public:
    Placement();

    IPiece At(Square square) const { return IPiece(letters_[square.x][square.y], square); }
    bool IsOccupied(Square square) const { return !At(square).IsNone(); }

    /// The squares of a side's pieces; for `Color::None`, the empty ones.
    SquareSet SquaresOf(Color color) const { return squares_[static_cast<int>(color)]; }

    /// The side's first king in scanning order. Many lessons have none.
    std::optional<Square> FindKing(Color color) const;

    /// The squares from which a side's pieces attack the target, whatever stands on it.
    SquareSet AttackersOf(Square target, Color side) const;

    void Put(Square square, char letter);
    void Clear(Square square) { Put(square, IPiece::NONE); }

private:
    std::array<std::array<char, 8>, 8> letters_;
    std::array<SquareSet, 3> squares_{SquareSet(), SquareSet(), SquareSet::All()};
    SquareSet kings_;
};

}  // namespace ChessEngine
