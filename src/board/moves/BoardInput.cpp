/*
 * Brings drags and taps together in Select and Drop, so both obey the same checks. An accepted
 * drop goes to the manager as a move string, whereas in a board-setup puzzle the piece is placed
 * directly and the rules are told afterwards. selectedPiece_ links the first tap to the second.
 * Permission to drag is cached, so RefreshDragging has to run when the waiting state changes.
 */
#include "board/moves/BoardInput.h"

#include <algorithm>
#include <utility>

#include "app/Game.h"
#include "app/GameMode.h"
#include "board/BoardManager.h"
#include "board/moves/PiecePlacer.h"
#include "board/pieces/DragAndDrop.h"
#include "board/pieces/Piece.h"
#include "board/squares/Square.h"
#include "board/squares/SquareMouseListener.h"
#include "chess/pieces/IPiece.h"
#include "puzzles/Puzzle.h"
#include "puzzles/play/PuzzlePlayer.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

void BoardInput::SubscribeToPiece(Piece& piece) {
    auto& dragging = piece.Object().Get<DragAndDrop>();
    // Comes before the early return, because a piece used again keeps its handlers but may carry
    // an outdated Enabled flag.
    AllowDragging(piece);
    // The two subscriptions are made together, so a handler on one stands for both.
    if (dragging.PieceDropped.HasHandlers()) return;
    dragging.PieceDropped.Subscribe(*this, &BoardInput::OnPieceDropped);
    dragging.PieceSelected.Subscribe(*this, &BoardInput::OnPieceSelected);
}

void BoardInput::OnSquareSelected(const SquareSelectedEvent& e) {
    if (!manager_.IsWaitingForMove()) return;
    // A tap on an occupied square counts as a tap on its piece; an empty square matters only once
    // a piece is selected.
    if (e.Square->Piece) {
        Select(*e.Square->Piece);
    } else if (selectedPiece_) {
        Drop(*selectedPiece_, *e.Square);
    }
}

bool BoardInput::IsCanMove(const Piece& piece, const Square& toSquare) const {
    const auto targets = manager_.GetValidMoves(piece);
    return std::find(targets.begin(), targets.end(), toSquare.ToEngine()) != targets.end();
}

void BoardInput::RefreshDragging() {
    const bool allowed = manager_.IsWaitingForMove();
    // Stores the new permission and compares it with the old, so the pieces are visited only on a
    // change.
    if (std::exchange(draggingAllowed_, allowed) == allowed) return;
    for (SceneObject* piece : manager_.pieceManager->getActivePieces([](const Piece&) { return true; })) {
        AllowDragging(piece->Get<Piece>());
    }
}

// A tap lifts its piece over the others. It comes down again whether or not the tap counts, unless it is under way.
void BoardInput::OnPieceSelected(const PieceSelectedEvent& e) {
    Piece& piece = *e.Piece;
    if (!piece.Object().Get<DragAndDrop>().IsDragging() && !manager_.mover.IsCarrying(piece)) {
        manager_.placer.PutBack(piece);
    }
    if (manager_.IsWaitingForMove()) Select(piece);
}

void BoardInput::OnPieceDropped(const PieceDroppedEvent& e) {
    if (!manager_.IsWaitingForMove()) return manager_.placer.PutBack(*e.Piece);
    Drop(*e.Piece, manager_.squareManager->GetSquare(e.Position));
}

void BoardInput::Select(Piece& piece) {
    // With a piece selected, tapping one of the other colour is an attempt to capture it. Tapping
    // another of the same colour moves the selection instead.
    if (selectedPiece_ && selectedPiece_->Color() != piece.Color()) return Drop(*selectedPiece_, *piece.Square);
    if (!manager_.board.IsMyTurn(piece.Color())) return;
    selectedPiece_ = piece;
    if (!IsBoardSetup()) manager_.squareManager->highlight(manager_.GetValidMoves(piece));
}

// A refused drop keeps the selection, so a tap that wobbled into a drag has still picked its piece.
void BoardInput::Drop(Piece& piece, Square& target) {
    if (IsBoardSetup()) return Arrange(piece, target);
    if (!IsCanMove(piece, target)) return manager_.placer.PutBack(piece);
    // Cleared before the move begins, so nothing it sets off finds the old selection.
    selectedPiece_ = nullptr;
    manager_.squareManager->UnhighlightAll();
    // A piece written "P" going from e2 to e4 gives "Pe2e4".
    manager_.MakeMove(piece.ToString() + piece.Square->Name + target.Name, true, {});
}

void BoardInput::Arrange(Piece& piece, Square& target) {
    // Taken before PlacePiece, after which the piece may stand on another square.
    const Square& origin = *piece.Square;
    // A piece of the player's own colour on the target is no obstacle: the two swap places.
    if (!target.IsOnBoard() || target.IsSameAs(&origin) || IsSquareWithVilainPiece(target)) {
        return manager_.placer.PutBack(piece);
    }
    selectedPiece_ = nullptr;
    manager_.placer.PlacePiece(piece, target, PiecePlacer::SWAP, PiecePlacer::CENTER_PIECE);
    // A swap changes both squares, so the rules need to hear of each.
    TellRules(origin);
    TellRules(target);
    manager_.Reply("");
}

// A rebuilt board is drawn from the rules' position, which must therefore hold what the child has set up so far.
void BoardInput::TellRules(const Square& square) {
    // Removing first also covers a square that has just become empty.
    manager_.board.removePiece(square.X, square.Y);
    if (square.Piece) {
        manager_.board.setPiece(square.X, square.Y, ChessEngine::IPiece(square.Piece->ToString().front()));
    }
}

void BoardInput::AllowDragging(Piece& piece) {
    auto& dragging = piece.Object().Get<DragAndDrop>();
    dragging.Enabled = draggingAllowed_ && IsTouchable(piece);
    // A piece caught in mid-drag returns to its square instead of staying where the pointer left
    // it.
    if (!dragging.Enabled && dragging.IsDragging()) manager_.placer.PutBack(piece);
}

bool BoardInput::IsTouchable(const Piece& piece) const {
    return !manager_.isPreventTouchingEnemyPieces || piece.Color() == manager_.PlayerColor;
}

bool BoardInput::IsBoardSetup() const {
    const PuzzlePlayer* player = manager_.GetPuzzlePlayer();
    return Game::Instance().GameMode == GameMode::Solve && player &&
           player->GetPuzzle().PuzzleType() == PuzzleType::BoardSetup;
}

bool BoardInput::IsSquareWithVilainPiece(const Square& square) const {
    return square.Piece && square.Piece->Color() != manager_.PlayerColor;
}

}  // namespace quillaby
