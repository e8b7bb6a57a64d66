/*
 * Each release sets the next stage of its own cycle on all main buildings. The first tap brings
 * the ruin and the quake, and the sixth does so again.
 */
#include "city/effects/Earthquake.h"

#include "runtime/scene/World.h"

namespace quillaby {

void Earthquake::OnCreate() {
    if (const SceneObject* camera = World::Instance().FindNamed("Main Camera")) shake_ = camera->Find<CameraShake>();
}

void Earthquake::OnRelease() {
    Log::Debug("Workshop clicked");
    const Stage stage = stages_.Next();
    for (auto* building : World::Instance().FindAll<AbstractMainBuilding>()) building->ChangeTheme(stage);
    if (stage == Stage::Ruin && shake_) Start(shake_->Shake(DURATION, MAGNITUDE));
}

}  // namespace quillaby
