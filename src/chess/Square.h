#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ChessEngine {

namespace BoardHelper {
constexpr bool IsOnBoard(int x, int y) {
    return x >= 0 && x < 8 && y >= 0 && y < 8;
}
}  // namespace BoardHelper

/// A place on or off the board: file `x` and rank `y`, both counted from 0 at a1.
struct Square {
    int x = 0;
    int y = 0;

    constexpr Square() = default;
    constexpr Square(int file, int rank) : x(file), y(rank) {}

    /// Reads the first two characters; a shorter text gives a square off the board.
    constexpr explicit Square(std::string_view text)
        : x(text.size() < 2 ? -1 : text[0] - 'a'), y(text.size() < 2 ? -1 : text[1] - '1') {}

    constexpr bool IsOnBoard() const { return BoardHelper::IsOnBoard(x, y); }
    constexpr bool isSameAs(std::optional<Square> other) const { return other == *this; }
    constexpr bool operator==(const Square&) const = default;

    std::string name() const { return {static_cast<char>('a' + x), static_cast<char>('1' + y)}; }
    std::string ToString() const { return name(); }
};

/// Look-ups that find only the 64 squares of the board.
namespace Squares {

constexpr std::optional<Square> get(int x, int y) {
    if (!BoardHelper::IsOnBoard(x, y)) return std::nullopt;
    return Square(x, y);
}

constexpr std::optional<Square> get(std::string_view name) {
    if (name.size() != 2) return std::nullopt;
    const Square square(name);
    return get(square.x, square.y);
}

}  // namespace Squares
}  // namespace ChessEngine
