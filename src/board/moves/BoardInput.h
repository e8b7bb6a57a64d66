#pragma once

#include "runtime/base/Ref.h"

namespace quillaby {

class BoardManager;
class Piece;
class Square;
struct PieceDroppedEvent;
struct PieceSelectedEvent;
struct SquareSelectedEvent;

/// Turns drags, and pairs of taps, into moves. While the board is not waiting for a move it refuses both.
class BoardInput : public Tracked {
public:
    explicit BoardInput(BoardManager& manager) : manager_(manager) {}

    /// A pooled piece that is used again is still heard only once.
    void SubscribeToPiece(Piece& piece);
    void OnSquareSelected(const SquareSelectedEvent& e);

    /// The piece that waits for the tap on its target, if any.
    Ref<Piece> SelectedPiece() const { return selectedPiece_; }
    bool IsCanMove(const Piece& piece, const Square& toSquare) const;

    /// Lets the child's pieces be dragged exactly while the board is waiting for a move.
    void RefreshDragging();

private:
    void OnPieceSelected(const PieceSelectedEvent& e);
    void OnPieceDropped(const PieceDroppedEvent& e);

    void Select(Piece& piece);
    void Drop(Piece& piece, Square& target);
    /// The drop of a board-setup puzzle, in which a piece may go anywhere.
    void Arrange(Piece& piece, Square& target);
    void TellRules(const Square& square);

    void AllowDragging(Piece& piece);
    bool IsTouchable(const Piece& piece) const;
    bool IsBoardSetup() const;
    bool IsSquareWithVilainPiece(const Square& square) const;

    BoardManager& manager_;
    Ref<Piece> selectedPiece_;
    bool draggingAllowed_ = false;
};

}  // namespace quillaby
