/*
 * Builds the puzzles of the first level from constant tables, one row to a puzzle, and wraps each
 * table in a titled sub-level. Each table function passes its rows to PuzzlesOf, whose overload
 * follows from the row type: the move puzzles use PuzzleRow, the board setup uses BoardSetupRow.
 * The sub-level functions hand over the table function itself, so a new set of puzzles is made on
 * each call. In a solution a capital letter marks a white piece and a small letter a black one,
 * followed by the from and to squares, as in "Rd1d6".
 */
#include "puzzles/catalogue/PieceMoves.h"

#include "puzzles/catalogue/PuzzleRow.h"

namespace quillaby {

// Every white move in these lines is a capture, and each black reply puts a piece where the rook
// can take it next. In PMR4 the rook takes on d7, h7, h3, a3, a8, e8, e4 and g4, which clears all
// eight black pieces. A changed position must keep the squares between the rook and its target
// empty. PMR2 teaches blocking: the white pawn on d6 stops the rook, hence the red arrow, while g3
// is open. PMR4 stands last because the list follows the rows, not the numbers in the ids.
PuzzleList RookMovesFactory::GetPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"PMR1",   BRONZE, "8/8/3p4/8/8/8/8/3R4 w - - 0 1", "Rd1d6", "d1d6"},
        {"PMR101", BRONZE, "8/8/8/8/1R4n1/8/8/8 w - - 0 1", "Rb4g4", "b4g4"},
        {"PMR102", BRONZE, "8/5R2/8/8/8/8/5b2/8 w - - 0 1", "Rf7f2"},
        {"PMR103", BRONZE, "8/8/1p4R1/8/8/8/2n5/8 w - - 0 1", "Rg6b6"},
        {"PMR2",   BRONZE, "8/3p4/3P4/8/8/3R2p1/8/8 w - - 0 1", "Rd3g3", "d3d6:red d3g3"},
        {"PMR201", BRONZE, "7n/3b4/8/8/8/8/8/7R w - - 0 1", "Rh1h8 bd7e8 Rh8e8"},
        {"PMR202", BRONZE, "1n6/8/3p4/8/8/3R4/8/8 w - - 0 1", "Rd3d6 nb8a6 Rd6a6"},
        {"PMR203", SILVER, "8/8/4p3/8/8/1n6/2R1b3/8 w - - 0 1", "Rc2e2 pe6e5 Re2e5 nb3a5 Re5a5"},
        {"PMR3",   SILVER, "8/1p6/8/8/Pn4R1/8/7b/8 w - - 0 1", "Rg4b4 pb7b6 Rb4b6 bh2d6 Rb6d6"},
        {"PMR5",   SILVER, "8/4p3/8/8/4R3/3r1n2/8/b7 w - - 0 1", "Re4e7 ba1g7 Re7g7 nf3g1 Rg7g1 rd3d1 Rg1d1"},
        {"PMR6",   GOLD,   "8/8/3q3p/8/8/3br3/PR3n2/8 w - - 0 1", "Rb2f2 bd3f5 Rf2f5 ph6h5 Rf5h5 re3h3 Rh5h3 qd6a3 Rh3a3"},
        {"PMR7",   GOLD,   "3q4/3n4/6p1/n7/8/b3r3/P5RP/8 w - - 0 1", "Rg2g6 na5c6 Rg6c6 ba3c1 Rc6c1 re3e1 Rc1e1 nd7e5 Re1e5 qd8g5 Re5g5"},
        {"PMR4",   GOLD,   "6b1/3r4/1n6/4r1p1/3R4/8/1bq2n2/8 w - - 0 1", "Rd4d7 bg8h7 Rd7h7 nf2h3 Rh7h3 bb2a3 Rh3a3 nb6a8 Ra3a8 re5e8 Ra8e8 qc2e4 Re8e4 pg5g4 Re4g4"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// The bishop never leaves its colour, so each black reply must land on that colour and on an open
// diagonal. In PMB8 the pawn steps from the dark square c5 to the light square c4, where the
// bishop on a6 can take it. PMB3 marks the diagonal to f5 in red, since a white pawn stands there,
// and the free capture is on a6.
PuzzleList BishopMovesFactory::GetPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"PMB1",   BRONZE, "8/6p1/8/8/3B4/8/8/8 w - - 0 1", "Bd4g7", "d4g7"},
        {"PMB2",   BRONZE, "8/8/1n6/8/8/8/5B2/8 w - - 0 1", "Bf2b6", "f2b6"},
        {"PMB201", BRONZE, "8/5B2/8/8/5p2/1r6/8/8 w - - 0 1", "Bf7b3"},
        {"PMB3",   BRONZE, "8/7p/n7/5P2/8/3B4/8/8 w - - 0 1", "Bd3a6", "d3f5:red d3a6"},
        {"PMB301", BRONZE, "8/8/1n6/1p6/8/3B4/8/8 w - - 0 1", "Bd3b5 nb6d7 Bb5d7"},
        {"PMB4",   SILVER, "8/7r/8/P7/8/2B5/8/4n3 w - - 0 1", "Bc3e1 rh7h4 Be1h4"},
        {"PMB5",   SILVER, "8/2p5/8/7r/8/5nB1/8/8 w - - 0 1", "Bg3c7 rh5a5 Bc7a5 nf3d2 Ba5d2"},
        {"PMB6",   SILVER, "2r5/p7/8/7P/6B1/8/8/4q3 w - - 0 1", "Bg4c8 pa7a6 Bc8a6 qe1f1 Ba6f1"},
        {"PMB7",   SILVER, "7r/8/8/2n5/p7/8/4nB2/8 w - - 0 1", "Bf2c5 pa4a3 Bc5a3 ne2c1 Ba3c1 rh8h6 Bc1h6"},
        {"PMB8",   SILVER, "8/4n3/8/2p4P/6p1/r3q3/8/3B4 w - - 0 1", "Bd1g4 ne7c8 Bg4c8 ra3a6 Bc8a6 pc5c4 Ba6c4 qe3e6 Bc4e6"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// The lines mix the rook's and the bishop's ways of moving, and again each white move captures.
// PMQ8 goes by diagonal to g3 and e5, down the file to e2, by diagonal to b5, along the rank to
// d5, by diagonal to g8 and along the last rank to a8, and so takes all seven black pieces. In
// PMQ201 the white pawn on f5 blocks the queen, which is why that arrow is red.
PuzzleList QueenMovesFactory::GetPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"PMQ1",   BRONZE, "8/3p4/8/8/3Q4/8/8/8 w - - 0 1", "Qd4d7", "d4d7"},
        {"PMQ2",   BRONZE, "8/6r1/8/8/8/8/1Q6/8 w - - 0 1", "Qb2g7", "b2g7"},
        {"PMQ201", BRONZE, "8/8/5p2/5P2/1n3Q2/8/8/8 w - - 0 1", "Qf4b4", "f4f5:red f4b4"},
        {"PMQ202", BRONZE, "8/p7/8/8/8/1n6/8/6Q1 w - - 0 1", "Qg1a7 nb3a5 Qa7a5"},
        {"PMQ203", SILVER, "8/8/8/7b/1Q6/P7/8/4r3 w - - 0 1", "Qb4e1 bh5e8 Qe1e8"},
        {"PMQ204", SILVER, "8/8/2p5/7n/8/8/4Q3/r7 w - - 0 1", "Qe2h5 pc6c5 Qh5c5 ra1a3 Qc5a3"},
        {"PMQ3",   SILVER, "8/7n/2p5/8/2P5/1Q4b1/8/8 w - - 0 1", "Qb3g3 nh7g5 Qg3g5 pc6c5 Qg5c5"},
        {"PMQ4",   SILVER, "8/7r/8/8/1p1Q4/6n1/b7/8 w - - 0 1", "Qd4b4 rh7b7 Qb4b7 ng3e4 Qb7e4 ba2b1 Qe4b1"},
        {"PMQ5",   SILVER, "6r1/8/n7/3p4/8/5PbP/8/5Q2 w - - 0 1", "Qf1a6 bg3d6 Qa6d6 pd5d4 Qd6d4 rg8g7 Qd4g7"},
        {"PMQ6",   GOLD,   "8/2n5/8/8/2p1Q3/8/1q1b1r2/8 w - - 0 1", "Qe4c4 nc7a6 Qc4a6 bd2h6 Qa6h6 rf2f4 Qh6f4 qb2f6 Qf4f6"},
        {"PMQ7",   GOLD,   "8/1qn4p/7b/6p1/3Q4/3P4/8/6r1 w - - 0 1", "Qd4g1 pg5g4 Qg1g4 nc7e6 Qg4e6 bh6e3 Qe6e3 ph7h6 Qe3h6 qb7c6 Qh6c6"},
        {"PMQ8",   GOLD,   "3r4/q2n4/bp5n/8/7P/2P3p1/8/4Q3 w - - 0 1", "Qe1g3 nd7e5 Qg3e5 ba6e2 Qe5e2 pb6b5 Qe2b5 rd8d5 Qb5d5 nh6g8 Qd5g8 qa7a8 Qg8a8"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// The king reaches one square, so a black reply must end right beside him. In PMK11 he goes from
// d4 to d3, c4, b4, b5, a6 and b7, taking a piece on each. Protection matters too: in PMK5 the
// pawn on d5 is covered by the pawn on c6, hence the red arrow, and only the knight on e3 can be
// taken.
PuzzleList KingMovesFactory::GetPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"PMK1",  BRONZE, "8/8/1n6/1K6/8/8/8/8 w - - 0 1", "Kb5b6", "b5b6"},
        {"PMK2",  BRONZE, "8/8/8/8/4p3/3K4/8/8 w - - 0 1", "Kd3e4", "d3e4"},
        {"PMK3",  BRONZE, "8/5p2/8/5K2/4n3/8/8/8 w - - 0 1", "Kf5e4"},
        {"PMK4",  BRONZE, "8/8/n7/8/2K5/1p6/8/8 w - - 0 1", "Kc4b3 na6b4 Kb3b4"},
        {"PMK5",  SILVER, "8/8/2p5/3p4/3K4/4n3/8/8 w - - 0 1", "Kd4e3", "d4d5:red d4e3"},
        {"PMK6",  SILVER, "8/6p1/8/7n/6K1/8/8/2b5 w - - 0 1", "Kg4h5 pg7g6 Kh5g6 bc1g5 Kg6g5"},
        {"PMK7",  SILVER, "8/2b5/8/7n/3Kp3/2P5/8/8 w - - 0 1", "Kd4e4 bc7e5 Ke4e5 nh5f4 Ke5f4"},
        {"PMK8",  SILVER, "8/8/1rn5/4p3/8/4Kb2/8/8 w - - 0 1", "Ke3f3 pe5e4 Kf3e4 nc6e5 Ke4e5 rb6f6 Ke5f6"},
        {"PMK9",  GOLD,   "5r2/8/8/8/4p1b1/1Kp5/8/5n2 w - - 0 1", "Kb3c3 nf1d2 Kc3d2 pe4e3 Kd2e3 bg4e2 Ke3e2 rf8f2 Ke2f2"},
        {"PMK10", GOLD,   "6r1/8/7p/5p2/3n4/3K4/2P1P3/2b5 w - - 0 1", "Kd3d4 bc1e3 Kd4e3 pf5f4 Ke3f4 rg8g4 Kf4g4 ph6h5 Kg4h5"},
        {"PMK11", GOLD,   "1n6/5r2/1p1b4/8/3K4/n2p4/8/8 w - - 0 1", "Kd4d3 na3c4 Kd3c4 bd6b4 Kc4b4 pb6b5 Kb4b5 nb8a6 Kb5a6 rf7b7 Ka6b7"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// PMN1 accepts no single best move in its line: a pawn stands on each of the eight squares that
// the knight reaches from d4, and the brackets nest seven deep to list the other seven captures.
// Each bracket opens right after a move and holds an alternative to it. PMN3 shows the jump, from
// c3 over the own pawns to d5.
PuzzleList KnightMovesFactory::GetPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"PMN1", BRONZE, "8/8/2p1p3/1p3p2/3N4/1p3p2/2p1p3/8 w - - 0 1", "Nd4e2[Nd4c2[Nd4b3[Nd4b5[Nd4c6[Nd4e6[Nd4f5[Nd4f3]]]]]]]", "d4e6 d4c6 d4b5 d4b3 d4c2 d4e2 d4f3 d4f5"},
        {"PMN2", BRONZE, "8/8/8/8/8/5p2/8/6N1 w - - 0 1", "Ng1f3", "g1f3"},
        {"PMN3", BRONZE, "8/8/8/3r4/3P4/2NPP3/2P5/8 w - - 0 1", "Nc3d5"},
        {"PMN4", BRONZE, "8/8/8/2p5/4N3/8/b7/8 w - - 0 1", "Ne4c5 ba2b3 Nc5b3"},
        {"PMN5", SILVER, "8/8/8/p4r2/8/3N4/1b6/8 w - - 0 1", "Nd3b2 pa5a4 Nb2a4 rf5c5 Na4c5"},
        {"PMN6", SILVER, "1q6/4b3/2r5/8/3p4/5N2/8/8 w - - 0 1", "Nf3d4 rc6e6 Nd4e6 be7c5 Ne6c5 qb8b7 Nc5b7"},
        {"PMN7", GOLD,   "8/8/1q6/2p5/5p2/8/1b1P3r/5N2 w - - 0 1", "Nf1h2 pf4f3 Nh2f3 bb2e5 Nf3e5 pc5c4 Ne5c4 qb6a5 Nc4a5"},
        {"PMN8", GOLD,   "2q2b2/8/2r4p/3b4/3P1P2/6p1/4N3/8 w - - 0 1", "Ne2g3 bd5e4 Ng3e4 rc6f6 Ne4f6 ph6h5 Nf6h5 bf8g7 Nh5g7 qc8e6 Ng7e6"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// Covers the step, the double step, the slanting capture and promotion. In PMP5 "Pg4f5[Pg4g5
// pg7g6] pe6f5 Pe5e6" the bracket holds another first move with its reply, and the line after it
// goes on from Pg4f5. PMP8 climbs from f3 by captures on e4, f5, e6, d7 and c8; the last letter of
// "Pd7c8Q" names the new piece.
PuzzleList PawnMovePuzzleFactory::GetPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"PMP1", BRONZE, "8/8/8/8/4P3/8/8/8 w - - 0 1", " Pe4e5"},
        {"PMP2", BRONZE, "8/8/8/3pp3/4P3/8/8/8 w - - 0 1", " Pe4d5"},
        {"PMP3", BRONZE, "8/8/8/3p4/8/8/3P4/8 w - - 0 1", "Pd2d4[Pd2d3]", "d2d4"},
        {"PMP4", SILVER, "8/8/1p3p1p/pPp1pP2/P1PpP3/3P2P1/8/8 w - - 0 1", "Pg3g4 ph6h5 Pg4h5[Pg4g5 pf6g5]"},
        {"PMP5", SILVER, "8/6p1/4p3/3pPp2/3P1PP1/8/8/8 w - - 0 1", "Pg4f5[Pg4g5 pg7g6] pe6f5 Pe5e6"},
        {"PMP6", SILVER, "8/1p6/2pp4/1pP5/1P1P4/8/8/8 w - - 0 1", "Pc5d6[Pd4d5 pc6d5]"},
        {"PMP7", SILVER, "8/8/8/p2r4/8/1np5/2P5/8 w - - 0 1", "Pc2b3 pa5a4 Pb3a4 rd5b5 Pa4b5"},
        {"PMP8", GOLD,   "7q/2n3n1/8/8/4r3/5P2/3r4/8 w - - 0 1", "Pf3e4 ng7f5 Pe4f5 nc7e6 Pf5e6 rd2d7 Pe6d7 qh8c8 Pd7c8Q"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// These rows give a target position in place of a line of moves. Start and target must hold the
// same white pieces, or the target could not be reached by moving them. Black's side is the same
// in both, and in PMBS1 to PMBS10 it stands on its home squares as a model: the rooks on a8 and h8
// show where those from d4 and e4 belong, a1 and h1. PMBS11 drops that help and scatters all
// sixteen white pieces over the middle of the board.
PuzzleList BoardSetupPuzzlesFactory::GetPuzzles() {
    // clang-format off
    static constexpr BoardSetupRow ROWS[] = {
        {"PMBS1",  BRONZE, "r6r/8/8/8/3RR3/8/8/8 w - - 0 1", "r6r/8/8/8/8/8/8/R6R w - - 0 1", "d4a1 e4h1"},
        {"PMBS2",  BRONZE, "rn4nr/8/8/8/3NN3/8/8/R6R w - - 0 1", "rn4nr/8/8/8/8/8/8/RN4NR w - - 0 1"},
        {"PMBS3",  BRONZE, "rnb2bnr/8/8/8/3BB3/8/8/RN4NR w - - 0 1", "rnb2bnr/8/8/8/8/8/8/RNB2BNR w - - 0 1"},
        {"PMBS4",  BRONZE, "rnbq1bnr/8/8/8/3Q4/8/8/RNB2BNR w - - 0 1", "rnbq1bnr/8/8/8/8/8/8/RNBQ1BNR w - - 0 1"},
        {"PMBS5",  BRONZE, "rnbqkbnr/8/8/8/4K3/8/8/RNBQ1BNR w - - 0 1", "rnbqkbnr/8/8/8/8/8/8/RNBQKBNR w - - 0 1"},
        {"PMBS6",  SILVER, "rnbqkbnr/pppppppp/8/8/PPPPPPPP/8/8/RNBQKBNR w - - 0 1", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1"},
        {"PMBS7",  SILVER, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/NRBQKBNR w - - 0 1", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1"},
        {"PMBS8",  SILVER, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKNBR w - - 0 1", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1"},
        {"PMBS9",  GOLD,   "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/BNRQKNBR w - - 0 1", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1"},
        {"PMBS10", GOLD,   "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPR/RNBKQBNP w - - 0 1", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1"},
        {"PMBS11", GOLD,   "8/8/2PPPP2/2BBNN2/2PQKR2/2PRPP2/8/8 w - - 0 1", "8/8/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// The function is passed without being called, since GetSubLevel calls it. The third argument has
// to be written out because the caption key comes fourth, and C++ lets a call omit only trailing
// arguments.
std::unique_ptr<SubLevel> PieceMovesSubLevelFactory::GetRookMoves() {
    return PuzzleFactoryUtils::GetSubLevel("Rook Moves", RookMovesFactory::GetPuzzles, "", "ROOK_MOVES");
}

std::unique_ptr<SubLevel> PieceMovesSubLevelFactory::GetBishopMoves() {
    return PuzzleFactoryUtils::GetSubLevel("Bishop Moves", BishopMovesFactory::GetPuzzles, "", "BISHOP_MOVES");
}

std::unique_ptr<SubLevel> PieceMovesSubLevelFactory::GetQueenMoves() {
    return PuzzleFactoryUtils::GetSubLevel("Queen Moves", QueenMovesFactory::GetPuzzles, "", "QUEEN_MOVES");
}

std::unique_ptr<SubLevel> PieceMovesSubLevelFactory::GetKingMoves() {
    return PuzzleFactoryUtils::GetSubLevel("King Moves", KingMovesFactory::GetPuzzles, "", "KING_MOVES");
}

std::unique_ptr<SubLevel> PieceMovesSubLevelFactory::GetKnightMoves() {
    return PuzzleFactoryUtils::GetSubLevel("Knight Moves", KnightMovesFactory::GetPuzzles, "", "KNIGHT_MOVES");
}

std::unique_ptr<SubLevel> PieceMovesSubLevelFactory::GetPawnMoves() {
    return PuzzleFactoryUtils::GetSubLevel("Pawn Moves", PawnMovePuzzleFactory::GetPuzzles, "", "PAWN_MOVES");
}

// Unlike the other sub-levels of this level, this one names a text for its instructions as well as
// one for its caption.
std::unique_ptr<SubLevel> PieceMovesSubLevelFactory::GetBoardSetup() {
    return PuzzleFactoryUtils::GetSubLevel("Board Setup", BoardSetupPuzzlesFactory::GetPuzzles,
                                           "LEVEL1_INSTRUCTIONS_BOARD_SETUP", "BOARD_SETUP");
}

}  // namespace quillaby
