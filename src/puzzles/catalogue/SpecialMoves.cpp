#include "puzzles/catalogue/SpecialMoves.h"

#include "puzzles/catalogue/PuzzleRow.h"

namespace quillaby {

PuzzleList SpecialMovesPuzzleFactory::GetCastlePuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"SMC1", BRONZE, "1r2k2r/8/8/8/8/8/8/4K3 b kq - 0 1", "ke8g8", "e8g8"},
        {"SMC2", BRONZE, "r3k1nr/8/8/8/8/8/8/4K3 b kq - 0 1", "ke8c8", "e8c8"},
        {"SMC3", BRONZE, "r3k2r/pppq1p1p/5Bp1/2bP1n2/8/2N5/PP3PPP/R2QK2R b KQkq - 0 1", "ke8g8", "f6d8:red"},
        {"SMC4", BRONZE, "r3k2r/pp1b1Npp/1qnp4/4p3/4P3/2NP4/PPP3PP/R4Q1K b kq - 0 1", "ke8g8", "f7d8:red"},
        {"SMC5", SILVER, "r3k2r/ppp2ppp/4pn2/8/4PP2/1P3N1P/P1P3P1/2KRR3 b Kkq - 0 1", "ke8g8", "d1d8"},
        {"SMC6", SILVER, "r3k2r/ppp1q1pp/2npBp2/2b5/8/2NP4/PP3PPP/R2QK1NR b KQkq - 0 1", "qe7e6 Ng1e2 ke8g8[ke8c8]", "e6g8 e6c8"},
        {"SMC7", SILVER, "r1bqkb1r/pppp1ppp/3n4/1B2R3/8/8/PPPP1PPP/RNBQ2K1 b kq - 0 1", "bf8e7 Pd2d4 ke8g8"},
        {"SMC8", GOLD,   "1r2k1nr/pp1nqpp1/2pbp2p/3p1b2/2PP4/1QN1PNB1/PP3PPP/R3KB1R b KQk - 0 1", "ng8f6 Bf1e2 ke8g8"},
        {"SMC9", GOLD,   "2rqkb1r/pb3pp1/1pn1p2p/8/3PP3/4BN2/P4PPP/2RQKB1R b Kk - 0 1", "bf8b4 Be3d2 ke8g8[bb4d2 Qd1d2 ke8g8]"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList SpecialMovesPuzzleFactory::GetPromotionPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"SMP1", BRONZE, "3k4/P7/8/8/3K4/8/6p1/8 b - - 0 1", "pg2g1q"},
        {"SMP2", BRONZE, "8/4P3/8/8/8/2k5/2p4p/2K5 b - - 0 1", "ph2h1q[ph2h1r]"},
        {"SMP5", SILVER, "8/8/8/4B3/5r2/5k2/p2K1p1Q/8 b - - 0 1", "pf2f1n[pf2f1q[pf2f1r[pa2a1q Qh2f4] Qh2f4] Qh2f4]", "f1d2 f1h2"},
        {"SMP6", SILVER, "7Q/8/5K2/2k5/8/8/p5p1/8 b - - 0 1", "pa2a1q[pa2a1b Kf6f5 ba1h8] Kf6f5 qa1h8[pg2g1q[qa1b1[qa1f1]]]"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList SpecialMovesPuzzleFactory::GetPassedPawn() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"SMPP1", BRONZE, "8/1p2p3/8/8/8/6k1/PPP5/K7 b - - 0 1", "pe7e5", "e7e5 e5e4 e4e3 e3e2 e2e1"},
        {"SMPP8", GOLD,   "8/8/4k3/8/1p2K3/2p5/2P5/8 b - - 0 1", "pb4b3 Pc2b3 pc3c2 Ke4d3 pc2c1q"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList SpecialMovesPuzzleFactory::GetProtectingPawn() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"SMPRP1", BRONZE, "8/8/8/8/1pp5/5k1K/2PP4/8 b - - 0 1", "pb4b3 Pc2b3 pc4b3 Pd2d4 pb3b2 Pd4d5 pb2b1q"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList SpecialMovesPuzzleFactory::GetBlockDangerousPawnRook() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"SMDP1", BRONZE, "6k1/1P2r3/8/K7/8/4P3/5P2/8 b - - 0 1", "re7b7", "b7b8"},
        {"SMDP3", BRONZE, "5k2/2P5/8/8/1K6/5P2/5r1P/8 b - - 0 1", "rf2c2[rf2f3[rf2h2 Pc7c8Q] Pc7c8Q] Pc7c8Q rc2c8", "c7c8"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList SpecialMovesPuzzleFactory::GetBlockDangerousPawnBishop() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"SMBDPB1", BRONZE, "3k4/7P/8/8/P7/8/2b5/4K3 b - - 0 1", "bc2h7[bc2a4 Ph7h8Q]"},
        {"SMBDPB7", SILVER, "8/5k1P/1pP5/8/4b3/4K3/2P5/8 b - - 0 1", "be4h7[be4c6[be4c2[kf7g7 Ke3e4] Ph7h8Q] Ph7h8Q] Pc6c7 bh7f5", "c6c8 h7h8"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList SpecialMovesPuzzleFactory::GetBlockDangerousPawnKnight() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"SMBDPN1", BRONZE, "2k5/5P2/3n4/1P1K4/8/8/8/8 b - - 0 1", "nd6f7[nd6b5[kc8d7 Pf7f8Q] Pf7f8Q]"},
        {"SMBDPN8", GOLD,   "1K2k3/P3n3/8/8/8/8/8/8 b - - 0 1", "ne7c6 Kb8b7 nc6a7", "c6b8 c6a7"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList SpecialMovesPuzzleFactory::GetEnPassant() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"SMEP1", BRONZE, "8/8/8/3p4/8/8/4P3/8 b - - 0 1", "pd5d4 Pe2e4 pd4e3", "d5d4 d4e3 e2e4"},
        {"SMEP2", BRONZE, "8/8/8/6p1/8/8/7P/8 b - - 0 1", "pg5g4 Ph2h4 pg4h3"},
        {"SMEP3", SILVER, "8/8/1p6/6p1/P7/8/5P2/8 b - - 0 1", "pg5g4 Pf2f4 pg4f3"},
        {"SMEP4", SILVER, "2K5/8/2k5/5p2/8/8/4P3/8 b - - 0 1", "pf5f4 Pe2e4 pf4e3"},
        {"SMEP5", GOLD,   "8/8/1b6/1p6/8/7k/P1P4P/7K b - - 0 1", "pb5b4 Pc2c4 pb4c3"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

std::unique_ptr<SubLevel> SpecialMovesSubLevelFactory::GetCastle() {
    return PuzzleFactoryUtils::GetSubLevel("Castle", SpecialMovesPuzzleFactory::GetCastlePuzzles,
                                           "LEVEL4_INSTRUCTIONS_CASTLE");
}

std::unique_ptr<SubLevel> SpecialMovesSubLevelFactory::GetPromotion() {
    return PuzzleFactoryUtils::GetSubLevel("Promotion", SpecialMovesPuzzleFactory::GetPromotionPuzzles,
                                           "LEVEL4_INSTRUCTIONS_PROMOTE_PAWN");
}

std::unique_ptr<SubLevel> SpecialMovesSubLevelFactory::GetPassedPawn() {
    return PuzzleFactoryUtils::GetSubLevel("Passed Pawn", SpecialMovesPuzzleFactory::GetPassedPawn,
                                           "LEVEL4_INSTRUCTIONS_PROMOTE_PAWN");
}

std::unique_ptr<SubLevel> SpecialMovesSubLevelFactory::GetProtectingPawn() {
    return PuzzleFactoryUtils::GetSubLevel("Protecting Pawn", SpecialMovesPuzzleFactory::GetProtectingPawn,
                                           "LEVEL4_INSTRUCTIONS_PROMOTE_PAWN");
}

std::unique_ptr<SubLevel> SpecialMovesSubLevelFactory::GetBlockDangerousPawnWithRook() {
    return PuzzleFactoryUtils::GetSubLevel("Block Dangerous Pawn With Rook",
                                           SpecialMovesPuzzleFactory::GetBlockDangerousPawnRook,
                                           "LEVEL4_INSTRUCTIONS_STOP_PAWN");
}

std::unique_ptr<SubLevel> SpecialMovesSubLevelFactory::GetBlockDangerousPawnWithBishop() {
    return PuzzleFactoryUtils::GetSubLevel("Block Dangerous Pawn With Bishop",
                                           SpecialMovesPuzzleFactory::GetBlockDangerousPawnBishop,
                                           "LEVEL4_INSTRUCTIONS_STOP_PAWN");
}

std::unique_ptr<SubLevel> SpecialMovesSubLevelFactory::GetBlockDangerousPawnWithKnight() {
    return PuzzleFactoryUtils::GetSubLevel("Block Dangerous Pawn With Knight",
                                           SpecialMovesPuzzleFactory::GetBlockDangerousPawnKnight,
                                           "LEVEL4_INSTRUCTIONS_STOP_PAWN");
}

std::unique_ptr<SubLevel> SpecialMovesSubLevelFactory::GetEnPassant() {
    return PuzzleFactoryUtils::GetSubLevel("En Passant", SpecialMovesPuzzleFactory::GetEnPassant,
                                           "LEVEL4_INSTRUCTIONS_WIN_A_PAWN");
}

}  // namespace quillaby
