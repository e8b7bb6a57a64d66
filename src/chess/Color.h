#pragma once

namespace ChessEngine {

/// `None` is the colour of the placeholder on an empty square.
enum class Color { White = 0, Black = 1, None = 2 };

constexpr Color Opposite(Color color) {
    if (color == Color::None) return color;
    return color == Color::White ? Color::Black : Color::White;
}

}  // namespace ChessEngine
