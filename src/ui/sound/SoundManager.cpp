/*
 * Finds the clip for an id, gets or creates the source for it, and plays it at the volume that the
 * settings give at that moment. Effects follow the master switch and volume alone, while
 * background loops also obey the ambience settings. The loop started last is remembered, so that
 * `VolumeManager` can pause it or change its volume while it sounds.
 */
#include "ui/sound/SoundManager.h"

#include "ui/GameAssets.h"
#include "ui/sound/VolumeManager.h"

namespace quillaby {
namespace {

// An id without an entry gives an empty clip, which the effects' `Play` then refuses.
template <class Id>
AudioClip GetClip(const std::map<Id, AudioClip>& table, Id id) {
    const auto entry = table.find(id);
    return entry == table.end() ? AudioClip() : entry->second;
}

// `remembered` is the map's own entry, so filling it here lets the next call reuse the source.
AudioSource& GetAudioSource(Ref<AudioSource>& remembered, std::string objectName) {
    if (!remembered) remembered = World::Instance().Scene().Child(std::move(objectName)).Add<AudioSource>();
    return *remembered;
}

}  // namespace

void SoundManager::Play(Sound id) {
    const VolumeManager& volumes = VolumeManager::Instace();
    const AudioClip clip = GetClip(GameAssets::Instance().audioClips, id);
    if (!clip || !volumes.IsMasterSoundEnabled()) return;
    AudioSource& source =
        GetAudioSource(Instance().sounds_[id], fmt::format("Sound{}", SOUND_NAMES.at(static_cast<std::size_t>(id))));
    // The name is found by the enum's number, so `SOUND_NAMES` must keep the order of `Sound`.
    source.clip = clip;
    source.SetVolume(volumes.GetMasterVolume());
    source.Play();
}

void SoundManager::Play(BackgroundSound id, bool loop) {
    const VolumeManager& volumes = VolumeManager::Instace();
    if (id == BackgroundSound::None || !volumes.IsAmbientEnabledCalculated()) return;
    AudioSource& source = GetAudioSource(Instance().backgroundSounds_[id], "BackgoundSound");
    Instance().activeBackgroundSound_ = source;
    source.clip = GetClip(GameAssets::Instance().backgroundSounds, id);
    source.loop = loop;
    source.SetVolume(volumes.GetCalculatedVolumeAmbient());
    source.Play();
}

void SoundManager::Stop(Sound id) {
    // Indexing adds an empty entry for a sound that has not been played, and the test then skips
    // it.
    if (const auto& source = Instance().sounds_[id]) source->Stop();
}

void SoundManager::SetAmbientSoundEnabled(bool enabled) {
    if (const auto& source = Instance().activeBackgroundSound_) enabled ? source->UnPause() : source->Pause();
}

void SoundManager::SetBackGroundSoundVolume(float volume) {
    if (const auto& source = Instance().activeBackgroundSound_) source->SetVolume(volume);
}

}  // namespace quillaby
