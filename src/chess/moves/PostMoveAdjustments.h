#pragma once

#include <optional>
#include <string>

#include "chess/Square.h"

namespace ChessEngine {

/// What a move changed besides moving its own piece, for a view to follow. Exactly one field is set.
struct PostMoveAdjustments {
    /// Where the pawn taken en passant stood.
    std::optional<Square> SquareToClear{};
    /// The castling rook's move string, such as "Rh1f1".
    std::string MoveAnotherPiece{};
    /// The promotion square and the new piece's letter, such as "e8Q".
    std::string Promotion{};

    bool operator==(const PostMoveAdjustments&) const = default;
};

}  // namespace ChessEngine
