/*
 * Keeps one audio source playing from a list of clips and ties it to the volume settings.
 * `VolumeManager` events adjust or pause the source, while the scheduler's event moves on to the
 * next track. The index is kept between calls, so `Play()` without arguments starts the track it
 * points to. A hold set by `Pause` is kept apart from the switches, and both must allow sound
 * before the music resumes.
 */
#include "ui/sound/BackGroundMusicPlayer.h"

#include "runtime/base/Random.h"
#include "runtime/scene/World.h"
#include "ui/sound/VolumeManager.h"

namespace quillaby {

BackGroundMusicPlayer& BackGroundMusicPlayer::Instance() {
    return PersistentTemplate<BackGroundMusicPlayer>(TEMPLATE);
}

void BackGroundMusicPlayer::OnCreate() {
    currentlyPlaying_ = Object().GetOrAdd<AudioSource>();
    scheduler_ = Object().Get<NextTrackScheduler>();
    scheduler_->OnTimeElapsed.Subscribe(*this, &BackGroundMusicPlayer::PlayNextHandler);

    VolumeManager& volumes = VolumeManager::Instace();
    volumes.MasterVolumeChanged.Subscribe(*this, &BackGroundMusicPlayer::OnVolumeChanged);
    volumes.MusicVolumeChanged.Subscribe(*this, &BackGroundMusicPlayer::OnVolumeChanged);
    volumes.MusicEnabledChanged.Subscribe(*this, &BackGroundMusicPlayer::OnEnabledChanged);
    volumes.MasterSoundEnabledChanged.Subscribe(*this, &BackGroundMusicPlayer::OnEnabledChanged);
}

void BackGroundMusicPlayer::Play(int index, bool loop) {
    if (!VolumeManager::Instace().IsMusicEnabledCalculated() || index < 0 || index >= TrackCount()) return;
    const AudioClip clip = clips[static_cast<std::size_t>(index)];
    // The same clip does start again once it is silent. A list with a single track repeats that
    // way, as its next index is (0 + 1) % 1 = 0.
    if (!clip || (currentlyPlaying_->clip == clip && IsPlaying())) return;

    currentlyPlayingIndx_ = index;
    currentlyPlaying_->clip = clip;
    currentlyPlaying_->loop = loop;
    OnVolumeChanged();
    scheduler_->ScheduleAfterThis(clip);
    currentlyPlaying_->Play();
}

void BackGroundMusicPlayer::PlayRandom() {
    if (IsPlaying()) return;
    currentlyPlayingIndx_ = Random::Range(0, TrackCount());
    Play();
}

void BackGroundMusicPlayer::Pause() {
    held_ = true;
    SetState(false);
}

void BackGroundMusicPlayer::Continue() {
    // Lifting the hold is not enough by itself: with the music switched off it stays paused, and
    // switching it on later resumes it.
    held_ = false;
    OnEnabledChanged();
}

void BackGroundMusicPlayer::Stop() {
    currentlyPlaying_->Stop();
    scheduler_->Reset();
}

void BackGroundMusicPlayer::SetState(bool enabled) {
    if (enabled) {
        currentlyPlaying_->UnPause();
        scheduler_->Continue(*currentlyPlaying_);
    } else {
        // The scheduler is paused too, or it would take the silence for the end of the track and
        // start the next one.
        scheduler_->Pause();
        currentlyPlaying_->Pause();
    }
}

void BackGroundMusicPlayer::OnVolumeChanged() {
    currentlyPlaying_->SetVolume(VolumeManager::Instace().GetCalculatedVolumeMusic());
}

void BackGroundMusicPlayer::OnEnabledChanged() {
    SetState(!held_ && VolumeManager::Instace().IsMusicEnabledCalculated());
}

void BackGroundMusicPlayer::PlayNextHandler() {
    if (clips.empty()) return;
    // With three tracks, 2 is followed by 0.
    currentlyPlayingIndx_ = (currentlyPlayingIndx_ + 1) % TrackCount();
    Log::Debug("Playing next track: {}", currentlyPlayingIndx_);
    Play();
}

}  // namespace quillaby
