/*
 * Stores the board as letters, with sets of squares by colour and for kings beside them. Put is
 * the one place that changes them, which keeps them in agreement.
 */
#include "chess/Placement.h"

namespace ChessEngine {
namespace {

/// The squares a queen's or a knight's move away on an empty board: no attack can come from anywhere else.
constexpr SquareSet SquaresInSightOf(Square target) {
    SquareSet sight;
    for (const Square source : SquareSet::All()) {
        const int dx = source.x - target.x;
        const int dy = source.y - target.y;
        // The sum 5 arises only from steps of 1 and 2, a knight's move.
        if (dx == 0 || dy == 0 || dx * dx == dy * dy || dx * dx + dy * dy == 5) sight.Add(source);
    }
    return sight;
}

constexpr auto IN_SIGHT = [] {
    std::array<std::array<SquareSet, 8>, 8> table{};
    for (const Square target : SquareSet::All()) table[target.x][target.y] = SquaresInSightOf(target);
    return table;
}();

}  // namespace

// Matches the initial sets, in which all squares belong to Color::None.
Placement::Placement() {
    for (auto& file : letters_) file.fill(IPiece::NONE);
}

std::optional<Square> Placement::FindKing(Color color) const {
    const SquareSet kings = kings_ & SquaresOf(color);
    if (kings.IsEmpty()) return std::nullopt;
    return *kings.begin();
}

SquareSet Placement::AttackersOf(Square target, Color side) const {
    SquareSet attackers;
    // The table ignores pieces in between, so it only narrows the candidates; CanAttackSquare
    // decides.
    for (const Square source : SquaresOf(side) & IN_SIGHT[target.x][target.y]) {
        if (At(source).CanAttackSquare(target, *this)) attackers.Add(source);
    }
    return attackers;
}

void Placement::Put(Square square, char letter) {
    const IPiece piece(letter, square);
    // The old colour is read from letters_, so this must precede the overwriting below, or a
    // captured piece would stay in its side's set.
    squares_[static_cast<int>(At(square).color)].Remove(square);
    squares_[static_cast<int>(piece.color)].Add(square);
    kings_.Remove(square);
    if (piece.Is(King)) kings_.Add(square);
    letters_[square.x][square.y] = letter;
}

}  // namespace ChessEngine
