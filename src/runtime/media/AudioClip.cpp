/*
 * Looks up a recording's sample count and rate by path in a catalogue parsed from JSON and shared
 * through PerRun. The constructor and Find use the same lookup, but only the constructor logs a
 * path that is missing.
 */
#include "runtime/media/AudioClip.h"

#include "runtime/base/Json.h"
#include "runtime/scene/Resources.h"

namespace quillaby {
namespace {

struct ClipEntry {
    std::int64_t samples = 0;
    int rate = 1;

    void Fields(JsonFields& field) {
        field("samples", samples);
        field("rate", rate);
    }
};

/// Every recording, by path.
struct ClipCatalogue {
    using Clips = std::map<std::string, ClipEntry, std::less<>>;

    Clips clips = Json::FromText<Clips>(Resources::RequireText("sound/clips.json"));
};

}  // namespace

AudioClip::AudioClip(const std::string& path) : AudioClip(Find(path)) {
    if (!*this) Log::Error("There is no clip \"{}\"", path);
}

AudioClip AudioClip::Find(std::string_view path) {
    const auto& clips = PerRun<ClipCatalogue>().clips;
    AudioClip clip;
    // An unknown path leaves the clip in its default state, which the constructor's test takes as
    // missing.
    if (const auto entry = clips.find(path); entry != clips.end()) {
        clip.path_ = entry->first;
        clip.samples_ = entry->second.samples;
        clip.rate_ = entry->second.rate;
    }
    return clip;
}

}  // namespace quillaby
