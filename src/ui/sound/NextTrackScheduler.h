#pragma once

#include "runtime/media/AudioSource.h"

namespace quillaby {

/// Looks every `Delay` seconds whether the music on its object has fallen silent.
class NextTrackScheduler : public Component {
public:
    static constexpr float NOT_SET = -1;

    float Delay = 5;

    /// It is time for the next track.
    Event<> OnTimeElapsed;

    /// The wait that is expected before the next track. It is only an estimate: silence alone starts a track.
    float PlayNextIn() const { return playNextIn_; }

    void ScheduleAfterThis(AudioClip clip);
    void Continue(const AudioSource& source);
    void Reset();
    void Pause();

    /// In whole seconds.
    static float GetDuration(AudioClip clip);

    void OnStart() override { Start(CheckIfPlaying()); }

private:
    Routine CheckIfPlaying();

    float playNextIn_ = NOT_SET;
    bool isPaused_ = false;
};

}  // namespace quillaby
