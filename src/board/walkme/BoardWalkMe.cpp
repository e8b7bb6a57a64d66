/*
 * Each move must start on a square that holds a piece by then, since the lookup is dereferenced
 * directly; the inherited movesPlayed_ stays untouched throughout.
 */
#include "board/walkme/BoardWalkMe.h"

#include "board/BoardManager.h"
#include "board/pieces/Piece.h"
#include "chess/moves/MoveString.h"

namespace quillaby {

Routine BoardWalkMe::ShowPossibleMoves() {
    for (const std::string& move : moves) {
        Piece& piece = *Board().GetPiece(ChessEngine::MoveString::From(move).name());
        Board().MovePiece(piece, Board().GetSquare(ChessEngine::MoveString::To(move).name()), {});
        co_await Seconds{GLIDE_INTERVAL};
    }
    ShowReplayBtns();
}

}  // namespace quillaby
