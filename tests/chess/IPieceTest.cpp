/*
 * Checks which moves a piece offers in positions written as FEN text. TargetsOf asks the piece on
 * one square for its valid moves and joins the names, so the tables compare the order of the
 * targets as well as the set. The en passant cases can go on to play a move and compare the new
 * FEN and the adjustment the board reports. The remaining tests ask a king for its attackers and
 * make a move through a piece directly.
 */
#include <gtest/gtest.h>

#include "chess/Board.h"

namespace ChessEngine {
namespace {

// Names are separated by single spaces; a piece without a move gives an empty string.
std::string TargetsOf(const Board& board, std::string_view square) {
    std::string names;
    for (const Square target : board.getPiece(Square(square)).getValidMoves(board)) {
        names += (names.empty() ? "" : " ") + target.name();
    }
    return names;
}

TEST(IPiece, ListsItsLegalTargetsInOrder) {
    struct Case {
        std::string_view what, fen, square, targets;
    };
    // With both castlings open, f1 and d1 are listed twice: among the king's single steps, and
    // again just before g1 and c1.
    const Case cases[] = {
        {"knight", "8/8/8/8/3N4/8/8/8 w - -", "d4", "b5 f5 b3 f3 c6 e6 c2 e2"},
        {"rook", "8/8/8/8/1p6/8/1R1P4/8 w - -", "b2", "b3 b4 a2 b1 c2"},
        {"bishop", "8/8/8/8/8/2p5/1B6/8 w - -", "b2", "a3 c3 c1 a1"},
        {"pawn", "8/8/8/8/8/n1n5/1P6/8 w - -", "b2", "b3 a3 c3 b4"},
        {"blocked pawn", "8/8/8/8/8/n7/P7/8 w - -", "a2", ""},
        {"pawn left on the last rank", "P7/8/8/8/8/8/8/8 w - -", "a8", ""},
        {"pinned rook", "8/8/8/8/r7/8/R7/K7 w - -", "a2", "a3 a4"},
        {"both castlings", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "e1", "e2 d1 f1 d2 f2 f1 g1 d1 c1"},
        {"castling through check", "5r2/8/8/8/8/8/3PP3/RN2K2R w KQ -", "e1", "d1"},
        {"stale letters: no own rook", "8/8/8/8/8/8/3PPP2/N3K3 w KQ -", "e1", "d1 f1"},
        {"stale letters: king not at home", "3k3r/2ppp3/8/8/8/8/8/8 b k -", "d8", "c8 e8"},
    };
    for (const Case& test : cases) EXPECT_EQ(TargetsOf(Board(test.fen), test.square), test.targets) << test.what;
}

// The positions of docs/rules.md, in which the square that a double step skipped is not enough on its own.
TEST(IPiece, TakesEnPassantOnlyJustAfterADoubleStep) {
    struct Case {
        std::string_view what, fen, square, targets, move{}, after{};
        std::optional<PostMoveAdjustments> adjustments{};
    };
    // With the king on a5 and a rook on h5, taking d6 would lift both pawns off the fifth rank and
    // expose the king, so e6 alone remains.
    const Case cases[] = {
        {"beside the pawn that stepped",
         "4k3/8/8/3pP3/8/8/8/4K3 w - d6",
         "e5",
         "e6 d6",
         "Pe5d6",
         "4k3/8/3P4/8/8/8/8/4K3 b - -",
         {{.SquareToClear = Square("d5")}}},
        {"black alike",
         "4k3/8/8/8/3Pp3/8/8/4K3 b - d3",
         "e4",
         "e3 d3",
         "pe4d3",
         "4k3/8/8/8/8/3p4/8/4K3 w - -",
         {{.SquareToClear = Square("d4")}}},
        {"not when both pawns leave the king's rank open", "8/8/8/K2pP2r/8/8/8/8 w - d6", "e5", "e6"},
        {"even to take the pawn that gives check", "8/8/8/3pP3/4K3/8/8/8 w - d6", "e5", "d6"},
        {"not without a pawn to take", "8/8/8/3KP3/8/8/8/8 w - d6", "e5", "e6"},
        {"not after a pass", "4k3/2p5/8/3pP3/8/8/8/4K3 b - d6", "c7", "c6 c5"},
        {"not where a FEN names the square carelessly", "4k3/8/8/8/3P4/8/2Pp4/7K w - d3", "c2", "c3 c4"},
        {"an ordinary capture where the square is taken", "4k3/8/3n4/3pP3/8/8/8/4K3 w - d6", "e5", "e6 d6", "Pe5d6",
         "4k3/8/3P4/3p4/8/8/8/4K3 b - -"},
    };
    for (const Case& test : cases) {
        Board board(test.fen);
        EXPECT_EQ(TargetsOf(board, test.square), test.targets) << test.what;
        // A case without a move ends here, and its last two fields are not looked at.
        if (test.move.empty()) continue;
        EXPECT_EQ(board.move(test.move).GetFen(), std::string(test.after) + " 0 1") << test.what;
        // The pawn taken en passant stands beside the target: e5 to d6 clears d5. Where a knight
        // stood on d6 the capture is ordinary, so the d5 pawn stays and no adjustment is expected.
        EXPECT_EQ(board.PostMoveAdjustments(), test.adjustments) << test.what;
    }
}

TEST(IPiece, NamesTheKingsAttackersInScanningOrder) {
    const Board board("4r3/8/8/b7/8/5n2/3P4/4K3 w - -");
    const IPiece king = *board.getHeroKing();
    // The bishop on a5 is missing from the list because the pawn on d2 blocks its diagonal.
    const auto attackers = king.GetKingAttackers(board, false);
    ASSERT_EQ(attackers.size(), 2u);
    EXPECT_EQ(attackers[0].square.name(), "e8");
    EXPECT_EQ(attackers[1].square.name(), "f3");
    EXPECT_EQ(king.GetKingAttackers(board, true).size(), 1u);
}

TEST(IPiece, MakesABareMoveOnlyWhenItIsLegal) {
    Board board("8/8/8/8/8/8/4P3/8 w - -");
    IPiece pawn = board.getPiece(Square("e2"));
    // The refused move comes first on the same board, so the final FEN also shows that it left
    // nothing behind.
    EXPECT_FALSE(pawn.MakeMove(Square("e2"), Square("e5"), board));
    EXPECT_TRUE(pawn.MakeMove(Square("e2"), Square("e4"), board));
    EXPECT_EQ(board.GetFen(), "8/8/8/8/4P3/8/8/8 b - - 0 1");
}

}  // namespace
}  // namespace ChessEngine
