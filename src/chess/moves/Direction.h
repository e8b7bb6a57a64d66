#pragma once

#include <array>

namespace ChessEngine {

/// One step on the board. The compass is Black's for the files: east leads to file a and west to file h.
struct Direction {
    int deltaX = 0;
    int deltaY = 0;

    constexpr bool isNorth() const { return deltaY > 0; }
    constexpr bool isSouth() const { return deltaY < 0; }
    constexpr bool operator==(const Direction&) const = default;

    static constexpr std::array<Direction, 8> all();
};

inline constexpr Direction North{0, 1};
inline constexpr Direction South{0, -1};
inline constexpr Direction East{-1, 0};
inline constexpr Direction West{1, 0};
inline constexpr Direction NorthEast{-1, 1};
inline constexpr Direction NorthWest{1, 1};
inline constexpr Direction SouthEast{-1, -1};
inline constexpr Direction SouthWest{1, -1};

constexpr std::array<Direction, 8> Direction::all() {
    return {North, South, East, West, NorthEast, NorthWest, SouthEast, SouthWest};
}

}  // namespace ChessEngine
