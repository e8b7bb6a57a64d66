#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "runtime/host/Media.h"
#include "runtime/render/Renderer.h"

namespace quillaby {

/// Plays a video as wide as the view, centred on its object. It shows nothing until it plays.
class VideoPlayer : public Renderer {
public:
    /// With whether the video could be loaded.
    Event<bool> Loaded;
    Event<> Ended;

    /// These two take effect with `Play`. Without a track the video is silent.
    std::optional<int> audioTrack = 0;
    float volume = 1;

    void Load(std::string_view path);
    int AudioTrackCount() const { return video_ ? video_->AudioTrackCount() : 0; }

    /// Does nothing before the video has been loaded.
    void Play();
    bool IsPlaying() const { return state_ == Video::State::Playing; }

    void OnUpdate() override;
    Rect LocalBounds() const override;
    void AddTo(Frame& frame, const Affine& toPixels, float opacity) const override;

private:
    bool HasPicture() const { return IsPlaying() || state_ == Video::State::Ended; }

    std::unique_ptr<Video> video_;
    Video::State state_ = Video::State::Loading;
};

}  // namespace quillaby
