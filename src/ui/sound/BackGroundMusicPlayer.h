#pragma once

#include <vector>

#include "runtime/media/AudioSource.h"
#include "ui/sound/NextTrackScheduler.h"

namespace quillaby {

/// Plays the music tracks one after another, through all scenes.
class BackGroundMusicPlayer : public Component {
public:
    static constexpr const char* TEMPLATE = "Sounds/backgroundMusic/BackgroundMusic";

    std::vector<AudioClip> clips;

    static BackGroundMusicPlayer& Instance();

    /// Never restarts the track that is sounding. One that loops is never replaced by itself.
    void Play(int index, bool loop);
    void Play() { Play(currentlyPlayingIndx_, false); }

    /// Only when it is silent.
    void PlayRandom();

    /// Holds the music, whatever the switches say, until `Continue`.
    void Pause();
    void Continue();

    void Stop();
    bool IsPlaying() const { return currentlyPlaying_->IsPlaying(); }
    bool IsPlaying(int index) const { return IsPlaying() && currentlyPlayingIndx_ == index; }

    void OnCreate() override;

private:
    void SetState(bool enabled);
    void OnVolumeChanged();
    void OnEnabledChanged();
    void PlayNextHandler();
    int TrackCount() const { return static_cast<int>(clips.size()); }

    Ref<AudioSource> currentlyPlaying_;
    Ref<NextTrackScheduler> scheduler_;
    int currentlyPlayingIndx_ = 0;
    bool held_ = false;
};

}  // namespace quillaby
