/*
 * Keeps the constant tables for weighing pieces against each other and for choosing the right
 * capture, and wraps each table in a sub-level. A table function converts its rows with PuzzlesOf,
 * and the matching sub-level function passes that table function to
 * PuzzleFactoryUtils::GetSubLevel and returns the result to a caller who then owns it. In the
 * capture tables Black is to move and the main line is a single capture; the brackets hold other
 * captures with White's answer. The functions share no changing state and can be called in any
 * order.
 */
#include "puzzles/catalogue/GameBasics.h"

#include "puzzles/catalogue/PuzzleRow.h"

namespace quillaby {

// These rows are ScaleRow, not PuzzleRow, so PuzzlesOf has to accept both. The first text lists
// White's pieces in capitals; the second is a comma list in small letters or a word such as "all".
// With the usual values of 1 for a pawn, 3 for a knight or bishop, 5 for a rook and 9 for a queen,
// GBS7 puts 6 on one side, which r and p match, as do n and three pawns. A changed list must still
// contain such a sum.
PuzzleList GameBasicsPuzzleFactory::GetScalesPuzzles() {
    // clang-format off
    static constexpr ScaleRow ROWS[] = {
        {"GBS1",  BRONZE, "P,P,P", "all black"},
        {"GBS2",  BRONZE, "B", "p,p,p"},
        {"GBS3",  BRONZE, "N", "b,p,p,p"},
        {"GBS4",  BRONZE, "R", "n,b,p,p,p,p,p"},
        {"GBS5",  SILVER, "R,P", "b,b,n,n,p,p,p,p,p"},
        {"GBS6",  SILVER, "Q", "r,r,b,b,n,n,p,p,p"},
        {"GBS7",  SILVER, "B,N", "r,r,n,p,p,p"},
        {"GBS8",  GOLD,   "Q,P", "all"},
        {"GBS9",  GOLD,   "R,R", "all"},
        {"GBS10", GOLD,   "B,B,N,P", "all"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// The right capture is the one with the best balance, not simply an unprotected piece. In GBR6 the
// queen on d8 is guarded by the rook on d2, yet taking her wins 9 for 5, while the other three
// captures lose the rook for a rook or a bishop. Some positions, such as GBR1, have no kings, so
// code that reads these rows cannot demand them.
PuzzleList GameBasicsPuzzleFactory::GetRookCapturesPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"GBR1", BRONZE, "8/8/8/1B2r3/8/4R3/8/8 b - - 0 1", "re5e3"},
        {"GBR2", BRONZE, "8/8/8/4r2Q/8/8/4R3/8 b - - 0 1", "re5h5[re5e2 Qh5e2]"},
        {"GBR3", BRONZE, "8/8/8/P2r2P1/1P6/8/3B4/8 b - - 0 1", "rd5d2[rd5g5[rd5a5 Pb4a5] Bd2g5]"},
        {"GBR4", SILVER, "8/8/8/8/P1r3B1/1N5P/8/2Q5 b - - 0 1", "rc4c1[rc4g4 Ph3g4]"},
        {"GBR5", SILVER, "7k/8/1p6/p7/3Nr1P1/4N2P/5PK1/8 b - - 0 1", "re4d4[re4g4[re4e3 Pf2e3] Ph3g4]"},
        {"GBR6", SILVER, "3Q4/8/1R1r3B/8/8/8/3R4/8 b - - 0 1", "rd6d8[rd6b6[rd6d2[rd6h6 Rb6h6] Qd8d2] Qd8b6]"},
        {"GBR7", GOLD,   "8/8/3n1k2/p2p3P/3P2K1/3r1B2/3R4/8 b - - 0 1", "rd3d2[rd3d4[rd3f3 Kg4f3] Rd2d4]"},
        {"GBR8", GOLD,   "2Nr3k/3B1ppp/8/p7/P7/5P1P/6P1/4K3 b - - 0 1", "rd8d7[rd8c8 Bd7c8]"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// A bracket may also move a piece other than the bishop: in GBB6 the rook's rc8c3 is listed,
// answered by Ne2c3. In GBB2 the marks show the good capture without a colour and the bad one,
// where the pawn on a2 takes back, in red.
PuzzleList GameBasicsPuzzleFactory::GetBishopCapturePuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"GBB1", BRONZE, "8/B7/7R/8/8/4b3/8/8 b - - 0 1", "be3h6"},
        {"GBB2", BRONZE, "8/8/8/3b4/8/1P6/P5N1/8 b - - 0 1", "bd5g2[bd5b3 Pa2b3]", "d5g2 d5b3:red"},
        {"GBB3", BRONZE, "8/8/8/4b3/8/8/1R5Q/8 b - - 0 1", "be5h2[be5b2 Qh2b2]"},
        {"GBB4", SILVER, "8/4P3/8/2b5/8/N7/1P3R2/8 b - - 0 1", "bc5f2[bc5a3 Pb2a3]"},
        {"GBB5", SILVER, "4R3/6pk/2b4p/8/3n4/7P/5PN1/7K b - - 0 1", "bc6e8[bc6g2 Kh1g2]"},
        {"GBB6", SILVER, "2r5/1B3p2/b4k2/7p/4P3/2P5/4NK2/8 b - - 0 1", "ba6b7[ba6e2[rc8c3 Ne2c3] Kf2e2]"},
        {"GBB7", GOLD,   "4r3/3R1pk1/4b2p/2PB2p1/3pP3/3P2KP/8/8 b - - 0 1", "be6d7[be6h3[be6d5 Pe4d5] Kg3h3]"},
        {"GBB8", GOLD,   "8/6k1/8/4p2p/r2bP2P/p1B1N3/B4PP1/4K3 b - - 0 1", "bd4c3[bd4e3 Pf2e3]"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// Because the queen is worth most, a guarded piece is rarely worth taking. In GBQ2 the free knight
// on h6 beats the rook on d1, where Bc2d1 would cost 9 for 5. In GBQ7 even trading queens on c1 is
// worse than taking the unguarded bishop on g8.
PuzzleList GameBasicsPuzzleFactory::GetQueenCapturePuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"GBQ1", BRONZE, "8/8/3R4/8/1q4Q1/8/8/8 b - - 0 1", "qb4g4"},
        {"GBQ2", BRONZE, "8/8/3q3N/8/8/8/2B5/3R4 b - - 0 1", "qd6h6[qd6d1 Bc2d1]", "d6h6 d6d1:red"},
        {"GBQ3", BRONZE, "8/8/8/4q2N/8/4P3/5P2/R7 b - - 0 1", "qe5a1[qe5e3 Pf2e3]"},
        {"GBQ4", SILVER, "6k1/1bqQ3p/8/8/5N2/4P3/7K/8 b - - 0 1", "qc7d7[qc7f4 Pe3f4]"},
        {"GBQ5", SILVER, "6k1/4bp2/5q2/8/8/8/5QP1/R5K1 b - - 0 1", "qf6a1[qf6f2 Kg1f2]"},
        {"GBQ6", SILVER, "4k3/6p1/2n5/8/3q2P1/8/8/3Q1KN1 b - - 0 1", "qd4d1[qd4g4[qd4g1 Kf1g1] Qd1g4]"},
        {"GBQ7", GOLD,   "6B1/8/8/8/2q2R2/B7/8/2Q5 b - - 0 1", "qc4g8[qc4c1[qc4f4 Qc1f4] Ba3c1]"},
        {"GBQ8", GOLD,   "5r1k/p3rq1p/1p6/7Q/2R5/P3b3/1P5P/1K1B3R b - - 0 1", "qf7c4[qf7h5 Bd1h5]"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// A king may not take a guarded piece, so the brackets here hold captures by Black's other pieces
// only. In GBK1 the rook on c3 is guarded by the knight on e4, which leaves the knight itself as
// the king's capture.
PuzzleList GameBasicsPuzzleFactory::GetKingCapturePuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"GBK1", BRONZE, "8/8/8/8/3kN3/2R5/8/8 b - - 0 1", "kd4e4"},
        {"GBK2", BRONZE, "8/8/8/4kP2/3R4/8/8/8 b - - 0 1", "ke5d4", "e5d4"},
        {"GBK3", BRONZE, "8/8/2P5/1Nk5/3R4/4P3/8/8 b - - 0 1", "kc5b5"},
        {"GBK4", SILVER, "8/5N2/4k3/3R1P2/6P1/8/8/8 b - - 0 1", "ke6d5"},
        {"GBK5", SILVER, "8/4P3/3kB3/2R3P1/1P6/8/8/8 b - - 0 1", "kd6e6"},
        {"GBK6", SILVER, "5R2/4k3/4P1b1/8/3K2n1/3N3p/8/8 b - - 0 1", "ke7f8[bg6d3 Kd4d3]"},
        {"GBK7", GOLD,   "r7/2B5/2k5/3R1p1p/6pP/6P1/4nPK1/8 b - - 0 1", "kc6d5[ne2g3 Pf2g3]"},
        {"GBK8", GOLD,   "8/1p2rRp1/1P4n1/2k5/2B5/8/2PK4/8 b - - 0 1", "kc5c4[re7f7 Bc4f7]"},
        {"GBK9", GOLD,   "8/p7/8/3n4/8/2PNkP2/1P5P/3KB1r1 b - - 0 1", "ke3d3[rg1e1[nd5c3 Pb2c3] Nd3e1]"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// Where the targets are worth the same, protection decides: in GBN5 the bishop on c6 is free,
// while the king on f1 guards the knight on e2. Where both are free, value decides, as in GBN1
// with the queen on a3 and the rook on d4.
PuzzleList GameBasicsPuzzleFactory::GetKnightCapturePuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"GBN1", BRONZE, "8/8/8/1n6/3R4/Q7/8/8 b - - 0 1", "nb5a3"},
        {"GBN2", BRONZE, "8/8/8/3n4/1B3R2/P7/8/8 b - - 0 1", "nd5f4[nd5b4 Pa3b4]", "d5f4 d5b4:red"},
        {"GBN3", BRONZE, "8/8/7R/5n2/3B3N/2P3P1/8/8 b - - 0 1", "nf5h6[nf5h4[nf5d4 Pc3d4] Pg3h4]"},
        {"GBN4", SILVER, "1N6/3n2k1/1R6/5pp1/4b3/7P/7K/8 b - - 0 1", "nd7b6[nd7b8 Rb6b8]"},
        {"GBN5", SILVER, "8/5p2/2B1p3/k1b5/3n4/8/1P2NP2/5K2 b - - 0 1", "nd4c6[nd4e2 Kf1e2]"},
        {"GBN6", SILVER, "3N4/5pk1/1P2n3/7p/2KR1P2/4r3/8/8 b - - 0 1", "ne6d4[ne6f4[ne6d8 Rd4d8] Rd4f4]"},
        {"GBN7", GOLD,   "2k5/1p3pp1/8/1Bb5/3n4/8/P3N1PP/7K b - - 0 1", "nd4b5[nd4e2 Bb5e2]"},
        {"GBN8", GOLD,   "2r3k1/ppr2pp1/3Rb2p/8/2n5/P3PP2/3BB1PP/2R3K1 b - - 0 1", "nc4d6[nc4e3[nc4d2 Rd6d2] Bd2e3]"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// A pawn risks little, so even a guarded piece can be right: in GBP8 the knight on f3 is covered
// by the king on g2, but the trade is still 3 for 1. GBP5 has the same position and answer as GBM4
// in the next table, so the two should be changed together.
PuzzleList GameBasicsPuzzleFactory::GetPawnCaptures() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"GBP1", BRONZE, "6k1/6qp/4p3/3Q1R2/8/8/8/5K2 b - - 0 1", "pe6d5"},
        {"GBP2", BRONZE, "8/8/8/3p4/2N1P3/8/8/8 b - - 0 1", "pd5c4", "d5c4"},
        {"GBP3", BRONZE, "8/8/8/5p2/4R1B1/7P/8/8 b - - 0 1", "pf5e4[pf5g4 Ph3g4]"},
        {"GBP4", SILVER, "4k3/6b1/2N1p3/3P4/b2p4/2R1P3/8/4K3 b - - 0 1", "pd4c3[ba4c6[pd4e3 Rc3e3] Pd5c6]"},
        {"GBP5", SILVER, "4k3/3p3p/8/4p3/3BBR2/8/4P3/4K3 b - - 0 1", "pe5f4"},
        {"GBP6", SILVER, "6k1/3r4/7p/6p1/4p3/3RKP2/4P3/3N4 b - - 0 1", "pe4d3[pe4f3[rd7d3 Pe2d3] Pe2f3]"},
        {"GBP7", GOLD,   "8/1q1rk1p1/4p1np/1Nbp4/2P1R3/1Q3NP1/P5KP/8 b - - 0 1", "pd5e4[pd5c4[qb7b5 Pc4b5] Re4c4]"},
        {"GBP8", GOLD,   "6kb/5p2/1p6/3pB2p/6p1/5NPP/1P3PK1/8 b - - 0 1", "pg4f3[pg4h3[bh8e5 Nf3e5] Kg2h3]"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// Any Black piece may be the one to move here, so the brackets go deepest. In GBM11 the answers
// close from the inside out: ra8a4 meets Qa3a4, qf5h3 meets Pg2h3, qf5f3 meets Pg2f3 and rd2f2
// meets Rf3f2. GBM10 is the row whose FEN keeps a castling right, the K for White's king side.
PuzzleList GameBasicsPuzzleFactory::GetMiscCaptures() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"GBM1",  BRONZE, "5k2/8/2Q5/8/8/8/2r3R1/4K3 b - - 0 1", "rc2c6"},
        {"GBM2",  BRONZE, "8/3bp3/5k2/6r1/R7/7P/6B1/7K b - - 0 1", "bd7a4[rg5g2[bd7h3 Bg2h3] Kh1g2]", "d7a4 g5g2:red"},
        {"GBM3",  BRONZE, "4k3/5p1p/3b4/8/4n3/R1B5/3PK3/8 b - - 0 1", "bd6a3[ne4d2[ne4c3 Pd2c3] Bc3d2]"},
        {"GBM4",  SILVER, "4k3/3p3p/8/4p3/3BBR2/8/4P3/4K3 b - - 0 1", "pe5f4"},
        {"GBM5",  SILVER, "3q2k1/2p1Q1p1/8/3b4/8/1P3N2/P6K/8 b - - 0 1", "qd8e7[bd5b3 Pa2b3]"},
        {"GBM6",  SILVER, "6k1/1p3p2/8/r3P3/3B4/1K6/4nP2/R7 b - - 0 1", "ne2d4[ra5e5[ra5a1 Bd4a1] Bd4e5]"},
        {"GBM7",  SILVER, "6k1/5ppp/6n1/4n3/2N5/5N1P/5PP1/6K1 b - - 0 1", "ne5c4[ne5f3 Pg2f3]"},
        {"GBM8",  GOLD,   "8/p2k4/P6p/3P2p1/5B2/3r4/1r1N3P/2RK4 b - - 0 1", "pg5f4[rb2d2[rd3d2 Bf4d2] Bf4d2]"},
        {"GBM9",  GOLD,   "r1r5/2nk1p1p/1p3B2/pNR2P2/P5P1/3p3P/2bP4/4RK2 b - - 0 1", "pb6c5[nc7b5 Pa4b5]"},
        {"GBM10", GOLD,   "5k2/p3np1p/5n2/3p4/2p5/2q1P3/P1bN1PPP/Q3KB1R b K - 0 1", "qc3a1[qc3e3[qc3d2 Ke1d2] Pf2e3]"},
        {"GBM11", GOLD,   "r7/1kp5/1p5p/5qp1/PB1n4/Q4R1P/3r1PP1/2R3K1 b - - 0 1", "nd4f3[rd2f2[qf5f3[qf5h3[ra8a4 Qa3a4] Pg2h3] Pg2f3] Rf3f2]"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

std::unique_ptr<SubLevel> GameBasicsSubLevelFactory::GetScales() {
    // Only this call passes an instruction key; the capture sub-levels below use the two-argument
    // form.
    return PuzzleFactoryUtils::GetSubLevel("Scales", GameBasicsPuzzleFactory::GetScalesPuzzles,
                                           "LEVEL2_INSTRUCTIONS_LEVEL_SCALES");
}

std::unique_ptr<SubLevel> GameBasicsSubLevelFactory::GetRookCaptures() {
    return PuzzleFactoryUtils::GetSubLevel("Rook Captures", GameBasicsPuzzleFactory::GetRookCapturesPuzzles);
}

std::unique_ptr<SubLevel> GameBasicsSubLevelFactory::GetBishopCaptures() {
    return PuzzleFactoryUtils::GetSubLevel("Bishop Captures", GameBasicsPuzzleFactory::GetBishopCapturePuzzles);
}

std::unique_ptr<SubLevel> GameBasicsSubLevelFactory::GetQueenCaptures() {
    return PuzzleFactoryUtils::GetSubLevel("Queen Captures", GameBasicsPuzzleFactory::GetQueenCapturePuzzles);
}

std::unique_ptr<SubLevel> GameBasicsSubLevelFactory::GetKingCaptures() {
    return PuzzleFactoryUtils::GetSubLevel("King Captures", GameBasicsPuzzleFactory::GetKingCapturePuzzles);
}

std::unique_ptr<SubLevel> GameBasicsSubLevelFactory::GetKnightCaptures() {
    return PuzzleFactoryUtils::GetSubLevel("Knight Captures", GameBasicsPuzzleFactory::GetKnightCapturePuzzles);
}

std::unique_ptr<SubLevel> GameBasicsSubLevelFactory::GetPawnCaptures() {
    // The table function has the same name as the function being defined, so its
    // GameBasicsPuzzleFactory prefix is needed: a bare GetPawnCaptures here would mean this
    // function itself.
    return PuzzleFactoryUtils::GetSubLevel("Pawn Captures", GameBasicsPuzzleFactory::GetPawnCaptures);
}

std::unique_ptr<SubLevel> GameBasicsSubLevelFactory::GetCapturesSummary() {
    return PuzzleFactoryUtils::GetSubLevel("Summary Captures", GameBasicsPuzzleFactory::GetMiscCaptures);
}

}  // namespace quillaby
