/*
 * Makes pieces from one-letter names and gives none for names it does not know.
 */
#include "chess/pieces/PieceFactory.h"

#include <iostream>

namespace ChessEngine::PieceFactory {

std::optional<IPiece> getPiece(std::string_view name) {
    if (name == "." || name == "1") return IPiece();
    return GetRealPiece(name);
}

std::optional<IPiece> GetRealPiece(std::string_view name) {
    constexpr std::string_view LETTERS = "KQRBNPkqrbnp";
    // The size test is needed because find also matches an empty name and runs such as "KQ".
    if (name.size() == 1 && LETTERS.find(name) != std::string_view::npos) return IPiece(name[0]);
    std::cout << "the name: " << name << " is not implemented\n";
    return std::nullopt;
}

}  // namespace ChessEngine::PieceFactory
