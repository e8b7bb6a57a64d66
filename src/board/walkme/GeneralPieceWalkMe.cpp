/*
 * Puts target squares in order by giving each one a key of three numbers. The piece's letter picks
 * the key function, and the sort compares keys from left to right, so the first number forms the
 * groups and the others rank the squares inside them.
 */
#include "board/walkme/GeneralPieceWalkMe.h"

#include <algorithm>
#include <array>

#include "runtime/base/Text.h"

namespace quillaby {
namespace {

/// A square's place in an order: its group, and then two ranks within that.
using SortKey = std::array<int, 3>;
using SquareOrder = SortKey (*)(ChessEngine::Square from, ChessEngine::Square square);

// From d4 this gives b3, b5, c6, e6 with x below y, and then f5, f3, e2, c2 with the signs
// reversed: one clockwise round.
SortKey KnightSort(ChessEngine::Square /*from*/, ChessEngine::Square square) {
    return square.x < square.y ? SortKey{0, square.x, square.y} : SortKey{1, -square.x, -square.y};
}

/// The rising diagonal, and then the other.
SortKey BishopSort(ChessEngine::Square from, ChessEngine::Square square) {
    return {from.x - square.x == from.y - square.y ? 0 : 1, square.x, 0};
}

/// The file, and then the rank.
SortKey RookSort(ChessEngine::Square from, ChessEngine::Square square) {
    if (square.x == from.x) return {0, square.y, 0};
    return square.y == from.y ? SortKey{1, square.x, 0} : SortKey{2, 0, 0};
}

// Groups 0 and 1 are the rook's lines; both diagonals share group 2, split by the bishop's own
// group.
SortKey QueenSort(ChessEngine::Square from, ChessEngine::Square square) {
    if (square.x == from.x || square.y == from.y) return RookSort(from, square);
    const SortKey diagonal = BishopSort(from, square);
    return {2, diagonal[0], diagonal[1]};
}

SquareOrder OrderFor(const std::string& kind) {
    if (kind == "n") return KnightSort;
    if (kind == "b") return BishopSort;
    if (kind == "r") return RookSort;
    return kind == "q" || kind == "k" ? QueenSort : nullptr;
}

}  // namespace

void GeneralPieceWalkMe::Sort(ChessEngine::Square from, Squares& squares) const {
    const SquareOrder order = OrderFor(Text::Lower(pieceTag));
    // Any other letter, such as a pawn's, leaves the squares as they came.
    if (!order) return;
    std::stable_sort(squares.begin(), squares.end(),
                     [=](auto one, auto other) { return order(from, one) < order(from, other); });
}

}  // namespace quillaby
