/*
 * Opens the gesture panel together with a narrator overlay, and passes each gesture on to both
 * characters of that overlay through the shared `helper` reference.
 */
#include "narrator/TesterScript.h"

#include "app/SceneChanger.h"
#include "narrator/HelperScript.h"
#include "runtime/scene/World.h"

namespace quillaby {

void TesterScript::Close() {
    if (helper) helper->Destroy();
    Object().Destroy();
}

void TesterScript::Back() {
    SceneChanger::GoBackOrMain();
}

// The overlay may have told its last line and left.
void TesterScript::doAction(void (CharacterScript::*action)()) {
    if (!helper) return;
    // The member pointer lets one loop serve each button: `Blink`, for instance, runs on the king
    // and then on the queen.
    for (const char* name : {"king", "queen"}) (helper->GetChild(name).Get<CharacterScript>().*action)();
}

void Characters::OnRelease() {
    SceneObject& helper = World::Instance().Instantiate(HelperScript::TEMPLATE);
    World::Instance().Instantiate(TesterScript::TEMPLATE).Get<TesterScript>().helper = helper;
}

}  // namespace quillaby
