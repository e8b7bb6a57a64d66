#pragma once

#include <cstdint>
#include <memory>

#include "runtime/host/Media.h"
#include "runtime/media/AudioClip.h"
#include "runtime/scene/Component.h"

namespace quillaby {

/// Plays one clip at a time, until its object is deactivated. It keeps time by the game's clock, not by the speaker.
class AudioSource : public Component {
public:
    /// These two take effect with the next `Play`.
    AudioClip clip;
    bool loop = false;

    /// Plays the clip from its start; without a clip it only stops.
    void Play();
    void Stop();
    void Pause() { SetPaused(true); }
    void UnPause() { SetPaused(false); }
    bool IsPlaying() const { return IsUnderWay() && !paused_; }

    /// How many seconds of the clip have been played.
    float Time() const;

    float Volume() const { return volume_; }
    void SetVolume(float volume);

    void OnUpdate() override;
    void OnDisable() override { Stop(); }

private:
    bool IsUnderWay() const { return frame_ < frameCount_; }
    void SetPaused(bool paused);

    std::unique_ptr<Voice> voice_;
    float volume_ = 1;
    bool paused_ = false;
    bool looping_ = false;
    std::int64_t frame_ = 0;
    std::int64_t frameCount_ = 0;
};

}  // namespace quillaby
