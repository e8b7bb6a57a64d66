#pragma once

#include <deque>
#include <functional>
#include <string>

#include "runtime/host/Device.h"
#include "runtime/host/Media.h"

namespace quillaby {

/// Notes what is played, and lets videos run by the device's clock.
class HeadlessMedia : public Media {
public:
    static constexpr int VIDEO_SECONDS = 15;

    struct Playing {
        std::string clip;
        float volume = 1;
        bool loop = false;
        bool paused = false;
        bool stopped = false;
    };

    /// Every clip ever started, oldest first, each as it is now.
    std::deque<Playing> played;

    /// What a video comes to when it is opened: `Ready`, `Failed`, or `Loading` until this is changed.
    Video::State videoLoad = Video::State::Ready;
    int videoTracks = 3;
    std::optional<int> videoTrackPlayed;

    /// Opens the videos, when set, in place of blank ones that show nothing: for a tour that shows the film.
    std::function<std::unique_ptr<Video>(std::string_view path)> openVideo;

    explicit HeadlessMedia(const Device& device) : device_(device) {}

    /// The latest playing of a clip whose path contains this text, or null.
    const Playing* Last(std::string_view pathPart) const;

    std::unique_ptr<Voice> Play(std::string_view clip, float volume, bool loop) override;
    std::unique_ptr<Video> OpenVideo(std::string_view path) override;

private:
    class NotedVoice;
    class BlankVideo;

    const Device& device_;
};

}  // namespace quillaby
