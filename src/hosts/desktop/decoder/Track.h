#pragma once

#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "hosts/desktop/Handle.h"

namespace quillaby {

/// libav's functions for giving an object back take the address of the pointer to it.
template <class T, void (*Release)(T**)>
struct LibavReleaser {
    void operator()(T* object) const { Release(&object); }
};
template <class T, void (*Release)(T**)>
using LibavHandle = std::unique_ptr<T, LibavReleaser<T, Release>>;

using DecodedFrame = LibavHandle<AVFrame, av_frame_free>;

/// Decodes one track of a file, and passes over the others.
class Track {
public:
    /// `number` counts the tracks of this kind. Throws when there is no such track or it cannot be decoded.
    Track(const std::string& file, AVMediaType kind, int number);

    int CountOf(AVMediaType kind) const;
    double FileSeconds() const { return static_cast<double>(container_->duration) / AV_TIME_BASE; }
    double SecondsOf(const AVFrame& frame) const;
    AVCodecContext& Codec() const { return *codec_; }

    /// Null at the end, and from where the file is damaged.
    DecodedFrame Next();
    void Rewind();

private:
    bool Feed();

    LibavHandle<AVFormatContext, avformat_close_input> container_;
    LibavHandle<AVCodecContext, avcodec_free_context> codec_;
    AVStream* stream_ = nullptr;
};

}  // namespace quillaby
