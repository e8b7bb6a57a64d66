/*
 * Offers a movie's audio track as a sound stream, with a decoder and a converter of its own.
 */
#pragma once

extern "C" {
#include <libswresample/swresample.h>
}

#include "hosts/desktop/decoder/Track.h"
#include "hosts/desktop/media/SoundStream.h"

namespace quillaby {

/// One of a movie's audio tracks, in stereo.
class TrackSound : public SoundStream {
public:
    TrackSound(const std::string& file, int number);

    int Channels() const override { return 2; }
    // The track's own rate is kept, so the converter changes only the layout and the sample
    // format.
    int SampleRate() const override { return track_.Codec().sample_rate; }
    std::vector<std::int16_t> Read() override;

private:
    Track track_;
    LibavHandle<SwrContext, swr_free> converter_{swr_alloc()};
};

}  // namespace quillaby
