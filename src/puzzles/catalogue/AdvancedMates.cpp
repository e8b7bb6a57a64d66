#include "puzzles/catalogue/AdvancedMates.h"

#include "puzzles/catalogue/PuzzleRow.h"

namespace quillaby {

PuzzleList AdvancedMatesSubLevelFactory::GetKissMatePuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"MK1", BRONZE, "8/8/8/8/8/5k2/4q3/6K1 b - - 0 1", "qe2g2"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList AdvancedMatesSubLevelFactory::GetBackRankMate() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"MBR1",  BRONZE, "4r1k1/5pp1/7p/8/8/8/1R3PPP/6K1 b - - 0 1", "re8e1"},
        {"MBR3",  BRONZE, "3rr1k1/1p3pp1/7p/8/8/5Q2/5PPP/R1B3K1 b - - 0 1", "re8e1[rd8d1 Qf3d1]"},
        {"MBR11", GOLD,   "2r3k1/RR3pp1/4b2p/8/p7/6P1/PP4PP/1K6 b - - 0 1", "be6f5[rc8c1 Kb1c1] Kb1a1 rc8c1"},
        {"MBR12", GOLD,   "6k1/RR4p1/1p5p/2b5/p6B/5BP1/P4rPP/6K1 b - - 0 1", "rf2f3[rf2b2[rf2c2[rf2d2[rf2e2[rf2a2[rf2f1 Kg1f1] Kg1f1] Kg1f1] Kg1f1] Kg1f1] Kg1f1] Kg1h1 rf3f1"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList AdvancedMatesSubLevelFactory::GetLadderMate() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"ML1", BRONZE, "1k6/7q/8/8/8/8/6r1/K7 b - - 0 1", "qh7h1", "g2a2 h1a1"},
        {"ML8", SILVER, "6k1/5ppp/8/8/8/2QP4/3Kpq2/8 b - - 0 1", "pe2e1q[pe2e1r]"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList AdvancedMatesSubLevelFactory::GetSmotheredMate() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"MSM1", BRONZE, "5rk1/5pp1/7p/8/4n3/8/6PP/6RK b - - 0 1", "ne4f2"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList AdvancedMatesSubLevelFactory::GetBatteryMate() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"MBM1", BRONZE, "r3kbnr/1pp2pp1/p1p5/4N3/4P2q/5Pp1/PPPP2P1/RNBQR1K1 b kq - 0 10", "qh4h1"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList AdvancedMatesSubLevelFactory::GetAnastasiaMate() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"MAM1", BRONZE, "6k1/5ppp/4p3/r7/8/8/4nPPK/5R2 b - - 0 1", "ra5h5", "e2g1 e2g3"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList AdvancedMatesSubLevelFactory::GetCaptainHookMate() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"MCH1", BRONZE, "8/8/8/3k4/3p4/1Pn5/2PK4/7r b - - 0 1", "rh1d1"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList AdvancedMatesSubLevelFactory::GetTwinTowersMate() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"MTT1", BRONZE, "6k1/5p1p/6p1/8/8/8/2r4r/2R2RK1 b - - 0 1", "rc2g2"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList AdvancedMatesSubLevelFactory::GetLegaleMate() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"MLGM1", BRONZE, "r1bBk2r/pppp1ppp/2n5/3Np3/4n3/3P4/PPP1KbPP/R2Q1BNR b kq - 1 7", "nc6d4"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

SubLevelList AdvancedMatesSubLevelFactory::GetSubLevels() {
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
