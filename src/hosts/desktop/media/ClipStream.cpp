/*
 * Reads a sound file as floating-point levels and turns them into 16-bit samples. A loop is either
 * read block by block, starting over at the end, or handed over whole by `WholeLoop` when it is
 * short enough.
 */
#include "hosts/desktop/media/ClipStream.h"

#include <algorithm>
#include <stdexcept>

namespace quillaby {
namespace {

/// A lossy codec overshoots, and the library's own conversion would wrap around with a crack.
std::vector<std::int16_t> Samples(const std::vector<float>& levels, sf_count_t count) {
    std::vector<std::int16_t> samples(count);
    // A level of 1.2 is held at 1.0 and becomes 32767.
    std::transform(levels.begin(), levels.begin() + count, samples.begin(),
                   [](float level) { return static_cast<std::int16_t>(std::clamp(level, -1.0F, 1.0F) * INT16_MAX); });
    return samples;
}

}  // namespace

// `format_` must stay declared before `file_`, because opening the file fills it in and a later
// initialiser would wipe that.
ClipStream::ClipStream(const std::filesystem::path& file, bool loop)
    : file_(sf_open(file.c_str(), SFM_READ, &format_)), loop_(loop) {
    if (!file_ || format_.channels > 2) throw std::runtime_error("Cannot play " + file.string());
}

std::vector<std::int16_t> ClipStream::Read() {
    std::vector<float> levels(static_cast<std::size_t>(SampleRate() / READS_A_SECOND) * Channels());
    const auto read = [&] { return sf_read_float(file_.get(), levels.data(), std::ssize(levels)); };
    sf_count_t count = read();
    // A short last block is returned as it is, and the next read starts over. A file without
    // samples gives nothing again, so even a loop ends there.
    if (count == 0 && loop_ && sf_seek(file_.get(), 0, SEEK_SET) == 0) count = read();
    return Samples(levels, count);
}

std::optional<std::vector<std::int16_t>> ClipStream::WholeLoop() {
    const sf_count_t length = format_.frames * Channels();
    // Three seconds of stereo at 44100 Hz are 264600 samples, well below the limit of 1048576.
    if (!loop_ || length <= 0 || length > LONGEST_HELD_LOOP || sf_seek(file_.get(), 0, SEEK_SET) != 0) {
        return std::nullopt;
    }
    std::vector<float> levels(length);
    const sf_count_t count = sf_read_float(file_.get(), levels.data(), length);
    if (count <= 0) return std::nullopt;
    return Samples(levels, count);
}

}  // namespace quillaby
