#pragma once

#include <string>
#include <string_view>

#include "chess/Square.h"

/// A move as text: the piece's FEN letter, its two squares and, for a promotion, the new piece's letter.
/// "Pe2e4", "nb8c6", "Pe7e8Q".
namespace ChessEngine::MoveString {

/// The length without a promotion letter.
inline constexpr std::size_t LENGTH = 5;

inline std::string Of(char letter, Square from, Square to) {
    return {letter, static_cast<char>('a' + from.x), static_cast<char>('1' + from.y), static_cast<char>('a' + to.x),
            static_cast<char>('1' + to.y)};
}

/// A text that is too short for a move has its squares off the board.
constexpr Square From(std::string_view move) {
    return Square(move.size() < LENGTH ? "" : move.substr(1));
}
constexpr Square To(std::string_view move) {
    return Square(move.size() < LENGTH ? "" : move.substr(3));
}

/// Whether a pawn reaches the first or the last rank, with or without a promotion letter.
constexpr bool ReachesLastRank(std::string_view move) {
    const Square to = To(move);
    return to.IsOnBoard() && (move[0] == 'P' || move[0] == 'p') && (to.y == 0 || to.y == 7);
}

}  // namespace ChessEngine::MoveString
