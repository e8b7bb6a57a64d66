/*
 * Runs one sliding case of captured pieces. A release toggles the animator's "isOpen" switch, and
 * the events of the animation then change the button's arrows and raise OpenChanged. Pieces reach
 * a shelf by their kind, through a map that OnCreate fills from the child objects, so OnCreate has
 * to run before anything is added or flipped.
 */
#include "board/captures/PieceCase.h"

#include "board/captures/CaseButton.h"
#include "board/captures/PieceInCase.h"
#include "board/pieces/Piece.h"
#include "board/pieces/PieceManager.h"
#include "runtime/animation/Animator.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/scene/World.h"
#include "ui/CursorManager.h"

namespace quillaby {

namespace {

Vec2 ScaleInCase() {
    const auto* pieceSet = World::Instance().Find<PieceManager>();
    if (!pieceSet) return {1, 1};
    return pieceSet->PieceInCaseScale.Enabled ? pieceSet->PieceInCaseScale.scale : pieceSet->scale;
}

}  // namespace

void PieceCase::SetState(bool open) {
    isOpen_ = open;
    Object().Get<Animator>().SetBool("isOpen", open);
}

// A kind without a shelf, such as a king, is passed over silently.
void PieceCase::AddPiece(const Piece& piece) {
    if (const auto shelf = pieces_.find(piece.Kind()); shelf != pieces_.end()) shelf->second->Display(piece);
}

void PieceCase::Clear() {
    for (const auto& [kind, shelf] : pieces_) shelf->Clear();
}

void PieceCase::UpdatePieces(PieceManager& pieceSet) {
    for (const auto& [kind, shelf] : pieces_) shelf->UpdatePiece(pieceSet);
}

// Call it on one of the two cases only: each shelf exchange changes both sides, so a second call
// from the other case would undo it. Both need the same kinds, because `at` throws on a missing
// one.
void PieceCase::Flip(bool isFlipped, PieceCase& other) {
    const Vec2 scale = ScaleInCase();
    for (const auto& [kind, shelf] : pieces_) shelf->Flip(*other.pieces_.at(kind), scale);
    ChangeSprites(isFlipped);
    other.ChangeSprites(isFlipped);
}

void PieceCase::OnOpenBegin() {
    if (auto* button = Object().FindInChildren<CaseButton>()) button->ShowOpen();
    OpenChanged.Raise(true);
}

void PieceCase::OnCloseBegin() {
    if (auto* button = Object().FindInChildren<CaseButton>()) button->ShowClose();
}

void PieceCase::OnCloseEnd() {
    HideArrows();
    OpenChanged.Raise(false);
}

void PieceCase::HideArrows() {
    if (auto* button = Object().FindInChildren<CaseButton>()) button->HideAll();
}

void PieceCase::OnCreate() {
    // Read before a flip can replace the picture, since ChangeSprites(false) returns to this one.
    origCase_ = Object().Get<SpriteRenderer>().sprite;
    for (const auto& [kind, name] : SHELVES) pieces_[kind] = Object().GetChild(name).Get<PieceInCase>();
}

void PieceCase::OnEnter() {
    CursorManager::Instance().SetSelect();
    ShowSelect();
}

void PieceCase::OnExit() {
    CursorManager::Instance().SetDefault();
    HideSelect();
}

}  // namespace quillaby
