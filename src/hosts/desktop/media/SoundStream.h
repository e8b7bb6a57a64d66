#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace quillaby {

/// Sound that is decoded as it plays.
class SoundStream {
public:
    virtual ~SoundStream() = default;

    /// One or two.
    virtual int Channels() const = 0;
    virtual int SampleRate() const = 0;

    /// How much of a second a read gives: enough that the decoder wakes a few times a second, with its caches warm,
    /// and little enough that a sound starts within a few milliseconds of decoding.
    static constexpr int READS_A_SECOND = 5;

    /// The next fifth of a second or so, with the channels interleaved; empty at the end.
    virtual std::vector<std::int16_t> Read() = 0;

    /// The whole of a short sound that plays over and over, which is then decoded once and repeated from memory;
    /// nothing for a sound that is to be read as it plays.
    virtual std::optional<std::vector<std::int16_t>> WholeLoop() { return std::nullopt; }
};

}  // namespace quillaby
