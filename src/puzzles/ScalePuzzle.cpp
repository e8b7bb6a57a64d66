/*
 * Splits the piece lists of a balance exercise and groups the box's letters by kind, after writing
 * out the shorthand for a full set.
 */
#include "puzzles/ScalePuzzle.h"

#include <algorithm>

#include "runtime/base/Text.h"

namespace quillaby {

std::vector<std::string> ScalePuzzle::GetPuzzlePieces() const {
    return Text::Split(pieces, ',');
}

ScalePuzzle::Box ScalePuzzle::GetAvailable() {
    available = PreProcess(available);
    Box box;
    for (const auto& letter : Text::Split(available, ',')) {
        const std::string key = Text::Lower(letter);
        auto kind = std::find_if(box.begin(), box.end(), [&](const auto& entry) { return entry.first == key; });
        // A new kind goes in at the end with a count of 0, which the next line raises to 1.
        // "P,p,R" gives p with count 2 and tag P, then r with count 1.
        if (kind == box.end()) kind = box.insert(kind, {key, {0, letter}});
        ++kind->second.Count;
    }
    return box;
}

std::string ScalePuzzle::PreProcess(std::string_view str) {
    constexpr std::string_view BLACK_SET = "q,r,r,b,b,n,n,p,p,p,p,p,p,p,p";
    const std::string words = Text::Lower(Text::Trim(str));
    // Listed letters pass unchanged, so GetAvailable can run again on its own result.
    if (!words.empty() && words.find("all") == std::string::npos) return std::string(str);
    return words.find("white") == std::string::npos ? std::string(BLACK_SET) : Text::Upper(BLACK_SET);
}

}  // namespace quillaby
