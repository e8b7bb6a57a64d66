/*
 * Turns drawn pieces and FEN texts into forms that can be compared or read square by square.
 */
#include "puzzles/play/FenGenerator.h"

#include "chess/Fen.h"
#include "puzzles/play/PuzzleBoard.h"
#include "runtime/base/Text.h"

namespace quillaby::FenGenerator {

std::string GenerateFEN(const PuzzleBoard& boardManager) {
    ChessEngine::Placement drawn;
    for (const auto square : ChessEngine::SquareSet::All())
        drawn.Put(square, boardManager.DrawnPiece(square.x, square.y));
    return ChessEngine::Fen::WritePlacement(drawn);
}

std::string Normalize(std::string_view fen) {
    // Without a space `find` gives `npos`, and the whole text is kept.
    return std::string(fen.substr(0, fen.find(' ')));
}

Grid GetAsArr(std::string_view fen) {
    const auto lines = Text::Split(Normalize(fen), '/');
    Grid grid{};
    for (int rank = 0; rank < 8; ++rank) {
        const std::string line = ParseLine(lines.at(7 - rank));
        for (int file = 0; file < 8; ++file) grid[file][rank] = line.at(file);
    }
    return grid;
}

std::string ParseLine(std::string_view line) {
    constexpr char START = '0';
    constexpr char END = '8';
    std::string squares;
    for (const char character : line) {
        // A digit becomes that many empty squares: "r3k2r" turns into "r...k..r". A 0 adds
        // nothing, and a 9 is copied like a letter.
        if (character >= START && character <= END) {
            squares.append(character - START, ChessEngine::IPiece::NONE);
        } else {
            squares += character;
        }
    }
    return squares;
}

}  // namespace quillaby::FenGenerator
