/*
 * Checks the rendered clips and the film on disk against the lists beside them, clips.json and
 * packs.json, and against the language files. ClipsUnder turns files into resource paths without
 * an extension, and those paths then serve as keys into the lists, as input for DecodedClip and as
 * text for NarrationPath to split. The tests share no state beyond the files, which they only
 * read, so their order does not matter.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <openssl/sha.h>
#include <sndfile.hh>

extern "C" {
#include <libavformat/avformat.h>
}

#include "assets/LanguageFile.h"

namespace quillaby {
namespace {

const std::filesystem::path RENDERED = QUILLABY_SOURCE_DIR "/assets/sound/rendered";

// Binary mode keeps the bytes as they are on disk, which the size and digest checks rely on. A
// file that cannot be opened yields an empty string, so the failure shows up later, in the JSON
// parser or in a comparison.
std::string ReadRendered(const std::string& name) {
    std::ostringstream bytes;
    bytes << std::ifstream(RENDERED / name, std::ios::binary).rdbuf();
    return bytes.str();
}

/// The resource paths of the clips on disk.
std::set<std::string> ClipsUnder(const std::string& folder) {
    std::set<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(RENDERED / folder)) {
        // Cuts the path down to what the lists use: RENDERED/Sounds/Background/a.ogg becomes
        // Sounds/Background/a, with forward slashes on every platform.
        auto path = entry.path().lexically_relative(RENDERED);
        if (path.extension() == ".ogg") paths.insert(path.replace_extension().generic_string());
    }
    return paths;
}

struct DecodedClip {
    std::vector<float> samples;
    sf_count_t frames = 0;
    int rate = 0;

    explicit DecodedClip(const std::string& path) {
        SndfileHandle file(RENDERED / (path + ".ogg"));
        // The samples of all channels lie interleaved, so a stereo clip of 100 frames needs room
        // for 200 floats.
        samples.resize(file.frames() * file.channels());
        // Keeps the count that was really decoded instead of the one in the header, so a clip that
        // breaks off early differs from its listed length.
        frames = file.readf(samples.data(), file.frames());
        rate = file.samplerate();
    }

    float Peak() const {
        float peak = 0;
        for (const float *sample = samples.data(), *end = sample + samples.size(); sample != end; ++sample) {
            peak = fmaxf(peak, fabsf(*sample));
        }
        return peak;
    }

    /// The root mean square of a stretch.
    float Level(size_t first, size_t count) const {
        float energy = 0;
        // The range counts samples, not frames, and must lie within the clip, as nothing checks it
        // here. A count of zero would divide zero by zero.
        for (size_t i = first; i < first + count; ++i) energy += samples[i] * samples[i];
        return std::sqrt(energy / static_cast<float>(count));
    }
};

/// Where a narration clip lies: Sounds/Narration/folder/language/voice/line.
struct NarrationPath {
    std::string folder, language, voice, line;

    // Expects a path without extension. The parts at 0 and 1 are the fixed Sounds and Narration,
    // and at() throws for a path that is too shallow.
    explicit NarrationPath(const std::filesystem::path& path) {
        const std::vector<std::string> parts(path.begin(), path.end());
        folder = parts.at(2);
        language = parts.at(3);
        voice = parts.at(4);
        line = parts.at(5);
    }
};

std::string AsLabel(std::string name) {
    // Taking the letter as unsigned matters, since tolower is undefined for negative values other
    // than EOF.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name;
}

std::string Sha256Of(const std::string& bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

TEST(Clips, DecodeToTheirListedLengthsNeitherSilentNorClipping) {
    const auto listed = nlohmann::json::parse(ReadRendered("clips.json"));
    const auto paths = ClipsUnder("");
    ASSERT_FALSE(paths.empty());
    // Equal counts, together with the lookup of each path below, leave no room for a listed clip
    // without a file.
    EXPECT_EQ(listed.size(), paths.size());
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(listed.contains(path));
        const DecodedClip clip(path);
        EXPECT_EQ(listed[path], nlohmann::json({{"samples", clip.frames}, {"rate", clip.rate}}));
        EXPECT_THAT(clip.Peak(), testing::AllOf(testing::Gt(0.03f), testing::Lt(0.9f)));
    }
}

TEST(Clips, LoopsHaveNoClickOrGapAtTheSeam) {
    constexpr size_t TEN_MILLISECONDS = 480;
    for (const auto& path : ClipsUnder("Sounds/Background")) {
        SCOPED_TRACE(path);
        const DecodedClip loop(path);
        const float level = loop.Level(0, loop.samples.size());
        // In a loop the last sample is followed by the first, so a large step between them is
        // heard as a click. At a level of 0.1 the step must stay below 0.05.
        EXPECT_LT(std::abs(loop.samples.front() - loop.samples.back()), level / 2);
        EXPECT_GT(loop.Level(0, TEN_MILLISECONDS), level / 4);
        EXPECT_GT(loop.Level(loop.samples.size() - TEN_MILLISECONDS, TEN_MILLISECONDS), level / 4);
    }
}

TEST(Clips, EveryNarrationTextIsRecordedInEveryLanguageAndNothingElse) {
    std::map<std::string, std::set<std::string>> recorded;
    for (const auto& path : ClipsUnder("Sounds/Narration")) {
        const NarrationPath clip(path);
        EXPECT_THAT(clip.voice, testing::AnyOf("Male", "Female"));
        // Male and female recordings of one line fall together in the set, so one voice is enough
        // to count a line as recorded.
        recorded[clip.language].insert("NARRATION_" + clip.line);
    }
    for (const auto* language : LanguageFile::NAMES) {
        auto written = LanguageFile(language).keys;
        std::erase_if(written, [](const auto& key) { return !key.starts_with("NARRATION_"); });
        EXPECT_THAT(recorded[language], testing::UnorderedElementsAreArray(written)) << language;
    }
}

TEST(Clips, PacksDescribeTheirFilesAndHoldAllNarration) {
    std::map<std::string, std::set<std::string>> labels;
    for (const auto& asset : nlohmann::json::parse(ReadRendered("packs.json"))) {
        const std::string key = asset.at("key");
        const auto bytes = ReadRendered(key + (key == "Video/Intro" ? ".webm" : ".ogg"));
        EXPECT_EQ(asset.at("size"), bytes.size()) << key;
        EXPECT_EQ(asset.at("sha256"), Sha256Of(bytes)) << key;
        asset.at("labels").get_to(labels[key]);
    }
    for (const auto& path : ClipsUnder("Sounds/Narration")) {
        const NarrationPath clip(path);
        const std::set<std::string> expected{AsLabel(clip.language), "narration", AsLabel(clip.folder)};
        // A clip missing from packs.json gets an empty set from the lookup and fails here.
        EXPECT_EQ(labels[path], expected) << path;
    }
}

TEST(Clips, TheFilmIsVp9At720pAndSpeaksEnglishHebrewAndArabicInThatOrder) {
    const std::string film = (RENDERED / "Video/Intro.webm").string();
    AVFormatContext* container = nullptr;
    ASSERT_EQ(avformat_open_input(&container, film.c_str(), nullptr, nullptr), 0) << film;
    ASSERT_GE(avformat_find_stream_info(container, nullptr), 0);
    std::vector<std::string> video;
    std::vector<std::string> voices;
    for (const AVStream* stream : std::span(container->streams, container->nb_streams)) {
        const AVCodecParameters& codec = *stream->codecpar;
        // Streams that are not video count as voices only if they carry a language tag; an
        // untagged one leaves the list below too short.
        if (codec.codec_type == AVMEDIA_TYPE_VIDEO) {
            video.push_back(fmt::format("{} {}x{}", avcodec_get_name(codec.codec_id), codec.width, codec.height));
        } else if (const AVDictionaryEntry* language = av_dict_get(stream->metadata, "language", nullptr, 0)) {
            voices.emplace_back(language->value);
        }
    }
    avformat_close_input(&container);
    EXPECT_THAT(video, testing::ElementsAre("vp9 1280x720"));
    EXPECT_THAT(voices, testing::ElementsAre("eng", "heb", "ara"));
}

}  // namespace
}  // namespace quillaby
