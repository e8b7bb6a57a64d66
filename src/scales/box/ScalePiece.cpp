/*
 * Carries a balance piece between its box, the hand and a fall. A drag leaves the compartment to a
 * successor, raises the piece and stops it; letting go turns gravity on, and the per-frame check
 * sends a piece that sank too low back to its box, or destroys it if it has none. The sorting and
 * position read at creation are what a reset restores.
 */
#include "scales/box/ScalePiece.h"

#include "board/pieces/DragAndDrop.h"
#include "runtime/physics/Body.h"
#include "scales/box/ScalePieceManager.h"
#include "scales/box/ScalesBoxCase.h"
#include "ui/tween/GeneralMovementScript.h"

namespace quillaby {

bool ScalePiece::IsInsideBox() const {
    return boxCase && Object().Parent() == &boxCase->Object() && Object().IsActiveInScene();
}

void ScalePiece::CopySelfIfPossible() {
    if (IsInsideBox()) boxCase->CopyPiece(*this);
}

void ScalePiece::Halt() {
    destination = nullptr;
    GeneralMovementScript::Of(Object()).Cancel();
    auto& body = Object().Get<Body>();
    body.gravityScale = 0;
    body.velocity = {};
}

void ScalePiece::Fall() {
    Halt();
    Object().Get<Body>().gravityScale = 1;
}

void ScalePiece::Reset() {
    Halt();
    Object().InLayer(originalSorting_.layer, originalSorting_.order).localDepth = originalSorting_.depth;
    if (!boxCase) return;

    // The stored position is local to the case, so the parent has to be set back before it is
    // applied.
    Object().SetParent(&boxCase->Object());
    Object().At(originalPosition_);
}

void ScalePiece::OnCreate() {
    originalSorting_ = Object().EffectiveSorting();
    originalPosition_ = Object().localPosition;
    if (Object().Parent()) boxCase = Object().Parent()->Find<ScalesBoxCase>();

    // It is let go before a pan hears of the drop, and that pan then halts it.
    auto& drag = Object().Get<DragAndDrop>();
    drag.PieceSelected.Subscribe(*this, &ScalePiece::OnSelected);
    drag.EndDragging.Subscribe(*this, &ScalePiece::Fall);
}

void ScalePiece::OnUpdate() {
    if (Object().Position().y >= LOWEST_Y) return;

    if (boxCase) {
        boxCase->ReturnPiece(Object());
    } else {
        Object().Destroy();
    }
}

// One event serves for a tap and for the start of a drag; a tap outside the box selects nothing.
void ScalePiece::OnSelected() {
    if (Object().Get<DragAndDrop>().IsDragging()) {
        OnBeginDragging();
    } else if (IsInsideBox()) {
        ScalePieceManager::Instance().SetSelected(this);
    }
}

void ScalePiece::OnBeginDragging() {
    CopySelfIfPossible();
    SetLayerDuringDrag();
    Halt();
}

}  // namespace quillaby
