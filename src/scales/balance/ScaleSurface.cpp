/*
 * Keeps track of which piece stands in which slot of a pan and announces each change of weight.
 * Pieces arrive through the trigger, a release over the pan or a flight after a tap, and all of
 * these end in OnPieceDropped, which places the piece and then raises the event. A pick-up runs
 * the other way through OnPiecePickedUp. The slots are the source of the total, so they must be up
 * to date before WeightChanged is raised.
 */
#include "scales/balance/ScaleSurface.h"

#include <algorithm>

#include "runtime/input/Collider.h"
#include "runtime/input/Input.h"
#include "scales/box/ScalePiece.h"
#include "scales/box/ScalePieceManager.h"
#include "ui/tween/GeneralMovementScript.h"

namespace quillaby {
namespace {

/// The position within the parent, since a slot moves while its piece is still on the way.
class SlotTransform final : public BaseTransformer {
public:
    SlotTransform(SceneObject& piece, float animationTime, Vec2 target) : piece_(piece) {
        // The start is the local position at this moment, so the transform must be built after the
        // piece has its new parent.
        Init(animationTime, GetCurrentValue(), {target.x, target.y});
    }

private:
    Value GetCurrentValue() const override { return {piece_->localPosition.x, piece_->localPosition.y}; }
    void SetNewValue(const Value& value) override { piece_->At({value[0], value[1]}); }

    Ref<SceneObject> piece_;
};

}  // namespace

float ScaleSurface::GetTotalWeight() const {
    float total = 0;
    for (const Slot& slot : containersMap_) {
        // A destroyed piece weighs nothing and its slot counts as free, so clearing the pieces
        // needs no call to Vacate.
        if (slot.IsTaken()) total += slot.piece->Get<Piece>().Weight();
    }
    return total;
}

bool ScaleSurface::Holds(const SceneObject& piece) const {
    return std::any_of(containersMap_.begin(), containersMap_.end(),
                       [&](const Slot& slot) { return slot.piece.Get() == &piece; });
}

SceneObject* ScaleSurface::GetContainer() const {
    for (const Slot& slot : containersMap_) {
        if (!slot.IsTaken()) return slot.container.Get();
    }
    return nullptr;
}

void ScaleSurface::PlacePiece(SceneObject& piece) {
    auto& script = piece.Get<ScalePiece>();
    // A piece without a boxCase belongs to the puzzle and may push one from the box off a full
    // pan. If there is none to push off, it falls like any other.
    if (!script.boxCase && !GetContainer()) MakeRoom();
    SceneObject* container = GetContainer();
    if (!container) return script.Fall();

    for (Slot& slot : containersMap_) {
        // From here on Holds is true, though the piece is still settling.
        if (slot.container.Get() == container) slot.piece = piece;
    }
    script.Halt();
    piece.SetParent(container);
    piece.Get<DragAndDrop>().PieceSelected.Subscribe(*this, &ScaleSurface::OnPiecePickedUp);

    // The slot marks the foot of the piece, so its centre goes half its height higher: 0.6 for a
    // piece 1.2 high.
    const Vec2 standing{0, piece.Get<Collider>().Bounds().Height() / 2};
    GeneralMovementScript::Of(piece).MoveTo(
        SETTLING_TIME, [&piece] { Lower(piece); }, SlotTransform(piece, SETTLING_TIME, standing));
}

void ScaleSurface::OnPieceEnter(SceneObject& piece) {
    const auto* script = piece.Find<ScalePiece>();
    if (!script) return;

    auto& drag = piece.Get<DragAndDrop>();
    // Subscribed before the checks below, so that a piece dragged over the pan can be placed when
    // it is let go. Leaving the trigger ends this, and a release elsewhere does not land here.
    drag.PieceDropped.Subscribe(*this, &ScaleSurface::OnPieceDropped);

    const bool isPassing = script->destination && script->destination.Get() != &Object();
    // A dragged piece waits for its release, one bound for the other pan flies on, one in the box
    // stays there, and one that already has a slot must not take a second.
    if (drag.IsDragging() || isPassing || script->IsInsideBox() || Holds(piece)) return;
    OnPieceDropped({piece.Get<Piece>(), piece.Position()});
}

void ScaleSurface::OnPieceExit(SceneObject& piece) {
    if (auto* drag = piece.Find<DragAndDrop>()) drag->PieceDropped.Unsubscribe(*this);
}

void ScaleSurface::OnStart() {
    for (int place = 1; place <= SLOTS; ++place) {
        if (SceneObject* container = Object().FindChild(std::to_string(place))) {
            containersMap_.push_back({container, nullptr});
        } else {
            Log::Error("Couldn't find container for: {}", place);
        }
    }
}

void ScaleSurface::OnPieceDropped(const PieceDroppedEvent& event) {
    PlacePiece(event.Piece->Object());
    // Comes after the placing, because Scales answers the event by summing the slots anew and does
    // not use the amount.
    AddWeight(*event.Piece);
}

void ScaleSurface::OnPiecePickedUp(const PieceSelectedEvent& event) {
    SceneObject& piece = event.Piece->Object();
    // The same event serves both gestures: a drag takes the piece off the pan, a plain tap leaves
    // it in its slot.
    if (piece.Get<DragAndDrop>().IsDragging()) {
        Vacate(piece);
        RemoveWeight(*event.Piece);
    } else {
        Lower(piece);
        SendForSelected();  // the pieces cover much of their pan, so a tap on one is a tap on it
    }
}

void ScaleSurface::SendForSelected() {
    // Taking the selection and clearing it in one step keeps a second tap from sending the same
    // piece again.
    const Ref<ScalePiece> selected = std::exchange(ScalePieceManager::Instance().selected, nullptr);
    if (!selected || !selected->IsInsideBox()) return;

    selected->CopySelfIfPossible();
    selected->SetLayerDuringDrag();
    // Lets the trigger of the other pan recognise the piece as passing.
    selected->destination = Object();

    // A press on the pan may be released anywhere.
    const Rect reach = Object().Get<Collider>().Bounds();
    const Vec2 pointer = Input::Instance().Pointer();
    // A release outside the pan sends the piece to the centre, so the flight still ends on it.
    const Vec2 target = reach.Contains(pointer) ? pointer : reach.Center();

    // The trigger ends the flight early, unless the pan has moved away from the point meanwhile.
    SceneObject& piece = selected->Object();
    GeneralMovementScript::Of(piece).MoveTo(target, FLIGHT_TIME, [this, &piece] {
        OnPieceDropped({piece.Get<Piece>(), piece.Position()});
    });
}

void ScaleSurface::MakeRoom() {
    // The search runs from the last slot back, so the highest-numbered piece from the box goes
    // first. It relies on a full pan: with an empty slot, slot.piece would be null here.
    const auto last = std::find_if(containersMap_.rbegin(), containersMap_.rend(),
                                   [](const Slot& slot) { return slot.piece->Get<ScalePiece>().boxCase; });
    if (last == containersMap_.rend()) return;

    SceneObject& piece = *last->piece;
    Vacate(piece);
    piece.Get<ScalePiece>().Fall();
}

void ScaleSurface::Vacate(SceneObject& piece) {
    for (Slot& slot : containersMap_) {
        if (slot.piece.Get() == &piece) slot.piece = nullptr;
    }
    piece.SetParent(nullptr);
    piece.Get<DragAndDrop>().PieceSelected.Unsubscribe(*this);
}

void ScaleSurface::Lower(SceneObject& piece) {
    piece.order = piece.Parent()->Get<ScalePosition>().OrderInLayer;
    piece.localDepth = 0;
}

}  // namespace quillaby
