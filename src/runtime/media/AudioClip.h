#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quillaby {

/// A recording, or none. It is a small value that knows the recording's length without loading it.
class AudioClip {
public:
    AudioClip() = default;

    /// A path that names no recording is logged as an error and gives none.
    AudioClip(const std::string& path);
    AudioClip(const char* path) : AudioClip(std::string(path)) {}

    /// For a recording that may well not exist.
    static AudioClip Find(std::string_view path);

    explicit operator bool() const { return samples_ > 0; }
    bool operator==(const AudioClip&) const = default;

    std::string_view Path() const { return path_; }
    std::int64_t Samples() const { return samples_; }
    int SampleRate() const { return rate_; }

    /// In seconds.
    float Length() const { return static_cast<float>(samples_) / static_cast<float>(rate_); }

private:
    std::string_view path_;
    std::int64_t samples_ = 0;
    int rate_ = 1;
};

}  // namespace quillaby
