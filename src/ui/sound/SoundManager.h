#pragma once

#include <map>

#include "runtime/base/PerRun.h"
#include "runtime/media/AudioSource.h"
#include "ui/sound/Sound.h"

namespace quillaby {

/// Plays the effects and the background loops. Each has one source, which belongs to the scene: the same sound starts
/// over, different ones overlap, and all end with their scene.
class SoundManager {
public:
    static void Play(Sound id);
    static void Play(BackgroundSound id, bool loop);
    static void Stop(Sound id);

    static void PlayOnMouseDown() { Play(Sound::ButtonDown); }
    static void PlayOnMouseUp() { Play(Sound::ButtonUp); }

    /// These two act on the background sound that was started last.
    static void SetAmbientSoundEnabled(bool enabled);
    static void SetBackGroundSoundVolume(float volume);

private:
    static SoundManager& Instance() { return PerRun<SoundManager>(); }

    std::map<Sound, Ref<AudioSource>> sounds_;
    std::map<BackgroundSound, Ref<AudioSource>> backgroundSounds_;
    Ref<AudioSource> activeBackgroundSound_;
};

}  // namespace quillaby
