/*
 * Writes each changed setting into the game data and then passes it on to whatever is sounding.
 * Ambience is updated by direct calls to `SoundManager`, while music listens to the events.
 */
#include "ui/sound/VolumeManager.h"

#include "app/Game.h"
#include "core/EventManager.h"
#include "ui/sound/SoundManager.h"

namespace quillaby {

// The settings are held by reference, so the setters change the game data itself.
VolumeManager::VolumeManager() : settings_(Game::Instance().GetGameData().SoundSettings) {}

void VolumeManager::SetMasterVolume(float volume) {
    // Store first: the calculated values and the listeners read the settings. A master of 0.5 with
    // an ambience of 0.4 gives 0.2.
    settings_.SoundVolume = volume;
    SoundManager::SetBackGroundSoundVolume(GetCalculatedVolumeAmbient());
    MasterVolumeChanged.Raise(volume);
}

void VolumeManager::SetMusicVolume(float volume) {
    settings_.MusicVolume = volume;
    MusicVolumeChanged.Raise(volume);
}

void VolumeManager::SetAmbientVolume(float volume) {
    settings_.AmbientVolume = volume;
    SoundManager::SetBackGroundSoundVolume(GetCalculatedVolumeAmbient());
}

void VolumeManager::SetMasterSoundEnabled(bool value) {
    settings_.SoundEnabled = value;
    MasterSoundEnabledChanged.Raise(value);
    EventManager::Instance().Publish(EventManager::SOUND_ENABLED_CHANGED, this, {value});
    ApplyAmbience();
}

void VolumeManager::SetMusicEnabled(bool value) {
    settings_.MusicEnabled = value;
    MusicEnabledChanged.Raise(value);
}

void VolumeManager::SetAmbientEnabled(bool value) {
    settings_.AmbientEnabled = value;
    AmbientSoundEnabledChanged.Raise(value);
    ApplyAmbience();
}

void VolumeManager::Reapply() {
    // The setters do not compare old and new, so setting a value to itself still raises its event.
    // The master's two events are enough for music, whose handlers work out the combined values
    // anew.
    SetMasterVolume(GetMasterVolume());
    SetMasterSoundEnabled(IsMasterSoundEnabled());
}

void VolumeManager::ApplyAmbience() const {
    SoundManager::SetAmbientSoundEnabled(IsAmbientEnabledCalculated());
    SoundManager::SetBackGroundSoundVolume(GetCalculatedVolumeAmbient());
}

}  // namespace quillaby
