/*
 * Builds move trees from solution texts: `Parse` reads a notation with bracketed alternatives,
 * `ParseOrig` a plain line of moves. During `Parse`, the last node of `path_` is the one that
 * receives the next move. Its children are not on the path, so appending to them leaves the
 * pointers in `path_` valid.
 */
#include "puzzles/solution/SolutionParser.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/base/Text.h"

namespace quillaby {

Move SolutionParser::Parse(std::string_view solution) {
    Move root;
    SolutionParser parser(root);
    for (const char character : solution) parser.Read(character);
    // The last token may have no character after it that would end it.
    parser.EndToken();
    return root;
}

void SolutionParser::Read(char character) {
    if (character == '[') {
        state_.startLine = true;
    } else if (character == ']') {
        state_.endLine = true;
    } else if (character != ' ') {
        token_ += character;
        return;
    }
    EndToken();
}

void SolutionParser::EndToken() {
    // A bracket that follows a space finds no token here, and its flag then applies to the next
    // one. Brackets therefore belong directly behind a token.
    if (token_.empty()) return;
    Move& added = path_.back()->SetNext(Moves::simple(token_, state_.isPlayer));
    token_.clear();
    // An alternative to this move comes next, so the path and the side stay as they are and it
    // becomes a sibling.
    if (state_.startLine) {
        state_.startLine = false;
        return;
    }
    if (state_.endLine) {
        state_.endLine = false;
        CloseLine(added);
    } else {
        path_.push_back(&added);
    }
    state_.isPlayer = !path_.back()->isPlayer();
}

// Climbs to the nearest node with several children and resumes at the child before the closed
// line. In "a[b c] d", closing at c climbs past b to the root, whose children are a and b, and
// steps to a, so d follows a.
void SolutionParser::CloseLine(const Move& last) {
    const Move* first = &last;
    while (path_.back()->GetNextMoves().size() == 1) {
        first = path_.back();
        path_.pop_back();
        if (path_.empty()) throw std::invalid_argument("The \"]\" at " + last.GetMove() + " closes no alternative");
    }
    auto& alternatives = path_.back()->GetNextMoves();
    const std::ptrdiff_t before = first - alternatives.data() - 1;
    // When the climb arrives from the first child, `before` is -1 and that child is taken again.
    path_.push_back(&alternatives[std::max<std::ptrdiff_t>(before, 0)]);
}

std::optional<Move> SolutionParser::ParseOrig(std::string_view solution) {
    Move root;
    Move* last = &root;
    bool isPlayer = true;
    for (const auto& piece : Text::Split(Text::Trim(solution), ' ')) {
        if (!piece.empty()) last = &last->SetNext(Moves::simple(piece, isPlayer));
        // An empty piece adds no move but still switches sides.
        isPlayer = !isPlayer;
    }
    if (root.EndsLine()) return std::nullopt;
    // The result is the first move itself, not an empty root as in `Parse`.
    return std::move(root.GetNextMoves().front());
}

}  // namespace quillaby
