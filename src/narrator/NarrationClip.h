#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "narrator/Key.h"
#include "runtime/media/AudioClip.h"

namespace quillaby {

/// A line with the recording that was found for it.
struct NarrationClip {
    AudioClip clip;
    quillaby::Narrator Narrator = quillaby::Narrator::None;
    std::string Value;
    bool PlayAutomatically = false;
};

/// Finds each line's recording among those that can be played right now: in the game's language, else in English, else
/// none. A line that adapts to the next one keeps the voice that it takes.
std::vector<NarrationClip> BuildClips(std::string_view folder, std::span<Narration::Key> keys);

}  // namespace quillaby
