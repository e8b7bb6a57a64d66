#pragma once

#include <filesystem>

#include <sndfile.h>

#include "hosts/desktop/Handle.h"
#include "hosts/desktop/media/SoundStream.h"

namespace quillaby {

/// A sound file, once or in a loop without a gap.
class ClipStream : public SoundStream {
public:
    /// Throws when the file cannot be played.
    ClipStream(const std::filesystem::path& file, bool loop);

    int Channels() const override { return format_.channels; }
    int SampleRate() const override { return format_.samplerate; }
    std::vector<std::int16_t> Read() override;
    std::optional<std::vector<std::int16_t>> WholeLoop() override;

private:
    /// A loop of a few seconds takes less room decoded than the processor time that decoding it again and again would
    /// take: up to 2 MiB, twenty seconds of one channel.
    static constexpr sf_count_t LONGEST_HELD_LOOP = 1 << 20;

    SF_INFO format_{};
    Handle<SNDFILE, sf_close> file_;
    bool loop_;
};

}  // namespace quillaby
