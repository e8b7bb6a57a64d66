/*
 * Builds nine sub-levels of named mating patterns, each from a table of rows that PuzzlesOf turns
 * into puzzles. A row gives an id, a coin, a FEN with Black to move, a solution and sometimes
 * from-to square pairs. A move is written as piece letter, from square and to square, in lower
 * case for Black and upper case for White. Brackets after a move hold an alternative to it,
 * usually with the reply that spoils it, and they may nest; the main line resumes after the
 * closing bracket. GetSubLevels hands the builders on as functions, in the order of the list it
 * returns.
 */
#include "puzzles/catalogue/AdvancedMates.h"

#include "puzzles/catalogue/PuzzleRow.h"

namespace quillaby {

// In MK1 the queen lands on g2, next to the king on g1, where the king on f3 guards it. MK2 shows
// how brackets nest: qc2g2 is the solution, qc2d1 is answered by Rd5d1, and inside that qc2c5 is
// answered by Rd5c5. In MK7 the main line goes on after the bracket with Ke1d1 and qf2d2. Progress
// is stored under the id, so a row keeps its id wherever it stands, as MK20 does between MK9 and
// MK11.
PuzzleList AdvancedMatesSubLevelFactory::GetKissMatePuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"MK1",  BRONZE, "8/8/8/8/8/5k2/4q3/6K1 b - - 0 1", "qe2g2"},
        {"MK2",  BRONZE, "8/8/p6p/P2R3P/8/6k1/1pq5/3R2K1 b - - 0 1", "qc2g2[qc2d1[qc2c5 Rd5c5] Rd5d1]", "g3g2"},
        {"MK3",  BRONZE, "6k1/5ppp/8/8/8/6p1/PP1q4/R4R1K b - - 0 1", "qd2h2[qd2f2 Rf1f2]", "g3h2"},
        {"MK4",  BRONZE, "7k/2pB2pp/5p2/B3P3/8/3p1N2/2q3PP/4K3 b - - 0 1", "qc2e2[qc2c3[qc2d2 Ke1d2] Ba5c3]"},
        {"MK5",  BRONZE, "8/5B1k/5Qp1/5p1p/p2Pqn2/8/1P4PK/8 b - - 0 1", "qe4g2[nf4g2 Qf6g6]"},
        {"MK6",  BRONZE, "3k4/pQ5p/8/2b3P1/7P/5Pq1/PP6/5K2 b - - 0 1", "qg3f2[qg3f3[qg3g2 Kf1g2] Qb7f3]"},
        {"MK7",  BRONZE, "8/8/4Q3/7k/5q1p/4p3/8/4K3 b - - 0 1", "qf4f2[qf4f1 Ke1f1] Ke1d1 qf2d2"},
        {"MK8",  BRONZE, "1k6/8/1p3b2/p2Q4/7q/K7/8/2R5 b - - 0 1", "qh4b4[qh4a4 Ka3a4] Ka3a2 qb4b2"},
        {"MK9",  SILVER, "3k4/3n4/8/RK2p2R/P5P1/1P6/8/2q5 b - - 0 1", "qc1c5[qc1c6[qc1c4 Kb5c4] Kb5c6] Kb5a6 qc5b6"},
        {"MK20", SILVER, "8/2k1r3/2q5/7p/Rp6/1Qp3PP/7K/8 b - - 0 1", "re7e2[qc6g2[qc6a4 Qb3a4] Kh2g2] Kh2g1 qc6g2"},
        {"MK11", SILVER, "6k1/p4pp1/1qb4p/1p6/6n1/P1PQ2P1/1B4BP/5N1K b - - 0 1", "ng4f2[qb6g1[bc6g2 Kh1g2] Kh1g1] Kh1g1 nf2h3 Kg1h1 qb6g1"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// MBR1 is the bare pattern: the rook checks on e1 and White's own pawns on f2, g2 and h2 shut the
// king in. Small pieces can carry a position: in MBR2 the black pawn on b5 keeps the queen on a6
// from blocking on f1. MBR12 nests six other rook moves, each answered by Kg1f1; with this depth
// there must be one reply and one closing bracket for each opening one.
PuzzleList AdvancedMatesSubLevelFactory::GetBackRankMate() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"MBR1",  BRONZE, "4r1k1/5pp1/7p/8/8/8/1R3PPP/6K1 b - - 0 1", "re8e1"},
        {"MBR2",  BRONZE, "8/3b1k2/Q3p1p1/1p1r3p/8/8/P4PPP/6K1 b - - 0 1", "rd5d1", "d1g1"},
        {"MBR3",  BRONZE, "3rr1k1/1p3pp1/7p/8/8/5Q2/5PPP/R1B3K1 b - - 0 1", "re8e1[rd8d1 Qf3d1]"},
        {"MBR4",  BRONZE, "3R4/1p3kp1/p4p2/7p/1B6/P7/1P2q1PP/7K b - - 0 1", "qe2f1[qe2g2[qe2d1 Rd8d1] Kh1g2]"},
        {"MBR5",  SILVER, "R7/5k2/3P1ppp/3np3/2r5/5N2/5PPP/6K1 b - - 0 1", "rc4c1 Nf3e1 rc1e1"},
        {"MBR6",  SILVER, "4r1k1/p4pp1/6r1/3p3p/1P1N1Q2/2P5/P3qPPP/R5K1 b - - 0 1", "qe2e1[qe2f2[qe2d1 Ra1d1] Kg1f2] Ra1e1 re8e1"},
        {"MBR7",  SILVER, "3Q4/p5k1/Pp5p/2p2q2/4pn1B/1PP5/6PP/6K1 b - - 0 1", "nf4e2[nf4h3 Pg2h3] Kg1h1 qf5f1"},
        {"MBR8",  SILVER, "4rrk1/1R4pp/8/3p4/2bP4/4q3/1Q4PP/1R5K b - - 0 1", "qe3e1[qe3c1[qe3g1 Rb1g1] Rb1c1] Rb1e1 re8e1"},
        {"MBR9",  GOLD,   "2r3k1/4RR1p/p2p2pQ/2p5/q1Pb4/P2b4/6PP/7K b - - 0 1", "qa4d1[qa4c4[qa4a3 Qh6h7] Qh6h7] Re7e1 qd1e1 Rf7f1 qe1f1"},
        {"MBR10", GOLD,   "5rrk/ppR3pp/1q1P2b1/4Q3/8/P7/5PPP/4R1K1 b - - 0 1", "qb6f2[qb6c7 Pd6c7] Kg1h1 qf2f1 Re1f1 rf8f1"},
        {"MBR11", GOLD,   "2r3k1/RR3pp1/4b2p/8/p7/6P1/PP4PP/1K6 b - - 0 1", "be6f5[rc8c1 Kb1c1] Kb1a1 rc8c1"},
        {"MBR12", GOLD,   "6k1/RR4p1/1p5p/2b5/p6B/5BP1/P4rPP/6K1 b - - 0 1", "rf2f3[rf2b2[rf2c2[rf2d2[rf2e2[rf2a2[rf2f1 Kg1f1] Kg1f1] Kg1f1] Kg1f1] Kg1f1] Kg1f1] Kg1h1 rf3f1"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// Two heavy pieces take neighbouring lines: in ML1 the rook on g2 holds the second rank while the
// queen checks along the first. A promotion adds the new piece's letter, as in pe2e1q of ML8. The
// bracketed pe2e1r there has no reply because it mates as well: the queen on f2 checks along the
// opened rank, and the new rook covers c1 and d1.
PuzzleList AdvancedMatesSubLevelFactory::GetLadderMate() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"ML1", BRONZE, "1k6/7q/8/8/8/8/6r1/K7 b - - 0 1", "qh7h1", "g2a2 h1a1"},
        {"ML2", BRONZE, "1R6/4k3/8/3r4/5P2/P6P/2r5/7K b - - 0 1", "rd5d1[rc2h2 Kh1h2]", "c2h2 d1h1"},
        {"ML3", BRONZE, "5K2/1r6/2r5/8/7P/1k6/8/R7 b - - 0 1", "rc6c8[rb7f7 Kf8f7]"},
        {"ML4", BRONZE, "R7/6pk/4q3/2pN3p/2P2B1P/6P1/1r6/6K1 b - - 0 1", "qe6e1[qe6d5[qe6e3 Bf4e3] Pc4d5]"},
        {"ML5", BRONZE, "1k3r2/pp2r3/8/1N6/P7/1P4K1/8/2R5 b - - 0 1", "re7g7[rf8f3 Kg3f3] Kg3h4 rf8h8"},
        {"ML6", SILVER, "8/4R3/P6k/3N1P2/2P1p3/1KP1P3/6r1/7q b - - 0 1", "qh1b1 Kb3a4 rg2a2"},
        {"ML7", SILVER, "8/3PP1k1/1r6/8/r7/6K1/8/8 b - - 0 1", "rb6b3[ra4g4 Kg3g4] Kg3f2 ra4a2 Kf2e1 rb3b1"},
        {"ML8", SILVER, "6k1/5ppp/8/8/8/2QP4/3Kpq2/8 b - - 0 1", "pe2e1q[pe2e1r]"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// In MSM1 the knight on f2 mates because White's own rook and pawns fill g1, g2 and h2. MSM7
// forces that picture: the queen gives itself up on g1, Rf1g1 blocks the king's last square, and
// nh3f2 mates. An alternative may also be a full winning line, as in MSM10, where both nd4e2 and
// nd4f3 run on to ne4f2.
PuzzleList AdvancedMatesSubLevelFactory::GetSmotheredMate() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"MSM1",  BRONZE, "5rk1/5pp1/7p/8/4n3/8/6PP/6RK b - - 0 1", "ne4f2"},
        {"MSM2",  BRONZE, "8/2R5/6pk/P2pp3/r3n2p/7P/1b4PB/6RK b - - 0 1", "ne4f2", "f2h1"},
        {"MSM3",  BRONZE, "r1bqkb1r/pp2pp1p/3p1np1/2p5/2PnP3/2N3PP/PP1PNP2/R1BQKB1R b KQkq - 0 1", "nd4f3[nd4e2[nd4c2 Qd1c2] Bf1e2]"},
        {"MSM4",  BRONZE, "r1bqk2r/1pppnpb1/6pp/p3p3/1nP3P1/2NPP2P/PP1BNP2/R2QKB1R b KQkq - 0 1", "nb4d3[nb4c2 Qd1c2]"},
        {"MSM5",  BRONZE, "5k2/4Rppp/p2P1n2/5P2/3R4/3n4/P2rN1PP/7K b - - 0 1", "rd2d1[nd3f2[rd2e2 Re7e2] Kh1g1] Ne2g1 nd3f2"},
        {"MSM6",  SILVER, "6k1/P4p2/6p1/2QpPr2/6n1/8/1P4PP/7K b - - 0 1", "rf5f1[ng4f2 Kh1g1] Qc5g1 ng4f2"},
        {"MSM7",  SILVER, "1rb2rk1/p4p1p/1q4p1/4Q2n/2P1P3/1P1P2Pn/1B4BP/1R3R1K b - - 0 1", "qb6g1[nh3f2[qb6b3 Qe5h8] Rf1f2] Rf1g1 nh3f2"},
        {"MSM8",  SILVER, "r1b1k3/8/pp1Pp1p1/4Nq2/7R/6B1/PPn2PP1/1K1R1B2 b - - 0 1", "nc2a3[qf5e5 Bg3e5] Kb1a1 qf5b1 Rd1b1 na3c2"},
        {"MSM9",  GOLD,   "1r2r1k1/2QR2p1/1p2p2p/1P2P3/P3nP2/4q3/4N1PP/4R2K b - - 0 1", "ne4f2[qe3g1[ne4g3 Ph2g3] Kh1g1] Kh1g1 nf2h3 Kg1h1 qe3g1 Ne2g1 nh3f2"},
        {"MSM10", GOLD,   "r5k1/5ppp/8/2q1P3/3nn3/8/PPP3PP/R2Q1RK1 b - - 0 1", "nd4e2[nd4f3 Kg1h1 qc5g1 Rf1g1 ne4f2] Kg1h1 qc5g1 Rf1g1 ne4f2"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// One piece strikes next to the king while another backs it along the same line. In MBM1 the queen
// mates on h1 because the rook on h8 guards it down the open h-file, so a piece added on that file
// would spoil the row. The coin belongs to the row and not to its place: MBM5 is GOLD between two
// SILVER rows.
PuzzleList AdvancedMatesSubLevelFactory::GetBatteryMate() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"MBM1",  BRONZE, "r3kbnr/1pp2pp1/p1p5/4N3/4P2q/5Pp1/PPPP2P1/RNBQR1K1 b kq - 0 10", "qh4h1"},
        {"MBM2",  BRONZE, "8/R4pk1/6p1/4b3/5qBp/5P2/8/4R2K b - - 0 1", "qf4h2[qf4g4[qf4f3 Bg4f3] Pf3g4]", "e5h2"},
        {"MBM3",  BRONZE, "5rk1/Q7/5qp1/4p3/8/1P2R3/P4P2/5K2 b - - 0 1", "qf6f2[qf6a6 Qa7a6]"},
        {"MBM4",  SILVER, "8/8/1Q1b1kp1/4q3/8/P5P1/7K/8 b - - 0 1", "qe5g3[qe5b2 Qb6b2] Kh2h1 qg3h2"},
        {"MBM5",  GOLD,   "7k/n2Q2pp/1b3q2/3Bp3/1P6/P3P1P1/2r2r1P/1RB1R1K1 b - - 0 1", "rf2g2[rf2f1 Re1f1] Bd5g2 qf6f2[rc2g2 Kg1g2] Kg1h1 qf2g2"},
        {"MBM6",  SILVER, "bk5r/2p5/1pP1pp1q/7r/p7/P3P1P1/4QPB1/1RR3K1 b - - 0 1", "rh5h1 Bg2h1 qh6h1"},
        {"MBM7",  SILVER, "r1b3k1/2pq2p1/1bp4p/p3p3/P3N3/BPPP1r1P/3Q2PK/3RR3 b - - 0 1", "rf3h3[qd7h3 Pg2h3] Pg2h3 qd7h3"},
        {"MBM8",  SILVER, "5k2/4p3/8/2p3P1/3bQB2/8/q4P2/6K1 b - - 0 1", "qa2f2[bd4f2[qa2b1 Qe4b1] Kg1h1] Kg1h1 qf2g1"},
        {"MBM9",  GOLD,   "6k1/1B3p1p/1p2b3/1Pp1Q3/5P1q/P1Pr4/3r1PP1/R3R1K1 b - - 0 1", "qh4f2[rd2f2[qh4h2 Kg1h2] Re1e3] Kg1h1 rd3h3 Pg2h3 qf2h2"},
        {"MBM10", GOLD,   "3Q4/1p3ppk/5r1p/p1b4P/4q1bR/P1P2P2/4N1P1/R4K2 b - - 0 1", "rf6f3[qe4f3[qe4e2 Kf1e2] Pg2f3] Pg2f3 qe4f3[qe4e2 Kf1e2] Kf1e1 qf3e2"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// The knight on e2 takes g1 and g3 from the king, and a rook or queen checks along the h-file;
// MAM1 names those two squares in its last column. In MAM4 the queen is first given up on h2 to
// draw the king onto the file, and rd6h6 then mates.
PuzzleList AdvancedMatesSubLevelFactory::GetAnastasiaMate() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"MAM1", BRONZE, "6k1/5ppp/4p3/r7/8/8/4nPPK/5R2 b - - 0 1", "ra5h5", "e2g1 e2g3"},
        {"MAM2", BRONZE, "7k/5R2/6Qp/p7/2p4P/P7/4n1PK/4q3 b - - 0 1", "qe1h4[qe1g3[qe1h1 Kh2h1] Qg6g3]", "e2g1 e2g3"},
        {"MAM3", SILVER, "5r2/p3k3/8/2N5/P7/1Pn5/6P1/5RK1 b - - 0 1", "nc3e2[rf8f1 Kg1f1] Kg1h2 rf8h8"},
        {"MAM4", SILVER, "3r2k1/p1p2ppp/3r4/2N4q/1P2P3/PQ3P2/1B2n1PP/5R1K b - - 0 1", "qh5h2[qh5c5 Pb4c5] Kh1h2 rd6h6"},
        {"MAM5", GOLD,   "2bk4/pp3p1p/3p2p1/3N4/3nr2r/1B6/PP3PPP/R4RK1 b - - 0 1", "nd4e2[rh4h2[nd4b3 Pa2b3] Kg1h2] Kg1h1 rh4h2 Kh1h2 re4h4"},
        {"MAM6", GOLD,   "6k1/pp3pb1/2p3p1/7p/2PPrq1P/5N2/PPQ1nPP1/R2R3K b - - 0 1", "qf4h4[qf4f3[qf4h2 Kh1h2] Pg2f3] Nf3h2 qh4h2 Kh1h2 re4h4"},
        {"MAM7", GOLD,   "6k1/1pp3pp/5r2/3q4/4n3/6PQ/PPP4P/1KR1R3 b - - 0 1", "ne4d2[qd5a2[ne4c3 Pb2c3] Kb1a2] Kb1a1 qd5a2 Ka1a2 rf6a6"},
        {"MAM8", GOLD,   "6k1/5ppp/3q4/5r2/3n4/8/PP3PPP/2Q2RK1 b - - 0 1", "nd4e2[qd6h2 Kg1h2] Kg1h1 qd6h2 Kh1h2 rf5h5"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// Rook and knight work as a pair, with the knight guarding the rook and covering a flight square.
// In MCH1 the knight on c3 protects the rook on d1 and takes e2, while the pawn on d4 guards the
// knight and covers e3.
PuzzleList AdvancedMatesSubLevelFactory::GetCaptainHookMate() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"MCH1",  BRONZE, "8/8/8/3k4/3p4/1Pn5/2PK4/7r b - - 0 1", "rh1d1"},
        {"MCH2",  BRONZE, "8/6k1/8/3p4/7p/Q5n1/6PK/5r2 b - - 0 1", "rf1h1", "h4g3 g3h1"},
        {"MCH3",  SILVER, "8/5pk1/6p1/2Q5/1P3r1p/6nP/6P1/6K1 b - - 0 1", "rf4f1 Kg1h2 rf1h1"},
        {"MCH4",  BRONZE, "8/2pB4/5k2/6n1/6p1/4RnPr/5PK1/5R2 b - - 0 1", "rh3h2[rh3g3 Pf2g3]"},
        {"MCH5",  BRONZE, "8/8/1N1pk2p/4p3/R2nP2b/4KP1P/3B4/5r2 b - - 0 1", "rf1f3[nd4f3[rf1e1 Bd2e1] Ke3d3]"},
        {"MCH6",  SILVER, "8/8/7k/R5pp/4p3/4P1PP/5P2/3rn1K1 b - - 0 1", "ne1f3[ne1g2 Kg1g2] Kg1g2 rd1g1"},
        {"MCH7",  SILVER, "8/3R4/7R/2k4p/3b1P1P/3P2P1/r4n1K/8 b - - 0 1", "nf2g4[nf2h3 Kh2h3] Kh2h3 ra2h2"},
        {"MCH8",  SILVER, "6k1/1R6/p5pB/P6p/3p4/5PP1/4P2P/r2n1K2 b - - 0 1", "nd1e3[nd1f2 Kf1f2] Kf1f2 ra1f1"},
        {"MCH9",  SILVER, "8/2r2k2/5pp1/p6p/R1p4P/4RNP1/1P3P2/1Knr4 b - - 0 1", "nc1b3[nc1a2 Kb1a2] Kb1a2 rd1a1"},
        {"MCH10", GOLD,   "8/7k/8/1R5p/6p1/1N1PPnPr/5PK1/8 b - - 0 1", "rh3h2[rh3g3 Kg2g3] Kg2f1 rh2h1 Kf1e2 rh1e1"},
        {"MCH11", GOLD,   "6k1/5p2/1p1qp1p1/8/Q2Pp1Pp/P3P2P/2RB1PK1/1r4n1 b - - 0 1", "qd6h2[qd6g3 Pf2g3] Kg2h2 ng1f3 Kh2g2 rb1g1"},
        {"MCH12", GOLD,   "7k/7p/1n6/pp3pQ1/2qPrNpP/2P3P1/rR3P2/2B1nRK1 b - - 0 1", "ne1f3[qc4f1 Kg1f1] Kg1g2 qc4f1 Kg2f1 re4e1 Kf1g2 re1g1"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// Two rooks side by side protect each other next to the king. In MTT1 the rooks end on g2 and h2,
// so the king on g1 can take neither, and its own rook blocks f1.
PuzzleList AdvancedMatesSubLevelFactory::GetTwinTowersMate() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"MTT1", BRONZE, "6k1/5p1p/6p1/8/8/8/2r4r/2R2RK1 b - - 0 1", "rc2g2"},
        {"MTT2", BRONZE, "4k3/2R5/8/3N1p2/pbP1pP2/8/rr5P/6RK b - - 0 1", "rb2h2", "a2h2"},
        {"MTT3", BRONZE, "6r1/p4k1p/8/8/8/1r6/P1P5/2B4K b - - 0 1", "rb3h3", "g8g1"},
        {"MTT4", SILVER, "5k2/p4p2/1p6/8/P5R1/6P1/rr5P/5R1K b - - 0 1", "rb2h2 Kh1g1 ra2g2"},
        {"MTT5", SILVER, "1N6/8/2pkp3/p2p4/P2P4/1PP5/3r2rp/1RK1R3 b - - 0 1", "rd2c2[rd2d1 Re1d1] Kc1d1 rg2d2"},
        {"MTT6", GOLD,   "8/3k2Bp/2p5/1p3p2/5P2/1N1P4/r3r1PP/5RK1 b - - 0 1", "re2g2 Kg1h1 rg2h2 Kh1g1 ra2g2"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// Minor pieces mate after the queen has been let go. MLGM1 begins with White's bishop already on
// d8 and Black without a queen; MLGM4 plays the offer out, as nf6e4 allows Bh4d8 and bc5f2 then
// mates, guarded by the knight on e4.
PuzzleList AdvancedMatesSubLevelFactory::GetLegaleMate() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"MLGM1", BRONZE, "r1bBk2r/pppp1ppp/2n5/3Np3/4n3/3P4/PPP1KbPP/R2Q1BNR b kq - 1 7", "nc6d4"},
        {"MLGM2", BRONZE, "r1bBk2r/ppp2ppp/2p5/2b5/4n3/3P4/PPP2PPP/RN1QKB1R b KQkq - 0 1", "bc5f2[ne4f2[ke8d8 Pd3e4] Qd1h5] Ke1e2 bc8g4", "c5f2 e4f2"},
        {"MLGM3", SILVER, "r2Bk2r/ppp2ppp/3p4/2bNp3/2Pnn1b1/3P4/PP2NPPP/R2QKB1R b KQkq - 0 1", "nd4f3[ra8d8[ke8d8 Pd3e4] Pd3e4] Pg2f3 bc5f2"},
        {"MLGM4", GOLD,   "r1bq1rk1/pppp1pp1/2n2n1p/2b1p3/4N2B/P2P4/1PP1PPPP/R2QKBNR b KQ - 0 1", "nf6e4[bc5f2 Ne4f2] Bh4d8 bc5f2"},
        {"MLGM5", GOLD,   "r1bq1rk1/1ppp1ppp/2n2n2/2b1p1B1/6N1/3P1P2/PPPN2PP/R2QKB1R b KQ - 0 1", "nf6g4 Bg5d8 bc5f2 Ke1e2 nc6d4"},
        {"MLGM6", GOLD,   "r1bqk2r/pppp1ppp/5n2/2bNp3/4n2B/5N2/PPPP1PPP/R2QKB1R b KQkq - 0 1", "nf6d5[bc5f2 Bh4f2] Bh4d8 bc5f2 Ke1e2 nd5f4"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

SubLevelList AdvancedMatesSubLevelFactory::GetSubLevels() {
    // GetSubLevel returns a unique_ptr, which can be moved but not copied, so the list is filled
    // one push at a time. No instruction key is passed, which gives all nine the default text for
    // giving mate.
    SubLevelList subLevels;
    subLevels.push_back(GetSubLevel("Kiss Mate", GetKissMatePuzzles));
    subLevels.push_back(GetSubLevel("Back Rank Mate", GetBackRankMate));
    subLevels.push_back(GetSubLevel("Ladder Mate", GetLadderMate));
    subLevels.push_back(GetSubLevel("Smothered Mate", GetSmotheredMate));
    subLevels.push_back(GetSubLevel("Battery Mate", GetBatteryMate));
    subLevels.push_back(GetSubLevel("Anastasia Mate", GetAnastasiaMate));
    subLevels.push_back(GetSubLevel("Captain Hook Mate", GetCaptainHookMate));
    subLevels.push_back(GetSubLevel("Twin Towers Mate", GetTwinTowersMate));
    subLevels.push_back(GetSubLevel("Legal Mate", GetLegaleMate));
    return subLevels;
}

}  // namespace quillaby
