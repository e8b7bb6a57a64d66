/*
 * Lets a piece be taken from a palette, dropped as a solid body and stacked. A press in the
 * palette leaves a copy behind; release gives the piece a body, or destroys it over the palette.
 * Contacts then record what lies directly on top and pass on the events of those pieces, so that a
 * change high in a stack is heard at its bottom.
 */
#include "scales/prototype/ScalePieceOld.h"

#include <algorithm>

#include "runtime/input/Collider.h"
#include "runtime/input/Input.h"
#include "runtime/physics/Body.h"
#include "runtime/render/Renderer.h"
#include "scales/box/ScalePiece.h"

namespace quillaby {

bool ScalePieceOld::IsInsideBox() const {
    return palette_ && palette_->Get<Renderer>().Bounds().Contains(Object().Position());
}

void ScalePieceOld::OnStart() {
    palette_ = Object().Parent();
    if (!palette_) Log::Error("Failed to find pallette");
}

void ScalePieceOld::OnUpdate() {
    if (Object().Position().y < ScalePiece::LOWEST_Y) Object().Destroy();
}

// In the palette and in the hand it touches nothing, so nothing rests on it there.
void ScalePieceOld::OnPress() {
    auto* body = Object().Find<Body>();
    // Release outside the palette gives the body, so a piece that has one was taken out before and
    // needs no copy.
    if (body) {
        body->Remove();
    } else if (IsInsideBox()) {
        palette_->Child(Object().name, copy).At(Object().localPosition).Scaled(Object().localScale);
    }
    Object().Get<Collider>().contact = Contact::None;
}

void ScalePieceOld::OnDrag() {
    Object().SetPosition(Input::Instance().Pointer());
}

void ScalePieceOld::OnRelease() {
    if (IsInsideBox()) return Object().Destroy();

    Object().GetOrAdd<Body>();
    Object().Get<Collider>().contact = Contact::Solid;
}

void ScalePieceOld::OnCollisionEnter(SceneObject& other) {
    // Of two touching pieces only the lower one records the other.
    if (IsInsideBox() || other.tag != TAG || other.Position().y <= Object().Position().y) return;

    upsteamPieces_.emplace_back(other);
    OnPieceAdded.Raise({other});

    auto& above = other.Get<ScalePieceOld>();
    // If each listened to the other, an event would go round between them for ever.
    if (above.Carries(Object())) return;
    above.OnPieceAdded.Subscribe(*this, &ScalePieceOld::OnUpstreamPieceAdded);
    above.OnPieceRemoved.Subscribe(*this, &ScalePieceOld::OnUpstreamPieceRemoved);
}

void ScalePieceOld::OnCollisionExit(SceneObject& other) {
    // Nothing erased means that the contact was not recorded as resting here, so there is nothing
    // to report.
    if (std::erase(upsteamPieces_, Ref<SceneObject>(other)) == 0) return;

    OnPieceRemoved.Raise({other});
    auto& above = other.Get<ScalePieceOld>();
    above.OnPieceAdded.Unsubscribe(*this);
    above.OnPieceRemoved.Unsubscribe(*this);
}

bool ScalePieceOld::Carries(SceneObject& other) const {
    return std::find(upsteamPieces_.begin(), upsteamPieces_.end(), Ref<SceneObject>(other)) != upsteamPieces_.end();
}

}  // namespace quillaby
