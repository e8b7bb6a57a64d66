/*
 * Starts sounds and films through the page's scripts and wraps each handle in an object that owns
 * it.
 */
#include "hosts/web/glue/WebMedia.h"

#include "runtime/media/AudioClip.h"

namespace quillaby {

int WebVideo::AudioTrackCount() const {
    // Tracks are numbered from 0 without gaps: with clips "_0", "_1" and "_3" the count is 2.
    int count = 0;
    while (AudioClip::Find(TrackClip(count))) ++count;
    return count;
}

void WebVideo::Play(std::optional<int> audioTrack, float volume) {
    // Null tells the script that no separate audio clip goes with the film.
    film_.call<void>("play", audioTrack ? Script(TrackClip(*audioTrack)) : Script::null(), volume);
}

std::unique_ptr<Voice> WebMedia::Play(std::string_view clip, float volume, bool loop) {
    return std::make_unique<WebVoice>(speaker_.call<Script>("play", std::string(clip), volume, loop));
}

std::unique_ptr<Video> WebMedia::OpenVideo(std::string_view path) {
    return std::make_unique<WebVideo>(openFilm_(std::string(path)), path);
}

}  // namespace quillaby
