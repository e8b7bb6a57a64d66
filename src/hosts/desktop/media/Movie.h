#pragma once

#include <cstdint>
#include <memory>

#include "hosts/desktop/media/SoundStream.h"

namespace quillaby {

/// A video file, as the decoder module offers it. The module is loaded only for as long as a video is open, because
/// its libraries would slow every launch down and hold on to much memory.
class Movie {
public:
    virtual ~Movie() = default;

    virtual int AudioTrackCount() const = 0;
    virtual float Aspect() const = 0;

    /// Safe on any thread. Throws when the track cannot be decoded.
    virtual std::unique_ptr<SoundStream> OpenAudio(int track) const = 0;

    virtual void Rewind() = 0;

    /// Decodes up to the picture that is due at this time, and returns whether that is a new one.
    virtual bool AdvanceTo(double seconds) = 0;
    virtual bool IsOverAt(double seconds) const = 0;

    /// Writes the current picture as rows of 0xAARRGGBB without gaps.
    virtual void CopyPicture(std::uint32_t* pixels, int width, int height) = 0;
};

/// The module's only entry point. Throws when the file cannot be played.
extern "C" [[gnu::visibility("default")]] void QuillabyOpenMovie(const char* file, std::unique_ptr<Movie>& movie);

}  // namespace quillaby
