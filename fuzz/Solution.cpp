// The text of a puzzle's solution, read into a tree that is walked to its ends, and that of its arrows.
#include <cstdlib>
#include <stdexcept>

#include "Harness.h"
#include "puzzles/solution/ArrowDef.h"
#include "puzzles/solution/SolutionParser.h"

namespace {

void Walk(const quillaby::Move& move, int depth) {
    if (depth > 100000) std::abort();  // Deeper than any text of this size could make it.
    if (!move.EndsLine() && move.FindMove(move.GetNextMoves().front().GetMove()) == nullptr) std::abort();
    for (const quillaby::Move& next : move.GetNextMoves()) Walk(next, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = quillaby::fuzz::TextOf(data, size);
    try {
        const quillaby::Move root = quillaby::SolutionParser::Parse(text);
        Walk(root, 0);
        (void)root.ToJson();
    } catch (const std::invalid_argument&) {
    }
    if (const auto chain = quillaby::SolutionParser::ParseOrig(text)) Walk(*chain, 0);
    try {
        (void)quillaby::ArrowDef::Parse(text);
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
