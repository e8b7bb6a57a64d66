/*
 * Checks how solution text becomes a move tree and how arrow text is read. `Outline` turns a tree
 * back into a short string, so that each case compares structure and sides in a single line.
 * `Parse` returns a root without a move, whereas `ParseOrig` returns the first move itself.
 */
#include <cctype>

#include <gtest/gtest.h>

#include "puzzles/solution/ArrowDef.h"
#include "puzzles/solution/SolutionParser.h"

namespace quillaby {
namespace {

/// A node's children, each with its own in parentheses; the child's moves in capitals, whatever their text.
std::string Outline(const Move& node) {
    std::string outline;
    for (const Move& move : node.GetNextMoves()) {
        const char letter = move.GetMove()[0];
        outline += static_cast<char>(move.isPlayer() ? std::toupper(letter) : std::tolower(letter));
        if (!move.EndsLine()) outline += "(" + Outline(move) + ")";
    }
    return outline;
}

TEST(SolutionParser, BuildsTheTreeThatTheBracketsDescribe) {
    // A bracket that touches a move holds an alternative to it: in "a[b c] d e", c answers b and d
    // answers a. After a space it holds replies instead: in "a [b c] d", b and c both answer a,
    // and d follows b. When two brackets close together, as in "a[b[c]] d e", d goes on from b and
    // e from a. A bracket left open ends with the text.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"  ", ""},
        {" a  b c", "A(b(C))"},
        {"a[b] c", "A(c)B"},
        {"a[b c] d e", "A(d(E))B(c)"},
        {"a[b[c d] e] f", "A(f)B(e)C(d)"},
        {"a b c[d e] f", "A(b(C(f)D(e)))"},
        {"a[b c d] e f[g]", "A(e(FG))B(c(D))"},
        {"a [b c] d", "A(b(D)c)"},
        {"a[b[c]] d e", "A(e)B(d)C"},
        {"a[[b] c] d", "AB(d)C"},
        {"a[b c", "AB(c)"},
    };
    for (const auto& [text, outline] : cases) EXPECT_EQ(Outline(SolutionParser::Parse(text)), outline) << text;
}

TEST(SolutionParser, RefusesABracketThatClosesNothing) {
    EXPECT_THROW(SolutionParser::Parse("a]"), std::invalid_argument);
    EXPECT_THROW(SolutionParser::Parse("a b]"), std::invalid_argument);
}

TEST(SolutionParser, FlatParserTakesTheSideFromThePlaceInTheText) {
    // The outline leaves out a, as it is the root here. c is in small letters like b, so the side
    // does not follow from the depth in the tree.
    EXPECT_EQ(Outline(*SolutionParser::ParseOrig(" a b  c ")), "b(c)");
    EXPECT_FALSE(SolutionParser::ParseOrig(" "));
}

TEST(ArrowDef, ReadsSquaresAndColour) {
    EXPECT_EQ(ArrowDef::Parse("e2e4:RED"), (ArrowDef{"e2", "e4", ArrowDef::RED}));
    EXPECT_EQ(ArrowDef::Parse("e2e4:yellow").Color, ArrowDef::YELLOW);
    // An unknown colour falls back to green, but squares that are too short are refused.
    EXPECT_EQ(ArrowDef::Parse("e2e4:blue").Color, ArrowDef::GREEN);
    EXPECT_THROW(ArrowDef::Parse("e2e:red"), std::invalid_argument);
}

}  // namespace
}  // namespace quillaby
