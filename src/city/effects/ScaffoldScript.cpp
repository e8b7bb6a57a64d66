/*
 * Links the animator's switch to two stored callbacks and a timer, which starts once the scaffold
 * stands.
 */
#include "city/effects/ScaffoldScript.h"

#include <utility>

#include "runtime/scene/SceneObject.h"
#include "ui/sound/SoundManager.h"

namespace quillaby {

void ScaffoldScript::Show(float time, Action onShown, Action onHidden) {
    SoundManager::Play(Sound::RenovationInProgress);
    onHiddenCallback_ = std::move(onHidden);
    onShownCallback_ = [this, time, onShown = std::move(onShown)] {
        onShown();
        hiding_.Stop();
        hiding_ = After(time, [this] { Hide(); });
    };
    Object().Get<Animator>().SetBool(SHOW, true);
    // A running timer means that the scaffold stands already, so the callback is run here without
    // waiting for the animation.
    if (hiding_.IsRunning()) OnShown();
}

void ScaffoldScript::Hide() {
    hiding_.Stop();
    Object().Get<Animator>().SetBool(SHOW, false);
}

void ScaffoldScript::OnShown() {
    // Emptied before the call, so it runs once and may itself store a new one.
    if (const Action shown = std::exchange(onShownCallback_, nullptr)) shown();
}

void ScaffoldScript::OnHidden() {
    if (const Action hidden = std::exchange(onHiddenCallback_, nullptr)) hidden();
}

}  // namespace quillaby
