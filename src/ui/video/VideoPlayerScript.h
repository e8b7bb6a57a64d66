#pragma once

#include <string>

#include "app/SceneChanger.h"
#include "runtime/media/VideoPlayer.h"

namespace quillaby {

/// Plays the intro film on its object's `VideoPlayer`, and then opens the city. The music rests for as long as it
/// exists.
class VideoPlayerScript : public Component {
public:
    /// What the debug page last asked for. It is only noted: the film that plays is always the game's own.
    struct Request {
        bool isViaUrl = false;
        std::string DebugVideoURL;
    };

    static Request& Requested() { return PerRun<Request>(); }

    /// When off, the city opens at once.
    bool isEnabled = true;

    /// The film's resource path.
    std::string clipReference;

    /// Shown with the film, to fill what it leaves of a narrow screen.
    Ref<SceneObject> surround;

    /// Shows the spinner for as long as the film has not been loaded.
    void Play();
    static void Skip() { SceneChanger::LoadMain(); }

    void OnStart() override;
    void OnDestroy() override;

private:
    static constexpr int TRACK_ENGLISH = 0;
    static constexpr int TRACK_HEBREW = 1;
    static constexpr int TRACK_ARABIC = 2;

    VideoPlayer& GetVideoPlayer() const { return Object().Get<VideoPlayer>(); }
    void OnDownloadComplete(bool succeeded);
    static void EnableCorrectTrack(VideoPlayer& player);

    bool isVideoReady_ = false;
    bool isPlay_ = false;
};

/// Runs a scene that has nothing but the film.
class VideoSceneScript : public Component {
public:
    static void Skip() { SceneChanger::LoadMain(); }

    void OnStart() override { Object().Get<VideoPlayerScript>().Play(); }
};

}  // namespace quillaby
