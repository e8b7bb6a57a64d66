/*
 * Takes a move from its string to the end of the turn. The piece travels on the screen first; only
 * after it lands, and after any choice of promotion, does Complete tell the rules, apply their
 * adjustments and announce the move. While the palette is open, promotion_ holds the waiting
 * request.
 */
#include "board/moves/MoveMaker.h"

#include <utility>

#include "board/BoardManager.h"
#include "board/moves/PiecePlacer.h"
#include "board/pieces/Piece.h"
#include "board/pieces/PieceSelection.h"
#include "board/squares/Square.h"
#include "chess/moves/MoveString.h"
#include "chess/pieces/IPiece.h"
#include "runtime/base/Log.h"
#include "runtime/base/Ref.h"
#include "ui/sound/Sound.h"
#include "ui/sound/SoundManager.h"

namespace quillaby {

namespace MoveString = ChessEngine::MoveString;

void MoveMaker::MakeMove(std::string_view move, bool reply, Action completion) {
    const Ref<Piece> piece = manager_.GetPiece(MoveString::From(move).name());
    Square& to = manager_.GetSquare(MoveString::To(move).name());
    // A refused move is only logged; its completion does not run.
    if (!piece || !to.IsOnBoard()) return Log::Error("The move \"{}\" cannot be played on this board", move);

    // The letter comes from the piece on the board, the rest from the given string. The request
    // owns its text, because the view may be gone by the time the piece lands.
    const Request request{piece->ToString() + std::string(move.substr(1)), reply, std::move(completion)};
    manager_.mover.MovePiece(*piece, to, [this, request] { OnLanded(request); });
}

void MoveMaker::MoveRegister(std::string_view move) {
    manager_.board.move(move);
}

void MoveMaker::DoPostMove() {
    const auto pma = manager_.board.PostMoveAdjustments();
    if (!pma) return;
    // At most one adjustment is carried out per move, with promotion as the remaining case.
    if (pma->SquareToClear) {
        manager_.mover.ClearSquare(manager_.GetSquare(pma->SquareToClear->name()), true, {});
    } else if (!pma->MoveAnotherPiece.empty()) {
        MoveCastlingRook(pma->MoveAnotherPiece);
    } else {
        Promote(pma->Promotion);
    }
}

// The rules have not yet heard of a waiting promotion, so the pawn is looked up on its starting
// square, set on the last rank without a flight, and the palette is shown again.
void MoveMaker::ResumePromotion() {
    if (!promotion_) return;
    Square& to = manager_.GetSquare(MoveString::To(promotion_->move).name());
    manager_.mover.ClearSquare(to, false, {});
    manager_.placer.PlacePiece(*manager_.GetPiece(MoveString::From(promotion_->move).name()), to,
                               PiecePlacer::DONT_SWAP, PiecePlacer::CENTER_PIECE);
    ShowPromotion();
}

void MoveMaker::OnLanded(Request request) {
    manager_.squareManager->UnhighlightAll();
    // A move longer than the plain length already names its new piece, so nobody is asked.
    if (request.move.size() > MoveString::LENGTH || !MoveString::ReachesLastRank(request.move)) {
        return Complete(request);
    }
    promotion_ = std::move(request);
    ShowPromotion();
}

void MoveMaker::ShowPromotion() {
    const auto color = ChessEngine::IPiece(promotion_->move.front()).color;
    manager_.pieceManager->ShowPromotionPalette(color, [this](const PieceChosenEvent& choice) {
        // Emptied before Complete, so that a ResumePromotion during the move finds nothing
        // waiting.
        Request request = *std::exchange(promotion_, std::nullopt);
        // "Pe7e8" with the tag "Q" becomes "Pe7e8Q".
        request.move += choice.Tag;
        Complete(request);
    });
}

void MoveMaker::Complete(const Request& request) {
    // The rules must know the move before DoPostMove asks them what else it changes.
    MoveRegister(request.move);
    DoPostMove();
    OnMovePlayed(request.move, request.reply);
    if (request.completion) request.completion();
}

void MoveMaker::OnMovePlayed(const std::string& move, bool reply) {
    manager_.MovePlayed.Raise(move);
    // The reply waits until ShowThreats calls back, so the move is captured by copy.
    manager_.ShowThreats([this, move, reply] {
        if (reply) manager_.Reply(move);
    });
}

void MoveMaker::MoveCastlingRook(std::string_view move) {
    const Ref<Piece> rook = manager_.GetPiece(MoveString::From(move).name());
    if (!rook) return Log::Error("A post move piece is null, shouldn't happen");
    // Goes straight to the mover, past OnLanded, so the rook's trip is not registered as a move of
    // its own.
    manager_.mover.MovePiece(*rook, manager_.GetSquare(MoveString::To(move).name()), {});
}

void MoveMaker::Promote(std::string_view squareAndTag) {
    // The first two characters are the square and the rest is the tag: "e8Q" clears e8 and puts
    // "Q" there.
    Square& square = manager_.GetSquare(squareAndTag.substr(0, 2));
    manager_.mover.ClearSquare(square, false, {});
    SoundManager::Play(Sound::Promotion);
    manager_.placer.PlacePiece(squareAndTag.substr(2), square.X, square.Y);
}

}  // namespace quillaby
