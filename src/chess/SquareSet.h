#pragma once

#include <bit>
#include <cstdint>

#include "chess/Square.h"

namespace ChessEngine {

/// A set of squares in one machine word. It enumerates in scanning order: a1, a2 ... a8, b1 ... h8.
class SquareSet {
public:
    constexpr SquareSet() = default;

    static constexpr SquareSet All() { return SquareSet(~std::uint64_t{0}); }

    constexpr void Add(Square square) { bits_ |= Bit(square); }
    constexpr void Remove(Square square) { bits_ &= ~Bit(square); }
    constexpr bool IsEmpty() const { return bits_ == 0; }
    constexpr SquareSet operator&(SquareSet other) const { return SquareSet(bits_ & other.bits_); }
    constexpr bool operator==(const SquareSet&) const = default;

    /// A set is its own iterator: it stands on its first square, and stepping drops that square.
    constexpr SquareSet begin() const { return *this; }
    constexpr SquareSet end() const { return {}; }
    constexpr void operator++() { bits_ &= bits_ - 1; }
    constexpr Square operator*() const {
        const int index = std::countr_zero(bits_);
        return {index / 8, index % 8};
    }

private:
    constexpr explicit SquareSet(std::uint64_t bits) : bits_(bits) {}
    static constexpr std::uint64_t Bit(Square square) { return std::uint64_t{1} << (square.x * 8 + square.y); }

    std::uint64_t bits_ = 0;
};

}  // namespace ChessEngine
