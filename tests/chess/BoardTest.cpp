/*
 * Tests the chess rules from the outside: reading and writing FEN, playing moves given as text,
 * and judging captures, checks and mates. A move names the piece, in upper case for White, then
 * its two squares and an optional promotion letter. Unreadable FEN throws std::invalid_argument,
 * whereas a refused move leaves the board as it was and prints the reason. Tests that look at such
 * messages put a ConsoleCapture in place first.
 */
#include <random>

#include <gtest/gtest.h>

#include "ConsoleCapture.h"
#include "chess/Board.h"

namespace ChessEngine {
namespace {

TEST(Board, ReadsFenLenientlyAndWritesItPlainly) {
    // In the last case a dot is one empty square: "..11p3X" gives 2 + 1 + 1 empty, a pawn and 3
    // more, which makes eight, so the X is passed over. The ninth rank is dropped too, and e9
    // becomes a dash. Move counters are not kept: "12 40" comes back as "0 1".
    const std::pair<std::string_view, std::string_view> cases[] = {
        {Board::START_FEN, Board::START_FEN},
        {"8/8/8/8/8/8/8/8 w - - 12 40", "8/8/8/8/8/8/8/8 w - - 0 1"},
        {"8/8/8/8/8/8/8/K7\tW qK e3", "8/8/8/8/8/8/8/K7 b qK e3 0 1"},
        {"..11p3X/44/7pp/8/8/8/8/R8/junk w  e9", "4p3/8/7p/8/8/8/8/R7 w - - 0 1"},
    };
    for (const auto& [read, written] : cases) EXPECT_EQ(Board(read).GetFen(), written);
}

TEST(Board, RefusesUnreadableFen) {
    // A wrong count of fields, ranks or squares throws without a message. X and 9 come while the
    // rank still needs squares, so they are looked up as pieces and named on the console.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"8/8/8/8/8/8/8/8 w -", ""},
        {"8/8/8/8/8/8/8 w - -", ""},
        {"8/8/8/7/8/8/8/8 w - -", ""},
        {"8/8/8/X7/8/8/8/8 w - -", "the name: X is not implemented\n"},
        {"8/8/8/9/8/8/8/8 w - -", "the name: 9 is not implemented\n"},
    };
    ConsoleCapture console;
    for (const auto& [fen, message] : cases) {
        EXPECT_THROW(Board{fen}, std::invalid_argument) << fen;
        EXPECT_EQ(console.Take(), message) << fen;
    }
}

TEST(Board, RefusedMoveChangesNothingAndSaysWhy) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Pe7e", "Wrong input,should be length 5\n"},
        {"pe7e8", "Wrong piece\n"},
        {"Pz9e8", "Wrong piece\n"},
        {"Pe7d8", "Illegal move!\n"},
        {"Pe7e9", "Illegal move!\n"},
        {"kg8h8", "Illegal move!\n"},
        {"Pe7e8X", "the name: X is not implemented\n"},
        {"Pe7e8.", "the name: . is not implemented\n"},
    };
    Board board("6k1/4P3/8/8/8/8/p6K/8 b - - 0 1");
    // The promotion makes it White's turn, hence the refusal of kg8h8. It also leaves an
    // adjustment behind, which a refused move must not clear.
    const std::string before = board.move("pa2a1q").GetFen();
    ConsoleCapture console;
    for (const auto& [move, message] : cases) {
        EXPECT_EQ(board.move(move).GetFen(), before) << move;
        EXPECT_EQ(board.PostMoveAdjustments(), PostMoveAdjustments{.Promotion = "a1q"}) << move;
        EXPECT_EQ(console.Take(), message) << move;
    }
}

TEST(Board, MovesHaveTheirSideEffects) {
    struct Case {
        std::string_view fen, move, after;
        std::optional<PostMoveAdjustments> adjustments{};
    };
    // A promotion letter works alone and on a pawn: Pe7e8, Pe7e8Q+ and Re7e8Q promote nothing.
    // Rh1h8 costs each side a castling right, since one rook leaves h1 and the other is lost on
    // h8.
    const Case cases[] = {
        {"8/8/8/8/8/8/4P3/8 w - -", "Pe2e4", "8/8/8/8/4P3/8/8/8 b - e3"},
        {"8/8/8/3pP3/8/8/8/8 w - d6", "Pe5d6", "8/8/3P4/8/8/8/8/8 b - -", {{.SquareToClear = Square("d5")}}},
        {"8/4P3/8/8/8/8/8/8 w - -", "Pe7e8N", "4N3/8/8/8/8/8/8/8 b - -", {{.Promotion = "e8N"}}},
        {"8/4P3/8/8/8/8/8/8 w - -", "Pe7e8", "4P3/8/8/8/8/8/8/8 b - -"},
        {"8/4P3/8/8/8/8/8/8 w - -", "Pe7e8Q+", "4P3/8/8/8/8/8/8/8 b - -"},
        {"8/4R3/8/8/8/8/8/8 w - -", "Re7e8Q", "4R3/8/8/8/8/8/8/8 b - -"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -",
         "Ke1g1",
         "r3k2r/8/8/8/8/8/8/R4RK1 b kq -",
         {{.MoveAnotherPiece = "Rh1f1"}}},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq -",
         "ke8c8",
         "2kr3r/8/8/8/8/8/8/R3K2R w KQ -",
         {{.MoveAnotherPiece = "ra8d8"}}},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "Rh1h8", "r3k2R/8/8/8/8/8/8/R3K3 b Qq -"},
    };
    for (const Case& test : cases) {
        Board board(test.fen);
        EXPECT_EQ(board.move(test.move).GetFen(), std::string(test.after) + " 0 1") << test.move;
        EXPECT_EQ(board.PostMoveAdjustments(), test.adjustments) << test.move;
    }
}

TEST(Board, ListsMovesInScanningOrderForTheSideToMoveOnly) {
    const Board board(Board::START_FEN);
    auto moves = board.getAllValidMoves(Color::White);
    // Sixteen pawn moves and four knight moves. The scan goes up one file before the next, so b1
    // comes before b2, and below the knight on b8 is found before the one on g8.
    ASSERT_EQ(moves.size(), 20u);
    moves.resize(6);
    EXPECT_EQ(moves, (std::vector<std::string>{"Pa2a3", "Pa2a4", "Nb1a3", "Nb1c3", "Pb2b3", "Pb2b4"}));
    EXPECT_TRUE(board.getAllValidMoves(Color::Black).empty());
    // One entry per square, empty ones included.
    EXPECT_EQ(board.getPieces().size(), 64u);
    EXPECT_EQ(board.getPiece("n", Color::Black)->square.name(), "b8");
}

TEST(Board, CountsPromotionButNotEnPassantAsCapture) {
    const Board board("8/4P3/8/3pP3/8/8/8/R6n w - d6");
    EXPECT_TRUE(board.IsCapture("Ra1h1"));
    EXPECT_TRUE(board.IsCapture("Pe7e8"));
    EXPECT_FALSE(board.IsCapture("Ra1a8"));
    EXPECT_FALSE(board.IsCapture("Pe5d6"));
}

TEST(Board, MateNeedsAnAttackedKingWithoutMoves) {
    EXPECT_TRUE(Board("R5k1/5ppp/8/8/8/8/8/8 b - -").IsCheckMate());
    EXPECT_FALSE(Board("k7/2Q5/8/8/8/8/8/8 b - -").IsCheckMate()) << "stalemate";
    EXPECT_FALSE(Board("8/8/8/p7/P7/8/8/8 b - -").IsCheckMate()) << "no king";
    // The pawn on g4 checks the king on h5, but the pawn on f4 can take it by moving to g3.
    EXPECT_TRUE(Board("8/8/R7/6pk/5p2/7K/6P1/8 w - -").move("Pg2g4").IsCheck());
    EXPECT_FALSE(Board("8/8/R7/6pk/5p2/7K/6P1/8 w - -").move("Pg2g4").IsCheckMate()) << "en passant saves him";
}

TEST(Board, DrawsItself) {
    const std::string diagram = Board("k7/8/8/8/8/8/8/7R w - -").ToString();
    EXPECT_TRUE(diagram.starts_with("  +----------------+\n8 |k . . . . . . . |\n")) << diagram;
    EXPECT_TRUE(diagram.ends_with("1 |. . . . . . . R |\n  +----------------+\n   a b c d e f g h \n")) << diagram;
}

TEST(Board, SurvivesDamagedText) {
    // The fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937 random(1);
    // Overwrites one character with a random byte and, about one time in four, also cuts or pads
    // the text to a length from 0 to one less than double. The text passed in must not be empty,
    // because its size is a divisor.
    const auto damaged = [&](std::string text) {
        text[random() % text.size()] = static_cast<char>(random());
        text.resize(random() % 4 == 0 ? random() % (2 * text.size()) : text.size(), static_cast<char>(random()));
        return text;
    };
    ConsoleCapture console;
    for (int round = 0; round < 5000; ++round) {
        std::optional<Board> board;
        try {
            board.emplace(damaged("r3k2r/1P6/8/3pP3/8/8/8/R3K2R w KQkq d6 0 1"));
        } catch (const std::invalid_argument&) {
            continue;
        }
        const std::string before = board->GetFen();
        const std::string move = damaged("Pb7a8Q");
        board->IsCapture(move);
        // Discards what the constructor and IsCapture printed, so that the check below sees the
        // move's own message.
        console.Take();
        const bool unchanged = board->move(move).GetFen() == before;
        // A move either changes the position in silence or leaves it alone and says why.
        ASSERT_EQ(unchanged, !console.Take().empty()) << before << ", " << move;
    }
}

}  // namespace
}  // namespace ChessEngine
