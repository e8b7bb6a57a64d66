/*
 * Lights a building's torches with a sound and a flicker that runs as a routine on the array's
 * object, which must therefore be live first.
 */
#include "city/effects/Torches.h"

#include "core/EDebug.h"
#include "ui/sound/SoundManager.h"

namespace quillaby {

void TorchArrayScript::FlashOn(int times) {
    SoundManager::Play(Sound::TorchOn);
    Object().SetActive(true);
    if (!IsLive()) return EDebug::Log("Couldn't flash torches, the object didn't become active in a timely manner");
    Start(Flash(times));
}

void TorchArrayScript::TurnOn() {
    for (auto* torch : Object().FindAllInChildren<TorchScript>()) torch->TurnOn();
}

Routine TorchArrayScript::Flash(int times) {
    const std::vector<SceneObject*> children = Object().Children();
    for (int pass = 0; pass < times; ++pass) {
        for (const SceneObject* child : children) {
            auto* torch = child->Find<TorchScript>();
            if (!torch) continue;
            torch->Toggle();
            co_await Seconds{BETWEEN_TORCHES};
        }
    }
    // One pass turns a lit torch off, so the torches are all lit again at the end.
    TurnOn();
}

}  // namespace quillaby
