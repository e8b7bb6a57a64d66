/*
 * Gathers decoded frames of an audio track into blocks of interleaved 16-bit stereo.
 */
#include "hosts/desktop/decoder/TrackSound.h"

namespace quillaby {

TrackSound::TrackSound(const std::string& file, int number) : track_(file, AVMEDIA_TYPE_AUDIO, number) {}

std::vector<std::int16_t> TrackSound::Read() {
    std::vector<std::int16_t> samples;
    // At 48000 Hz this is 48000 / 5 * 2 = 19200 samples; whole frames are added, so a block may
    // run over.
    while (std::ssize(samples) < SampleRate() / READS_A_SECOND * Channels()) {
        const DecodedFrame decoded = track_.Next();
        const DecodedFrame stereo(av_frame_alloc());
        // The converter sets itself up from the first pair of frames, so the output must be
        // described beforehand.
        av_channel_layout_default(&stereo->ch_layout, Channels());
        stereo->sample_rate = SampleRate();
        stereo->format = AV_SAMPLE_FMT_S16;
        if (!decoded || swr_convert_frame(converter_.get(), stereo.get(), decoded.get()) < 0) break;

        const auto* first = reinterpret_cast<const std::int16_t*>(stereo->data[0]);
        samples.insert(samples.end(), first, first + std::ptrdiff_t{stereo->nb_samples} * Channels());
    }
    return samples;
}

}  // namespace quillaby
