/*
 * Counts the move sequences of a fixed length from seven positions and compares the totals with
 * known numbers, since one move too many or too few in the tree changes the sum.
 */
#include <gtest/gtest.h>

#include "chess/Perft.h"

namespace ChessEngine {
namespace {

TEST(Perft, MatchesTheKnownCounts) {
    struct Case {
        std::string_view what, fen;
        int depth;
        std::uint64_t paths;
    };
    // Depth counts single moves of either side: 4 from the start means two by White and two by
    // Black.
    const Case cases[] = {
        {"start", Board::START_FEN, 4, 197'281},
        {"everything at once", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 3, 97'862},
        {"en passant along a pinned rank", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", 4, 43'238},
        {"promotions that take corner rooks", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq -", 3, 9'467},
        {"promotion with check", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ -", 3, 62'379},
        {"castling under fire", "r3k2r/8/3Q4/8/8/5q2/8/R3K2R b KQkq -", 3, 50'509},
        {"promotions on both sides", "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - -", 3, 9'483},
    };
    for (const Case& test : cases) EXPECT_EQ(Perft(Board(test.fen), test.depth), test.paths) << test.what;
}

}  // namespace
}  // namespace ChessEngine
