/*
 * Draws the position held by the rules onto the current square and piece layers, and answers
 * queries about what is drawn. Each theme change hands over a new layer, and its handler ties that
 * layer's clearing to the mover. Rebuild empties both layers, fills them from the rules' board and
 * raises BoardReady last, when squares, pieces, arrows and cases are all in place.
 */
#include <string_view>
#include <vector>

#include "board/BoardManager.h"
#include "board/captures/CapturePieceController.h"
#include "board/decorations/HintPointScript.h"
#include "board/moves/BoardInput.h"
#include "board/pieces/Piece.h"
#include "chess/Color.h"
#include "chess/Square.h"
#include "chess/pieces/IPiece.h"
#include "puzzles/solution/ArrowDef.h"
#include "runtime/base/Color.h"
#include "runtime/scene/World.h"
#include "ui/themes/AbstractThemeManager.h"

namespace quillaby {

// A theme manager destroys its layer before it announces the next, so a move is completed on the layer's own notice.
void BoardManager::OnPieceManagerChanged(const ThemeChangedEvent& e) {
    pieceManager = e.SceneObject->Get<PieceManager>();
    // The notice belongs to the layer, so each new layer needs its own subscription.
    pieceManager->Clearing.Subscribe(*this, [this] { mover.Hurry(); });
}

void BoardManager::OnSquareManagerChanged(const ThemeChangedEvent& e) {
    squareManager = e.SceneObject->Get<SquareManager>();
    squareManager->Clearing.Subscribe(*this, [this] { mover.Hurry(); });
}

void BoardManager::Rebuild() {
    pieceManager->Clear();
    // The arrows live in the square layer, so they are copied before it is cleared and drawn again
    // once the new squares stand.
    const std::vector<ArrowDef> arrows = squareManager->ArrowManager.CloneArrows();
    squareManager->Clear();

    BuildBoard();
    for (const ArrowDef& arrow : arrows) ShowArrow(arrow.From, arrow.To, arrow.Color);
    moves.ResumePromotion();
    CapturePieceController::UpdateCases(*pieceManager);
    BoardReady.Raise();
}

void BoardManager::BuildBoard() {
    squareManager->Build();
    squareManager->Subscribe(input, &BoardInput::OnSquareSelected);
    for (const ChessEngine::IPiece& piece : board.getPieces()) {
        // The rules' list also holds entries for no piece, which must not reach the placer.
        if (!piece.IsNone()) placer.PlacePiece(piece.ToString(), piece.square.x, piece.square.y);
    }
    // The checkbox is optional, so a scene may leave it unset.
    if (lookAtKing && lookAtKing->IsSelected) placer.LookAtKing();
}

std::vector<SceneObject*> BoardManager::GetActivePieces(ChessEngine::Color color) const {
    return pieceManager->getActivePieces(
        [color](const Piece& piece) { return piece.Square && piece.Color() == color; });
}

std::vector<ChessEngine::Square> BoardManager::GetValidMoves(const Piece& piece) const {
    if (!piece.Square) return {};
    // The rules are asked about whatever they hold on this square; the drawn piece supplies only
    // the place.
    return board.getPiece(piece.Square->ToEngine()).getValidMoves(board);
}

char BoardManager::DrawnPiece(int x, int y) const {
    const Ref<Piece> piece = squareManager->GetSquare(x, y).Piece;
    return piece ? piece->ToString().front() : ChessEngine::IPiece::NONE;
}

void BoardManager::ShowArrow(std::string_view from, std::string_view to, Color color) {
    squareManager->ShowArrow(from, to, color);
}

void BoardManager::ClearArrows() {
    // A call may come before any square layer has been announced, and then there is nothing to
    // clear.
    if (squareManager) squareManager->ClearArrows();
}

void BoardManager::TogglePointer(std::string_view square) {
    const Ref<Piece> piece = GetPiece(square);
    if (!piece) return;
    // The marker itself is the state: if the piece already carries one, this call removes it and
    // ends there. As a child of the piece, a marker goes wherever the piece goes.
    if (const auto* marker = piece->Object().FindInChildren<HintPointScript>()) return marker->Object().Destroy();
    World::Instance().Instantiate(HintPointScript::TEMPLATE, &piece->Object());
}

}  // namespace quillaby
