/*
 * Wraps the page's speaker and films for the game. WebMedia makes the voices and videos and hands
 * them over as unique pointers. Each of these holds one script handle, and its destructor ends the
 * playback, so an object's lifetime is that of its sound or film.
 */
#pragma once

#include "hosts/web/glue/Script.h"
#include "runtime/host/Media.h"

namespace quillaby {

class WebVoice : public Voice {
public:
    explicit WebVoice(Script voice) : voice_(std::move(voice)) {}
    // Dropping the pointer silences the sound, so a caller must hold on to the voice for as long
    // as it should be heard.
    ~WebVoice() override { voice_.call<void>("stop"); }

    void SetVolume(float volume) override { voice_.call<void>("setVolume", volume); }
    void SetPaused(bool paused) override { voice_.call<void>("setPaused", paused); }

private:
    Script voice_;
};

/// A browser cannot choose among a video's audio tracks, so track N is played from the clip named `path` + "_N".
class WebVideo : public Video {
public:
    WebVideo(Script film, std::string_view path) : film_(std::move(film)), path_(path) {}
    ~WebVideo() override { film_.call<void>("close"); }

    // The script's numbers must match the values of State, as the cast checks nothing.
    State CurrentState() override { return static_cast<State>(film_["state"].as<int>()); }
    int AudioTrackCount() const override;
    float Aspect() const override { return film_.call<float>("aspect"); }
    void Play(std::optional<int> audioTrack, float volume) override;
    int PictureNumber() const override { return film_.call<int>("pictureNumber"); }

    // The painter takes this to draw the film's current picture on the canvas.
    Script Element() const { return film_["element"]; }

private:
    // With a path of "intro", track 1 is the clip "intro_1".
    std::string TrackClip(int track) const { return path_ + '_' + std::to_string(track); }

    Script film_;
    std::string path_;
};

class WebMedia : public Media {
public:
    explicit WebMedia(const Script& page) : speaker_(page["speaker"]), openFilm_(page["openFilm"]) {}

    std::unique_ptr<Voice> Play(std::string_view clip, float volume, bool loop) override;
    std::unique_ptr<Video> OpenVideo(std::string_view path) override;

private:
    Script speaker_;
    Script openFilm_;
};

}  // namespace quillaby
