/*
 * Builds the fourth level, in which Black is to move in every position: constant rows become
 * puzzles through PuzzlesOf, and each table becomes a sub-level with its own title. A solution
 * alternates black and white moves, starting with Black. A bracket after a move holds another move
 * from the same position with its own continuation, and the main line resumes behind the bracket.
 * The sub-level functions leave out the caption key, and some of them share one instructions key.
 */
#include "puzzles/catalogue/SpecialMoves.h"

#include "puzzles/catalogue/PuzzleRow.h"

namespace quillaby {

// Castling is written as the king's move of two squares, "ke8g8" or "ke8c8". The positions turn on
// its conditions. In SMC3 the bishop on f6 attacks d8, which the king would cross on the queen's
// side, so only the king's side is left. In SMC6 the bishop on e6 covers both g8 and c8; once the
// queen has taken it, both ways are open, hence "ke8g8[ke8c8]". In SMC7 the king is in check from
// e5, and bf8e7 both blocks the check and clears f8.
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

// The last letter of a promoting move names the new piece, so "ph2h1q[ph2h1r]" in SMP2 lists queen
// and rook, which both mate on the first rank. In SMP5 a knight on f1 hits the king on d2 and the
// queen on h2 at once, as the arrows show, while the other tries meet Qh2f4. SMP7 first lures the
// rook from d1 to c1, where the pawn takes it and promotes.
PuzzleList SpecialMovesPuzzleFactory::GetPromotionPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"SMP1", BRONZE, "3k4/P7/8/8/3K4/8/6p1/8 b - - 0 1", "pg2g1q"},
        {"SMP2", BRONZE, "8/4P3/8/8/8/2k5/2p4p/2K5 b - - 0 1", "ph2h1q[ph2h1r]"},
        {"SMP3", BRONZE, "8/6kp/6p1/8/8/1R4P1/2p3KP/3R4 b - - 0 1", "pc2d1q[pc2c1q Rd1c1]", "c2d1"},
        {"SMP4", SILVER, "2b3k1/6p1/7p/8/8/3B3P/1p2KPP1/8 b - - 0 1", "bc8a6[bc8f5[pb2b1q[bc8g4[bc8h3 Pg2h3] Ph3g4] Bd3b1] Bd3f5] Bd3a6 pb2b1q"},
        {"SMP5", SILVER, "8/8/8/4B3/5r2/5k2/p2K1p1Q/8 b - - 0 1", "pf2f1n[pf2f1q[pf2f1r[pa2a1q Qh2f4] Qh2f4] Qh2f4]", "f1d2 f1h2"},
        {"SMP6", SILVER, "7Q/8/5K2/2k5/8/8/p5p1/8 b - - 0 1", "pa2a1q[pa2a1b Kf6f5 ba1h8] Kf6f5 qa1h8[pg2g1q[qa1b1[qa1f1]]]"},
        {"SMP7", GOLD,   "2r3k1/5p1p/6p1/8/8/1P5P/P2p1PP1/3R2K1 b - - 0 1", "rc8c1 Rd1c1 pd2c1q"},
        {"SMP8", GOLD,   "6k1/pq3pp1/7p/8/8/P5P1/2Q1pPNP/6K1 b - - 0 1", "qb7g2[qb7b1[pe2e1q Ng2e1] Qc2b1] Kg1g2 pe2e1n Kg2f1 ne1c2"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// In SMPP1 the solution stops after one move while the arrows draw the pawn's whole way to e1.
// SMPP7 shows how brackets nest: "pb4b3[pa4a3[pc4c3 Pb2c3] Pb2a3] Pc2b3" gives three first moves,
// and each has its reply right behind its inner bracket, so pc4c3 meets Pb2c3, pa4a3 meets Pb2a3
// and pb4b3 meets Pc2b3. The main line gives up two pawns so that the third can run.
PuzzleList SpecialMovesPuzzleFactory::GetPassedPawn() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"SMPP1", BRONZE, "8/1p2p3/8/8/8/6k1/PPP5/K7 b - - 0 1", "pe7e5", "e7e5 e5e4 e4e3 e3e2 e2e1"},
        {"SMPP2", BRONZE, "8/8/1k6/2p5/8/pP6/2PK4/8 b - - 0 1", "pa3a2 Kd2c1 pa2a1q", "a3a2"},
        {"SMPP3", BRONZE, "1k6/8/8/8/p7/1p2K3/1P6/8 b - - 0 1", "pa4a3 Pb2a3 pb3b2 Ke3d3 pb2b1q"},
        {"SMPP4", SILVER, "2k5/8/1p6/8/6pP/8/1P6/2K5 b - - 0 1", "pg4g3 Kc1d2 pg3g2 Kd2d3 pg2g1q"},
        {"SMPP5", SILVER, "8/6k1/8/7P/2pp2K1/8/1P6/8 b - - 0 1", "pc4c3[pd4d3 Kg4f3] Pb2c3 pd4c3 Kg4f4 pc3c2 Kf4e3 pc2c1q"},
        {"SMPP6", SILVER, "5k2/8/8/p4K2/3p4/3Pp3/4P3/8 b - - 0 1", "pa5a4 Kf5e4 pa4a3 Ke4d4 pa3a2 Kd4e3 pa2a1q"},
        {"SMPP7", GOLD,   "7k/8/8/8/ppp5/6K1/PPP5/8 b - - 0 1", "pb4b3[pa4a3[pc4c3 Pb2c3] Pb2a3] Pc2b3 pa4a3 Pb2a3 pc4c3 Kg3f3 pc3c2 Kf3e2 pc2c1q"},
        {"SMPP8", GOLD,   "8/8/4k3/8/1p2K3/2p5/2P5/8 b - - 0 1", "pb4b3 Pc2b3 pc3c2 Ke4d3 pc2c1q"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// A pawn needs help before it can go on. In SMPRP2 promoting at once loses the queen to Kf2e1, so
// the king first goes to d2 to guard e1. In SMPRP6 the bishop goes to b1, between the rook on c1
// and the corner a1; without that, Rc1a1 takes the new queen. SMPRP3 uses another pawn, as a5
// guards b4.
PuzzleList SpecialMovesPuzzleFactory::GetProtectingPawn() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"SMPRP1", BRONZE, "8/8/8/8/1pp5/5k1K/2PP4/8 b - - 0 1", "pb4b3 Pc2b3 pc4b3 Pd2d4 pb3b2 Pd4d5 pb2b1q"},
        {"SMPRP2", BRONZE, "8/8/8/8/8/3k4/4pK2/8 b - - 0 1", "kd3d2[pe2e1q Kf2e1] Kf2f3 pe2e1q", "d3d2 e2e1"},
        {"SMPRP3", BRONZE, "8/6k1/p7/8/1pK5/8/8/8 b - - 0 1", "pa6a5[pb4b3 Kc4b3]"},
        {"SMPRP4", SILVER, "5R2/1k6/8/4p2P/P5r1/KP6/5p2/8 b - - 0 1", "rg4f4[rg4a4[pf2f1q Rf8f1] Pb3a4] Rf8f4 pe5f4 Ph5h6 pf2f1q"},
        {"SMPRP5", SILVER, "8/8/8/8/8/4k3/2p5/2K5 b - - 0 1", "ke3d3 Kc1b2 kd3d2 Kb2b3 pc2c1q"},
        {"SMPRP6", SILVER, "8/7b/8/8/5K2/8/p4k2/2R5 b - - 0 1", "bh7b1[pa2a1q Rc1a1] Rc1c3 pa2a1q"},
        {"SMPRP7", GOLD,   "8/8/8/8/P3k3/5pK1/8/8 b - - 0 1", "ke4e3[pf3f2 Kg3f2] Pa4a5 pf3f2 Kg3g2 ke3e2 Pa5a6 pf2f1q"},
        {"SMPRP8", GOLD,   "8/8/p7/b7/6K1/P3pR2/k7/8 b - - 0 1", "ba5d2[ka2a3[pe3e2 Rf3f2] Rf3e3] Rf3f6 pe3e2 Rf6a6 pe2e1q"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// The rook takes the pawn, or stands so that it can take whatever appears on the last rank. In
// SMDP2 it goes to g8, from where it covers a8 along the rank. In SMDP3 it goes behind the pawn to
// c2, so that Pc7c8Q is met by rc2c8. SMDP5 gives check on e4 first, and after Ke1d1 the rook
// takes on e6.
PuzzleList SpecialMovesPuzzleFactory::GetBlockDangerousPawnRook() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"SMDP1", BRONZE, "6k1/1P2r3/8/K7/8/4P3/5P2/8 b - - 0 1", "re7b7", "b7b8"},
        {"SMDP2", BRONZE, "8/P2k2r1/1p4P1/8/8/1P6/8/1K6 b - - 0 1", "rg7g8[rg7g6[kd7c8 Pa7a8Q] Pa7a8Q]", "g7g8"},
        {"SMDP3", BRONZE, "5k2/2P5/8/8/1K6/5P2/5r1P/8 b - - 0 1", "rf2c2[rf2f3[rf2h2 Pc7c8Q] Pc7c8Q] Pc7c8Q rc2c8", "c7c8"},
        {"SMDP4", SILVER, "6k1/P1p5/5P2/1p6/8/2Pr4/1P6/2K5 b - - 0 1", "rd3d8[rd3d1[rd3c3[kg8f8 Pa7a8Q] Pb2c3] Kc1d1]"},
        {"SMDP5", SILVER, "1k6/8/4PP2/8/7r/8/8/4K3 b - - 0 1", "rh4e4[rh4h1[kb8c8 Pf6f7] Ke1e2] Ke1d1 re4e6"},
        {"SMDP6", SILVER, "8/2KP4/5p2/2k3p1/5P2/8/6r1/8 b - - 0 1", "rg2d2[pg5f4 Pd7d8Q] Pd7d8Q rd2d8"},
        {"SMDP7", GOLD,   "8/pK6/6P1/P1r5/8/1P5k/8/8 b - - 0 1", "rc5a5[rc5c7[rc5b5[kh3g4[rc5c6 Kb7c6] Pa5a6] Kb7a6] Kb7c7] Pg6g7 ra5g5 Pg7g8Q rg5g8"},
        {"SMDP8", GOLD,   "8/3K2pp/P6P/8/6P1/4k2r/8/8 b - - 0 1", "rh3h6[pg7h6[ke3d4 Ph6g7] Pa6a7] Pa6a7 rh6a6 Pa7a8Q ra6a8"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// Many of these positions hold a second pawn as bait. In SMBDPB1 the bishop must take on h7,
// because after bc2a4 the other pawn promotes. In SMBDPB7 two pawns run, as the arrows show: the
// bishop takes on h7, and when the other reaches c7 it goes to f5, which covers c8. In SMBDPB2 no
// capture is needed, since d6 guards c7, the pawn's next square.
PuzzleList SpecialMovesPuzzleFactory::GetBlockDangerousPawnBishop() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"SMBDPB1",  BRONZE, "3k4/7P/8/8/P7/8/2b5/4K3 b - - 0 1", "bc2h7[bc2a4 Ph7h8Q]"},
        {"SMBDPB2",  BRONZE, "8/8/2P5/6p1/8/b1k5/8/K7 b - - 0 1", "ba3d6[ba3b2[kc3c4 Pc6c7] Ka1b1]", "a3d6"},
        {"SMBDPB3",  BRONZE, "8/8/P7/6p1/7k/8/K6P/4b3 b - - 0 1", "be1f2[kh4g4 Pa6a7]"},
        {"SMBDPB4",  BRONZE, "8/1P6/8/7p/8/k7/6b1/2K5 b - - 0 1", "bg2b7[ka3b4[bg2h1[bg2f3 Pb7b8Q] Pb7b8Q] Pb7b8Q]"},
        {"SMBDPB5",  BRONZE, "8/1bk5/p6P/1p6/8/8/1P6/2K5 b - - 0 1", "bb7e4[kc7d8 Ph6h7]"},
        {"SMBDPB6",  BRONZE, "6b1/8/3P3k/5pp1/5P2/8/8/4K3 b - - 0 1", "bg8e6[pg5f4[kh6g7 Pd6d7] Pd6d7]"},
        {"SMBDPB7",  SILVER, "8/5k1P/1pP5/8/4b3/4K3/2P5/8 b - - 0 1", "be4h7[be4c6[be4c2[kf7g7 Ke3e4] Ph7h8Q] Ph7h8Q] Pc6c7 bh7f5", "c6c8 h7h8"},
        {"SMBDPB8",  SILVER, "8/8/3K2P1/1pp5/k7/8/2P2b2/8 b - - 0 1", "bf2d4[bf2g3[ka4b4 Pg6g7] Kd6d5] Pg6g7 bd4g7"},
        {"SMBDPB9",  SILVER, "8/2P5/7p/1k4pP/6P1/8/3b3K/8 b - - 0 1", "bd2f4[kb5c6[bd2a5 Pc7c8Q] Pc7c8Q] Kh2g2 bf4c7"},
        {"SMBDPB10", GOLD,   "8/1P5p/2K3b1/6p1/7P/3k4/6P1/8 b - - 0 1", "bg6e4[pg5h4[bg6e8[kd3c4 Pb7b8Q] Kc6c5] Pb7b8Q] Kc6d7 be4b7"},
        {"SMBDPB11", GOLD,   "8/2k1KP2/1p6/2p5/2P5/1P6/8/4b3 b - - 0 1", "be1g3[be1h4 Ke7e8] Pf7f8Q bg3d6 Ke7e8 bd6f8"},
        {"SMBDPB12", GOLD,   "8/8/k4P2/pp1K4/1P6/7b/8/8 b - - 0 1", "bh3f1[bh3g2[bh3e6[pa5b4[ka6b7 Pf6f7] Pf6f7] Kd5e6] Kd5e5] Kd5d4 bf1c4 Pf6f7 bc4f7"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// The knight is slow, so it often wins its time with a check. In SMBDPN8 it goes to c6, where it
// attacks both the king on b8 and the pawn on a7; the king has to move and the pawn falls. SMBDPN9
// does the same from e5 against c6 and d7. In SMBDPN2 guarding e7 from g6 is enough.
PuzzleList SpecialMovesPuzzleFactory::GetBlockDangerousPawnKnight() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"SMBDPN1",  BRONZE, "2k5/5P2/3n4/1P1K4/8/8/8/8 b - - 0 1", "nd6f7[nd6b5[kc8d7 Pf7f8Q] Pf7f8Q]"},
        {"SMBDPN2",  BRONZE, "7n/8/1p2P3/8/3k4/8/8/K7 b - - 0 1", "nh8g6[kd4e5 Pe6e7]", "h8g6"},
        {"SMBDPN3",  BRONZE, "6k1/8/1P6/3n2p1/8/8/6P1/2K5 b - - 0 1", "nd5b6[kg8f8 Pb6b7]"},
        {"SMBDPN4",  BRONZE, "n7/1p2P3/8/8/1P6/1k6/8/1K6 b - - 0 1", "na8c7[kb3b4[kb3c4 Pe7e8Q] Pe7e8Q]"},
        {"SMBDPN5",  SILVER, "8/1K6/P3k3/7p/7P/1n6/8/8 b - - 0 1", "nb3c5[nb3a5[ke6d7 Pa6a7] Kb7c7] Kb7c7 nc5a6"},
        {"SMBDPN6",  SILVER, "8/2p5/1p3P2/2P5/1k1P4/8/5n1K/8 b - - 0 1", "nf2g4[pb6c5[nf2e4 Pf6f7] Pf6f7] Kh2g3 ng4f6"},
        {"SMBDPN7",  SILVER, "8/7k/1P5p/4K1p1/8/4n3/6PP/8 b - - 0 1", "ne3c4[ne3g4[ne3g2[kh7g8[ne3d5 Ke5d5] Ke5e6] Pb6b7] Ke5e6] Ke5f6 nc4b6"},
        {"SMBDPN8",  GOLD,   "1K2k3/P3n3/8/8/8/8/8/8 b - - 0 1", "ne7c6 Kb8b7 nc6a7", "c6b8 c6a7"},
        {"SMBDPN9",  GOLD,   "8/6p1/2KP4/8/8/3k4/1n6/8 b - - 0 1", "nb2c4[kd3d4 Pd6d7] Pd6d7 nc4e5 Kc6d6 ne5d7"},
        {"SMBDPN10", GOLD,   "8/1p6/1Pp1PK2/8/8/3k3n/8/8 b - - 0 1", "nh3f4[kd3c4 Kf6f5] Pe6e7 nf4d5 Kf6e5 nd5e7"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// Each line has three moves: Black brings a pawn to the fourth rank, White steps two squares
// beside it, and Black takes at once. In SMEP1 the white pawn stands on e4, yet the capture is
// written "pd4e3", since the taker lands on the square that was skipped. The positions can leave
// the en passant field as "-" because the chance arises only within the line.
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

// Shares its instructions key with Promotion and Protecting Pawn, so a change to that text shows
// in all three.
std::unique_ptr<SubLevel> SpecialMovesSubLevelFactory::GetPassedPawn() {
    return PuzzleFactoryUtils::GetSubLevel("Passed Pawn", SpecialMovesPuzzleFactory::GetPassedPawn,
                                           "LEVEL4_INSTRUCTIONS_PROMOTE_PAWN");
}

std::unique_ptr<SubLevel> SpecialMovesSubLevelFactory::GetProtectingPawn() {
    return PuzzleFactoryUtils::GetSubLevel("Protecting Pawn", SpecialMovesPuzzleFactory::GetProtectingPawn,
                                           "LEVEL4_INSTRUCTIONS_PROMOTE_PAWN");
}

// The rook, bishop and knight sub-levels use one instructions key, so its text has to fit each of
// these pieces.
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
