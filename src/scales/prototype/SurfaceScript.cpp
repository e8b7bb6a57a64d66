/*
 * Works out the load of a pan from scratch whenever a contact begins or ends, or a touching piece
 * reports a change in its stack. The walk starts from the pieces that touch the pan and goes up
 * through their stacks; the sum is raised with the pan's name.
 */
#include "scales/prototype/SurfaceScript.h"

namespace quillaby {

void SurfaceScript::OnCollisionEnter(SceneObject& other) {
    auto& piece = other.Get<ScalePieceOld>();
    touching_.emplace_back(other);
    piece.OnPieceAdded.Subscribe(*this, &SurfaceScript::recalculate);
    piece.OnPieceRemoved.Subscribe(*this, &SurfaceScript::recalculate);
    recalculate();
}

void SurfaceScript::OnCollisionExit(SceneObject& other) {
    auto& piece = other.Get<ScalePieceOld>();
    std::erase(touching_, Ref<SceneObject>(other));
    piece.OnPieceAdded.Unsubscribe(*this);
    piece.OnPieceRemoved.Unsubscribe(*this);
    recalculate();
}

void SurfaceScript::GetUnique(const ScalePieceOld::Pieces& pieces, Found& found) {
    for (const Ref<SceneObject>& object : pieces) {
        if (!object || object->IsDestroyed()) continue;

        const auto& piece = object->Get<ScalePieceOld>();
        // The set also ends the walk where pieces list each other; without it the recursion would
        // not stop.
        if (found.insert(&piece).second) GetUnique(piece.GetStackedUp(), found);
    }
}

void SurfaceScript::recalculate() const {
    Found pieces;
    GetUnique(touching_, pieces);

    float total = 0;
    for (const ScalePieceOld* piece : pieces) total += piece->Weight;
    OnWeightChanged.Raise({total, Object().name});
}

}  // namespace quillaby
