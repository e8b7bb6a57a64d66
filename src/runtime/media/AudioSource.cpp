/*
 * Playback is timed in clock frames: Play starts a voice on the host and works out how many frames
 * the clip lasts, and OnUpdate counts them off.
 */
#include "runtime/media/AudioSource.h"

#include <algorithm>

#include "runtime/host/Host.h"
#include "runtime/scene/Clock.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

void AudioSource::Play() {
    Stop();
    if (!clip || !Object().IsActiveInScene()) return;
    voice_ = Host::Current().media.Play(clip.Path(), volume_, loop);
    looping_ = loop;
    // A clip of 1.5 seconds lasts 90 frames at 60 a second.
    frameCount_ = Clock::FramesFor(clip.Length());
}

void AudioSource::Stop() {
    voice_.reset();
    paused_ = false;
    frame_ = frameCount_ = 0;
}

float AudioSource::Time() const {
    return IsUnderWay() ? static_cast<float>(frame_) * Clock::STEP : 0;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0F, 1.0F);
    if (voice_) voice_->SetVolume(volume_);
}

// The voice is kept after the end, since the speaker may lag a little behind the clock.
void AudioSource::OnUpdate() {
    // A pause holds the count; at the last frame a loop returns to 0.
    if (IsPlaying() && ++frame_ == frameCount_ && looping_) frame_ = 0;
}

void AudioSource::SetPaused(bool paused) {
    if (IsUnderWay() && std::exchange(paused_, paused) != paused) voice_->SetPaused(paused);
}

}  // namespace quillaby
