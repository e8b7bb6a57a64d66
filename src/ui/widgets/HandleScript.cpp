/*
 * Moves a handle along its rail and reports its place. Only a drag raises ValueChanged; SetValue
 * is silent. During a drag, enter and exit are ignored, so the look stays when the pointer slips
 * off.
 */
#include "ui/widgets/HandleScript.h"

#include "runtime/input/Input.h"
#include "runtime/render/Renderer.h"
#include "ui/CursorManager.h"

namespace quillaby {

void HandleScript::SetValue(float value) {
    const Rect bounds = RailBounds();
    // On a rail from -2 to 2, 0.75 gives x = 1, while 1.5 counts as 0.5 and gives x = 0.
    Object().At({Lerp(bounds.min.x, bounds.max.x, value >= 0 && value <= 1 ? value : 0.5F), rail->localPosition.y});
}

void HandleScript::OnEnter() {
    if (!isDragging_) ShowSelected();
}

void HandleScript::OnExit() {
    if (!isDragging_) ShowNormal();
}

void HandleScript::OnDrag() {
    if (!std::exchange(isDragging_, true)) {
        ShowSelected();
        CursorManager::Instance().SetDnD();
    }
    // The pointer is taken into the parent's space, where RailBounds is measured too.
    const float x = Object().Parent()->Transform().Preimage(Input::Instance().Pointer()).x;
    const float place = std::clamp((x - RailBounds().min.x) / RailBounds().Width(), 0.0F, 1.0F);
    SetValue(place);
    ValueChanged.Raise(place);
}

void HandleScript::OnRelease() {
    isDragging_ = false;
    ShowNormal();
}

Rect HandleScript::RailBounds() const {
    return rail->LocalTransform()(rail->Get<Renderer>().LocalBounds());
}

}  // namespace quillaby
