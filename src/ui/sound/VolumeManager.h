#pragma once

#include "core/settings/GameData.h"
#include "runtime/base/Event.h"
#include "runtime/base/PerRun.h"

namespace quillaby {

/// The three volumes and three switches of the settings. Music and ambience each obey their own and the master's,
/// which together give the "calculated" value.
class VolumeManager {
public:
    Event<float> MasterVolumeChanged;
    Event<float> MusicVolumeChanged;
    Event<bool> MusicEnabledChanged;
    Event<bool> MasterSoundEnabledChanged;
    Event<bool> AmbientSoundEnabledChanged;

    VolumeManager();
    static VolumeManager& Instace() { return PerRun<VolumeManager>(); }

    float GetMasterVolume() const { return settings_.SoundVolume; }
    float GetMusicVolume() const { return settings_.MusicVolume; }
    float GetAmbientVolume() const { return settings_.AmbientVolume; }
    float GetCalculatedVolumeMusic() const { return GetMasterVolume() * GetMusicVolume(); }
    float GetCalculatedVolumeAmbient() const { return GetMasterVolume() * GetAmbientVolume(); }

    /// Of speech, which goes on in silence while the sound is switched off.
    float GetCalculatedVolumeVoice() const { return IsMasterSoundEnabled() ? GetMasterVolume() : 0; }

    bool IsMasterSoundEnabled() const { return settings_.SoundEnabled; }
    bool IsMusicEnabled() const { return settings_.MusicEnabled; }
    bool IsAmbientEnabled() const { return settings_.AmbientEnabled; }
    bool IsMusicEnabledCalculated() const { return IsMusicEnabled() && IsMasterSoundEnabled(); }
    bool IsAmbientEnabledCalculated() const { return IsAmbientEnabled() && IsMasterSoundEnabled(); }

    void SetMasterVolume(float volume);
    void SetMusicVolume(float volume);
    void SetAmbientVolume(float volume);
    void SetMasterSoundEnabled(bool value);
    void SetMusicEnabled(bool value);
    void SetAmbientEnabled(bool value);

    void ToggleMasterSoundEnabled() { SetMasterSoundEnabled(!IsMasterSoundEnabled()); }
    void ToggleMusicEnabled() { SetMusicEnabled(!IsMusicEnabled()); }
    void ToggleAmbientEnabled() { SetAmbientEnabled(!IsAmbientEnabled()); }

    /// Brings what is sounding in line with settings that were replaced as a whole.
    void Reapply();

private:
    void ApplyAmbience() const;

    SoundSettings& settings_;
};

}  // namespace quillaby
