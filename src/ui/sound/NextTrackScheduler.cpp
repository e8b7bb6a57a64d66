/*
 * Polls the audio source on its own object and raises an event when it is silent although music is
 * wanted. `Delay` is both the polling interval and the pause that the estimate adds after a track.
 */
#include "ui/sound/NextTrackScheduler.h"

#include <cmath>

#include "runtime/host/Host.h"
#include "runtime/scene/SceneObject.h"
#include "ui/sound/VolumeManager.h"

namespace quillaby {

void NextTrackScheduler::ScheduleAfterThis(AudioClip clip) {
    playNextIn_ = GetDuration(clip) + Delay;
    Log::Debug("Scheduling to play next track in: {:.2f}", playNextIn_);
}

void NextTrackScheduler::Continue(const AudioSource& source) {
    isPaused_ = false;
    // A clip of 183.6 seconds that stands at 60 gives 183 - 60 + 5 = 128 with the default delay.
    playNextIn_ = GetDuration(source.clip) - source.Time() + Delay;
}

void NextTrackScheduler::Reset() {
    isPaused_ = false;
    playNextIn_ = NOT_SET;
}

void NextTrackScheduler::Pause() {
    Reset();
    isPaused_ = true;
}

float NextTrackScheduler::GetDuration(AudioClip clip) {
    return std::floor(clip.Length());
}

Routine NextTrackScheduler::CheckIfPlaying() {
    while (true) {
        co_await Seconds{Delay};
        const bool wanted = !isPaused_ && VolumeManager::Instace().IsMusicEnabledCalculated();
        // Silence does not count while the music is paused or switched off, or while the window
        // lacks focus.
        if (!wanted || !Host::Current().window.HasFocus() || Object().Get<AudioSource>().IsPlaying()) continue;
        Log::Debug("NextTrackScheduler: Triggering OnTimeElapsed");
        OnTimeElapsed.Raise();
        Reset();
    }
}

}  // namespace quillaby
