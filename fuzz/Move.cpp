// Moves of any text, played one after the other from a position with every kind of special move at hand.
#include <cstdlib>
#include <stdexcept>

#include "Harness.h"
#include "chess/Board.h"
#include "chess/moves/EnPassant.h"
#include "runtime/base/Text.h"

namespace {

/// Castling both ways, en passant on d6 and a promotion on b8 are all possible.
constexpr std::string_view POSITION = "r3k2r/1P6/8/3pP3/8/8/8/R3K2R w KQkq d6 0 1";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ChessEngine;
    Board board(POSITION);
    for (const std::string& move : quillaby::Text::Split(quillaby::fuzz::TextOf(data, size), ' ')) {
        const Square from = MoveString::From(move);
        const Square to = MoveString::To(move);
        (void)board.IsCapture(move);
        if (from.IsOnBoard() && to.IsOnBoard()) (void)EnPassant::Victim(board, from, to);
        board.move(move);
    }
    try {
        (void)Fen::Read(board.GetFen());
    } catch (const std::invalid_argument&) {
        std::abort();  // The rules made a position that cannot be written down.
    }
    return 0;
}
