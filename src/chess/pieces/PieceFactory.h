#pragma once

#include <optional>
#include <string_view>

#include "chess/pieces/IPiece.h"

namespace ChessEngine::PieceFactory {

/// The piece of a FEN letter, or the placeholder for "." and "1". Any other name is reported on the console.
std::optional<IPiece> getPiece(std::string_view name);

/// The same where a placeholder will not do, as for a promotion.
std::optional<IPiece> GetRealPiece(std::string_view name);

}  // namespace ChessEngine::PieceFactory
