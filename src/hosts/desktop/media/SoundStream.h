#pragma once

#include <cstdint>
#include <vector>

namespace quillaby {

/// Sound that is decoded as it plays.
class SoundStream {
public:
    virtual ~SoundStream() = default;

    /// One or two.
    virtual int Channels() const = 0;
    virtual int SampleRate() const = 0;

    /// The next twentieth of a second or so, with the channels interleaved; empty at the end.
    virtual std::vector<std::int16_t> Read() = 0;
};

}  // namespace quillaby
