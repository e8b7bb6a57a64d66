// A position typed by an author, or sent in a puzzle, is read, written and read again to the same text.
#include <cstdlib>
#include <stdexcept>

#include "Harness.h"
#include "chess/Board.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ChessEngine;
    std::string written;
    try {
        written = Fen::Read(quillaby::fuzz::TextOf(data, size)).Write();
    } catch (const std::invalid_argument&) {
        return 0;
    }
    if (Fen::Read(written).Write() != written) std::abort();
    const Board board(written);
    for (const Color side : {Color::White, Color::Black}) {
        for (const std::string& move : board.getAllValidMoves(side)) {
            Board after = board.Clone();
            after.move(move);
            (void)after.IsCheckMate();
        }
    }
    return 0;
}
