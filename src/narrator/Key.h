#pragma once

#include <string>
#include <utility>

namespace quillaby {

/// Whose voice a line is in: `Male` is the king's and `Female` the queen's. `None` is for a line without a recording.
enum class Narrator { Any, Male, Female, AdaptToNext, None };

namespace Narration {

/// One line of a script.
struct Key {
    /// The folder of its recordings, when that is not the script's.
    std::string Folder;

    /// The key of its text.
    std::string Value;

    /// It follows the line before it without waiting for a tap.
    bool AutoPlay = false;

    quillaby::Narrator Narrator = quillaby::Narrator::Any;

    static Key Of(std::string value, bool autoPlay = false) { return {"", std::move(value), autoPlay}; }

    Key WithAutoPlay() const { return {Folder, Value, true, Narrator}; }
    Key AdaptToNext() const { return {Folder, Value, AutoPlay, quillaby::Narrator::AdaptToNext}; }
};

}  // namespace Narration
}  // namespace quillaby
