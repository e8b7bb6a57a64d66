#pragma once

#include <string>

namespace ChessEngine {

/// A move with the score of the position it leads to, positive when White is ahead.
struct BestMove {
    std::string Move;
    int Value = 0;

    std::string ToString() const { return std::to_string(Value) + " (" + Move + ")"; }
};

}  // namespace ChessEngine
