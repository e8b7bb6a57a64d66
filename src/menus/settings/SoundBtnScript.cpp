/*
 * Flips one of the three sound switches at a tap and draws its state from the volume manager,
 * which alone holds it. A button therefore has to be refreshed after a change that it did not
 * make.
 */
#include "menus/settings/SoundBtnScript.h"

#include "app/Game.h"
#include "ui/sound/VolumeManager.h"

namespace quillaby {

void SoundBtnScript::UpdateButton(bool isPlaying) const {
    if (disabled) disabled->SetActive(!isPlaying);
}

void SoundBtnScript::OnStart() {
    Refresh();
    Game::Instance().Refreshing.Subscribe(*this, &SoundBtnScript::Refresh);
}

void SoundBtnScript::OnRelease() {
    Toggle();
    SceneObject& group = Object().Parent() ? *Object().Parent() : Object();
    // The master switch changes how the other two look, so the neighbours are redrawn as well.
    // This button is among the children found.
    for (const auto* button : group.FindAllInChildren<SoundBtnScript>()) button->Refresh();
}

void SoundBtnScript::Refresh() const {
    const VolumeManager& volumes = VolumeManager::Instace();
    switch (SoundType) {
        case SoundType::Sound: return UpdateButton(volumes.IsMasterSoundEnabled());
        // With ambient sound on but the master switch off, this is false and the overlay shows.
        case SoundType::Ambient: return UpdateButton(volumes.IsAmbientEnabledCalculated());
        case SoundType::Music: return UpdateButton(volumes.IsMusicEnabledCalculated());
    }
}

void SoundBtnScript::Toggle() const {
    VolumeManager& volumes = VolumeManager::Instace();
    switch (SoundType) {
        case SoundType::Sound: return volumes.ToggleMasterSoundEnabled();
        case SoundType::Ambient: return volumes.ToggleAmbientEnabled();
        case SoundType::Music: return volumes.ToggleMusicEnabled();
    }
}

}  // namespace quillaby
