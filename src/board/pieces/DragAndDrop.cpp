/*
 * Tells a tap from a drag by whether the pointer leaves the pixel where the press began. A press
 * only notes that pixel, OnUpdate turns it into a drag, and the release reports a tap or a drop.
 * Both gestures lift the piece through Select, and nothing here lowers it, so that falls to the
 * listeners.
 */
#include "board/pieces/DragAndDrop.h"

#include "board/pieces/Animation.h"
#include "board/squares/SquareMouseListener.h"
#include "runtime/animation/Animator.h"
#include "runtime/input/Input.h"
#include "runtime/render/SpriteRenderer.h"

namespace quillaby {

void DragAndDrop::Lift(SceneObject& piece) {
    piece.order = LIFTED_ORDER;
    piece.localDepth = LIFTED_DEPTH;
}

void DragAndDrop::OnPress() {
    if (SquareMouseListener::isKeyPressed()) {
        if (auto* square = SquareBelow()) square->StartArrow();
    } else if (!mouseEnterPosition_) {
        mouseEnterPosition_ = Input::Instance().PointerPixel();
        isDragging_ = false;
    } else if (Enabled) {
        StartDrag();  // the last release went to an arrow, so the piece is still in hand
    }
}

void DragAndDrop::OnRelease() {
    if (SquareMouseListener::isKeyPressed()) {
        if (auto* square = SquareBelow()) square->EndArrow();
        // Returns with the press still noted, so a drag goes on after the arrow, and the next
        // press takes the branch that resumes it.
        return;
    }
    mouseEnterPosition_.reset();
    if (!isDragging_) {
        Select();
    } else if (Enabled) {
        Drop();
    }
}

void DragAndDrop::OnUpdate() {
    if (!mouseEnterPosition_ || !Enabled) return;
    // One pixel is enough to begin a drag. BeginDragging is raised before the PieceSelected that
    // StartDrag sends.
    if (!isDragging_ && Input::Instance().PointerPixel() != *mouseEnterPosition_) {
        CursorManager::Instance().SetDnD();
        BeginDragging.Raise();
        StartDrag();
    }
    if (isDragging_) Object().SetPosition(Input::Instance().Pointer());
}

// A piece that is hidden under the pointer never gets its release.
void DragAndDrop::OnDisable() {
    mouseEnterPosition_.reset();
    isDragging_ = false;
    ShowDragging(false);
}

void DragAndDrop::StartDrag() {
    isDragging_ = true;
    // Saved before ShowDragging lets Animation change the picture, so that Drop can restore it.
    origSprite_ = Object().Get<SpriteRenderer>().sprite;
    Select();
    ShowDragging(true);
}

void DragAndDrop::Drop() {
    // Cleared first, so that listeners to both events below see IsDragging() as false.
    // PieceDropped goes last, when the cursor and the picture are back to normal and a listener is
    // free to move the piece.
    isDragging_ = false;
    EndDragging.Raise();
    CursorManager::Instance().SetDefault();
    ShowDragging(false);
    Object().Picture(origSprite_);
    PieceDropped.Raise({Object().Find<Piece>(), Input::Instance().Pointer()});
}

void DragAndDrop::Select() {
    Lift(Object());
    PieceSelected.Raise({Object().Find<Piece>(), Input::Instance().Pointer()});
}

void DragAndDrop::ShowDragging(bool dragging) {
    if (auto* facing = Object().Find<Animation>()) facing->isMoving = dragging;
    if (auto* animator = Object().Find<Animator>()) animator->SetBool("isDragging", dragging);
}

SquareMouseListener* DragAndDrop::SquareBelow() const {
    const auto* piece = Object().Find<Piece>();
    // This is the square that the piece holds, not the one under the pointer: during a drag it is
    // still the square of origin. A piece off the board has none, and then no arrow is drawn.
    if (!piece || !piece->Square || !piece->Square->SceneObject) return nullptr;
    return piece->Square->SceneObject->Find<SquareMouseListener>();
}

}  // namespace quillaby
