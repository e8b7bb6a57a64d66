/*
 * Looks up clips and videos among the assets, and plays them through one shared speaker.
 */
#include "hosts/desktop/media/DesktopMedia.h"

#include "hosts/desktop/media/ClipStream.h"
#include "hosts/desktop/media/MovieVideo.h"

namespace quillaby {

std::unique_ptr<Voice> DesktopMedia::Play(std::string_view clip, float volume, bool loop) {
    // The name is copied, so the function does not depend on the caller's text. A missing clip is
    // reported only when it runs.
    const auto open = [this, name = std::string(clip), loop] {
        const auto file = assets_.LocateClip(name);
        if (!file) throw std::runtime_error("There is no clip " + name);
        return std::make_shared<ClipStream>(*file, loop);
    };
    return speaker_.Play(open, volume);
}

std::unique_ptr<Video> DesktopMedia::OpenVideo(std::string_view path) {
    return std::make_unique<MovieVideo>(speaker_, assets_.LocateVideo(path).value_or(""));
}

}  // namespace quillaby
