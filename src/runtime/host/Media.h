#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace quillaby {

/// One playing of a clip. Deleting it silences it.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void SetVolume(float volume) = 0;
    virtual void SetPaused(bool paused) = 0;
};

/// An opened video. The host draws its current picture wherever a frame names it; deleting it stops it.
class Video {
public:
    enum class State { Loading, Failed, Ready, Playing, Ended };

    virtual ~Video() = default;

    virtual State CurrentState() = 0;

    /// These two are known once the video is ready.
    virtual int AudioTrackCount() const = 0;
    virtual float Aspect() const = 0;

    /// Plays from the start, with one audio track or with none.
    virtual void Play(std::optional<int> audioTrack, float volume) = 0;

    /// Changes whenever there is a new picture to draw.
    virtual int PictureNumber() const = 0;
};

/// Sound and video, by resource path: the clip "Sounds/Effects/Check" is the asset "sound/Sounds/Effects/Check.ogg",
/// the video "Video/Intro" is "sound/Video/Intro.webm".
///
/// The runtime times clips by its own clock, so a host that cannot make a sound changes nothing in the game.
class Media {
public:
    virtual ~Media() = default;

    /// Never null.
    virtual std::unique_ptr<Voice> Play(std::string_view clip, float volume, bool loop) = 0;

    /// Never null: a video that cannot be loaded comes to `Failed`.
    virtual std::unique_ptr<Video> OpenVideo(std::string_view path) = 0;
};

}  // namespace quillaby
