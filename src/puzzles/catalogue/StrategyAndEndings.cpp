#include "puzzles/catalogue/StrategyAndEndings.h"

#include "puzzles/catalogue/PuzzleRow.h"

namespace quillaby {

PuzzleList StrategyAndEndingPuzzlesFactory::GetHangingPieces() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"8HP1",  BRONZE, "r1bqk1nr/pppp1ppp/2n5/2b1p1N1/2B1P3/8/PPPP1PPP/RNBQK2R b KQkq - 0 1", "qd8g5"},
        {"8HP22", BRONZE, "r1r3k1/2p2ppp/1n2q3/3pPQb1/p2P4/4N3/PP1N1PPP/1KR4R b - - 0 1", "qe6f5[bg5e3 Qf5e6] Ne3f5 bg5d2"},
        {"8HP24", BRONZE, "rnbqkb1r/ppp2ppp/5n2/4p1B1/4P3/8/PPP2PPP/RN1QKBNR b KQkq - 0 1", "qd8d1[nf6e4 Qd1d8] Ke1d1 nf6e4"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList StrategyAndEndingPuzzlesFactory::GetUnderpromotion() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"8UP1",  BRONZE, "8/3b4/8/6k1/8/8/5pPK/6NR b - - 0 1", "pf2f1n[pf2f1q[pf2f1r Ng1h3] Ng1h3]"},
        {"8UP2",  BRONZE, "6k1/5p1p/5Pp1/8/8/8/1R1p1K2/8 b - - 0 2", "pd2d1n[pd2d1q Rb2b8] Kf2e2 nd1b2"},
        {"8UP3",  BRONZE, "8/8/8/8/8/5k2/5p1K/8 b - - 0 1", "pf2f1r Kh2h3 rf1h1"},
        {"8UP4",  BRONZE, "8/8/8/8/8/4K3/3p3R/4k3 b - - 0 2", "pd2d1n[pd2d1q Rh2h1]"},
        {"8UP5",  BRONZE, "2n5/8/K2n4/2k5/8/8/5p2/4Q3 b - - 1 2", "pf2e1r Ka6a5 re1a1"},
        {"8UP6",  SILVER, "1r4k1/6p1/5pP1/7Q/8/P7/K1pn3R/8 b - - 1 2", "pc2c1n[pc2c1q Qh5h8] Ka2a1 rb8b1"},
        {"8UP7",  SILVER, "rnbqk1nr/ppp2ppp/8/4P3/1BP5/8/PP2KpPP/RN1Q1BNR b kq - 0 1", "pf2g1n[pf2g1q Qd1d8] Rh1g1 bc8g4 Ke2f2 qd8d1[bg4d1]"},
        {"8UP8",  SILVER, "8/8/8/8/8/k7/2p5/KB1n4 b - - 1 2", "pc2c1b Bb1g6 nd1c3[bc1b2 Ka1b1] Bg6h7 bc1b2"},
        {"8UP9",  BRONZE, "6k1/6pp/8/8/8/3Q4/K1p5/8 b - - 1 2", "pc2c1n Ka2b2 nc1d3"},
        {"8UP10", GOLD,   "2r3k1/8/6p1/5pPp/5P1P/1q6/1p2Q3/1K1R4 b - - 2 6", "rc8c1 Rd1c1 qb3a2 Kb1a2 pb2c1n Ka2b2 nc1e2"},
        {"8UP11", GOLD,   "K7/2k5/8/3R4/8/8/2p5/8 b - - 1 2", "pc2c1r[pc2c1q Rd5c5] Rd5a5 kc7b6 Ra5h5 rc1c8"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList StrategyAndEndingPuzzlesFactory::GetShortDiagonal() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"8SD1",  BRONZE, "rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq - 0 1", "qd8h4"},
        {"8SD9",  BRONZE, "rnbqk1nr/ppp2ppp/3b4/8/8/2N5/PPPPP1PP/R1BQKBNR b KQkq - 1 4", "qd8h4 Pg2g3 bd6g3[qh4g3 Ph2g3 bd6g3] Ph2g3 qh4g3"},
        {"8SD22", GOLD,   "rnbqk1nr/ppp2ppp/3b4/3p4/3Pp3/2P5/PP1NPPPP/R1BQKBNR b KQkq - 0 5", "pe4e3 Pf2e3 qd8h4 Pg2g3 qh4g3[bd6g3 Ph2g3 qh4g3] Ph2g3 bd6g3"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList StrategyAndEndingPuzzlesFactory::GetIntermediateMove() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"8IM1",  BRONZE, "4r1k1/5p1p/pbB3p1/7Q/3p1B2/P5P1/5P1P/6K1 b - - 0 4", "re8e1[pg6h5 Bc6e8] Kg1g2 pg6h5", "c6e8:red g6h5"},
        {"8IM2",  BRONZE, "6r1/p4k2/1p3p2/4Q3/8/1P5P/2P2P2/4K1R1 b - - 2 2", "rg8g1[pf6e5 Rg1g8] Ke1e2 pf6e5"},
        {"8IM3",  BRONZE, "6k1/pp3pp1/2pq3p/8/1Bnp4/1P4P1/P2QP1KP/8 b - - 0 2", "qd6d5[nc4d2 Bb4d6] Kg2f2 nc4d2"},
        {"8IM5",  BRONZE, "5rk1/4qppp/4pP2/1pP5/Q3p3/P3P3/1P4PK/R4R2 b - - 0 1", "qe7c7[pb5a4 Pf6e7] Pg2g3 pb5a4"},
        {"8IM6",  BRONZE, "8/4r2k/3p1r2/8/3P4/2K5/4R3/5R2 b - - 0 1", "re7c7[rf6f1[re7e2 Rf1f6] Re2e7] Kc3d3 rf6f1"},
        {"8IM7",  BRONZE, "r2q1rk1/pp3ppp/2p5/3n1b2/3PP3/2N2N2/PP3PPP/R2Q1RK1 b - - 0 1", "nd5c3 Pb2c3 bf5e4", "e4d5:red e4f5:red"},
        {"8IM10", SILVER, "r4rk1/p4pp1/7p/8/3q4/1Pp4P/PQ3PP1/3R1RK1 b - - 0 1", "qd4d1[pc3b2 Rd1d4] Rf1d1 pc3b2"},
        {"8IM19", SILVER, "r4rk1/p4pp1/3N2np/3q4/2p5/1Q5P/1P3PP1/3R1RK1 b - - 0 1", "qd5d6[pc4b3 Rd1d5] Rd1d6 pc4b3"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList StrategyAndEndingPuzzlesFactory::GetOverloadPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"8OL1", BRONZE, "6k1/5ppp/3b4/5n2/1N1B4/2P4P/5PP1/6K1 b - - 0 1", "bd6b4[nf5d4 Pc3d4 bd6b4] Pc3b4 nf5d4", "c3d4 c3b4"},
        {"8OL5", BRONZE, "2q1r1k1/5pnp/8/8/8/8/3B1PPP/6K1 b - - 0 1", "qc8c1 Bd2c1 re8e1", "d2e1:red d2c1:red"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList StrategyAndEndingPuzzlesFactory::GetDistraction() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"8D1",  BRONZE, "6r1/p6k/bp5p/8/6R1/1P6/P3B2P/3K4 b - - 0 1", "ba6e2[rg8g4 Be2g4] Kd1e2 rg8g4", "e2g4:red"},
        {"8D3",  BRONZE, "rnb1k1nr/ppp2ppp/3p1q2/2b1p3/4P3/P1NP3N/1PP2PPP/R1BQKB1R b KQkq - 0 5", "bc8h3[qf6f2 Nh3f2] Pg2h3 qf6f2"},
        {"8D5",  BRONZE, "r2r2k1/pp3pp1/5b1p/3R4/6b1/2N1PN2/PP3PPP/R3K3 b Qq - 0 1", "bf6c3[rd8d5 Nc3d5] Pb2c3 rd8d5"},
        {"8D6",  BRONZE, "6k1/3r4/8/2r3B1/7P/8/3R1PK1/8 b - - 0 1", "rc5g5[rd7d2 Bg5d2] Ph4g5 rd7d2"},
        {"8D8",  BRONZE, "1r4r1/pb2k3/1p2p3/4P1R1/8/P4N2/1P1RK3/8 b - - 0 1", "bb7f3[rg8g5 Nf3g5] Ke2f3 rg8g5"},
        {"8D9",  BRONZE, "3r2k1/1p4p1/p3n2p/7q/5B2/P2R3P/1P1Q2P1/6K1 b - - 0 1", "rd8d3[ne6f4 Rd3d8] Qd2d3 ne6f4"},
        {"8D13", SILVER, "2r3k1/3r2bp/p1q1bppB/1p2p3/P1ppP1P1/1P3P1P/2PQ1RK1/2NR4 b - - 3 1", "pc4c3[bg7h6 Qd2h6] Qd2d3 bg7h6"},
        {"8D17", GOLD,   "B4nk1/6p1/8/8/8/8/r6r/R1R2K2 b - - 0 1", "ra2a8[rh2h1 Ba8h1] Ra1a8 rh2h1 Kf1e2 rh1c1"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList StrategyAndEndingPuzzlesFactory::GetTraps() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"8TR1",  BRONZE, "r1bqkb1r/5ppp/p2p1n2/npp1p3/3PP3/1BP2N2/PPQ2PPP/RNB2RK1 b Qkq - 0 2", "pc5c4"},
        {"8TR10", BRONZE, "r4rk1/1Qp1nppp/p2b3q/8/4P3/1P1P1N1P/P4PP1/R4RK1 b - - 1 2", "rf8b8[ra8b8 Qb7a7] Qb7b8 ra8b8", "b8g8:red"},
        {"8TR20", BRONZE, "6k1/8/5p1R/2K5/5r1P/8/8/8 b - - 0 1", "rf4f5[kg8g7 Rh6h5] Kc5c4 kg8g7"},
        {"8TR22", GOLD,   "rnbqk1nr/ppp2ppp/8/4P3/1BP5/8/PP2KpPP/RN1Q1BNR b kq - 0 1", "pf2g1n[pf2g1q Qd1d8] Rh1g1 bc8g4"},
        {"8TR24", GOLD,   "r1bqkbnr/2p2ppp/p2p4/1p6/3QP3/1B6/PPP2PPP/RNB1K2R b KQkq - 0 8", "pc7c5 Qd4d5 bc8e6[pc5c4 Qd5a8] Qd5c6 be6d7 Qc6d5 pc5c4"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList StrategyAndEndingPuzzlesFactory::GetQuietMoves() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"8QM1", BRONZE, "r5rk/p2RQ1pp/8/1p6/5p2/PB4Pq/1P3P1P/3R2K1 b - - 0 4", "pf4f3 Bb3g8 qh3g2"},
        {"8QM4", BRONZE, "r3kbnr/1pp2pp1/p1p5/4N3/4P1pq/5P2/PPPP2P1/RNBQ1RK1 b Qkq - 0 1", "pg4g3 Ne5g4 qh4h1[qh4h2 Ng4h2]"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList StrategyAndEndingPuzzlesFactory::GetBlock() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"8BL1",  BRONZE, "r4rk1/5pp1/p2Qp2p/1p6/1P1P2nq/2N5/5PP1/2R2RK1 b - - 0 1", "pe6e5 Pd4e5 qh4h2"},
        {"8BL3",  BRONZE, "5R2/5P2/8/5kPK/8/7p/8/8 b - - 0 2", "ph3h2 Rf8d8 ph2h1q[ph2h1r]"},
        {"8BL4",  GOLD,   "6R1/5P2/4n3/5kPK/8/7p/8/8 b - - 0 1", "ne6f8[ph3h2 Pf7f8Q] Rg8f8 ph3h2 Rf8c8 ph2h1q[ph2h1r]"},
        {"8BL7",  GOLD,   "1R3nk1/3b2pp/8/6r1/3N4/5NPP/1p3PK1/8 b - - 0 1", "rg5b5[bd7b5 Nf3d2] Nd4b5 pb2b1q"},
        {"8BL8",  GOLD,   "3k4/pR6/2r5/6P1/5P2/3P2p1/3K4/8 b - - 2 2", "rc6c1[pg3g2 Rb7b1] Kd2c1 pg3g2 Pg5g6 pg2g1q"},
        {"8BL10", GOLD,   "8/8/K2k4/8/1PB2p2/3P4/4n3/8 b - - 1 2", "ne2d4[pf4f3 Pd3d4] Pb4b5 pf4f3 Pb5b6 pf3f2 Pb6b7 kd6c7[nd4c6[pf2f1q Pb7b8Q] Pd3d4] Ka6a7 nd4c6[pf2f1q Pb7b8Q] Ka7a6 pf2f1q"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

SubLevelList StrategyAndEndingPuzzlesFactory::GetSubLevels() {
    SubLevelList subLevels;
    subLevels.push_back(GetSubLevel("Hanging Pieces", GetHangingPieces, "LEVEL8_INSTRUCTIONS_HANGING_PIECES"));
    subLevels.push_back(GetSubLevel("Underpromotion", GetUnderpromotion, "LEVEL8_INSTRUCTIONS_UNDERPROMOTION"));
    subLevels.push_back(GetSubLevel("Short Diagonal", GetShortDiagonal, "LEVEL8_INSTRUCTIONS_SHORT_DIAGONAL"));
    subLevels.push_back(GetSubLevel("Intermediate Move", GetIntermediateMove, "LEVEL8_INSTRUCTIONS_INTERMEDIATE_MOVE"));
    subLevels.push_back(GetSubLevel("Overload", GetOverloadPuzzles, "LEVEL8_INSTRUCTIONS_OVERLOAD"));
    subLevels.push_back(GetSubLevel("Distraction", GetDistraction, "LEVEL8_INSTRUCTIONS_DISTRACTION"));
    subLevels.push_back(GetSubLevel("Trap", GetTraps, "LEVEL8_INSTRUCTIONS_TRAP"));
    subLevels.push_back(GetSubLevel("Quiet Move", GetQuietMoves, "LEVEL8_INSTRUCTIONS_QUIET_MOVE"));
    subLevels.push_back(GetSubLevel("Block", GetBlock, "LEVEL8_INSTRUCTIONS_BLOCK"));
    return subLevels;
}

}  // namespace quillaby
