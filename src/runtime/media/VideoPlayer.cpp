/*
 * OnUpdate copies the video's state on each update and raises the events from its changes; the
 * other methods go by that copy.
 */
#include "runtime/media/VideoPlayer.h"

#include "runtime/host/Host.h"
#include "runtime/render/Camera.h"

namespace quillaby {

void VideoPlayer::Load(std::string_view path) {
    video_ = Host::Current().media.OpenVideo(path);
    state_ = Video::State::Loading;
}

void VideoPlayer::Play() {
    // After Load this has no effect until an update has seen the video ready.
    if (state_ == Video::State::Ready) video_->Play(audioTrack, volume);
}

void VideoPlayer::OnUpdate() {
    if (!video_) return;
    const Video::State before = std::exchange(state_, video_->CurrentState());
    if (state_ == before) return;
    if (before == Video::State::Loading) {
        Loaded.Raise(state_ != Video::State::Failed);
    } else if (!IsPlaying()) {
        Ended.Raise();  // also when it broke off
    }
}

Rect VideoPlayer::LocalBounds() const {
    if (!HasPicture()) return {};
    const float width = Camera::Instance().View().Width();
    // In a view 16 units wide, a picture with an aspect of 2 is 8 units high.
    return Rect::Around({}, {width, width / video_->Aspect()});
}

void VideoPlayer::AddTo(Frame& frame, const Affine& toPixels, float) const {
    if (HasPicture()) frame.emplace_back(VideoDraw{video_.get(), video_->PictureNumber(), toPixels(LocalBounds())});
}

}  // namespace quillaby
