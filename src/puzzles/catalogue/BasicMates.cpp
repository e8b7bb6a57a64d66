#include "puzzles/catalogue/BasicMates.h"

#include "puzzles/catalogue/PuzzleRow.h"

namespace quillaby {

PuzzleList BasicMatesPuzzleFactory::GetChecksPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"BMC1", BRONZE, "rnbqkbnr/ppp1pppp/3p4/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 1", "Bf1b5", "f1b5 b5e8"},
        {"BMC5", SILVER, "8/5k2/5p2/5K2/5P2/8/5Q2/8 w - - 0 1", "Qf2a7[Qf2a2]"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList BasicMatesPuzzleFactory::GetChecksWithCapture() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"BMCC1", BRONZE, "r3k3/3p1r1p/5Pp1/1p6/8/Q6P/P4PP1/6K1 w - - 0 1", "Qa3a8[Qa3e3[Qa3e7 rf7e7] ke8f8]"},
        {"BMCC4", SILVER, "3k3r/pr3p1p/2b5/4N3/3P4/1P3P2/P1PB1P1P/2KR4 w k - 0 1", "Ne5c6[Ne5f7[Bd2g5[Bd2a5 kd8e8 Ne5c6] kd8c7] rb7f7]"},
        {"BMCC5", SILVER, "r2k1r2/p6p/8/8/5R1n/1P2P3/P1P2P1P/2K5 w q - 0 1", "Rf4f8[Rf4d4[Rf4h4 rf8f2] kd8c7] kd8c7 Rf8a8"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList BasicMatesPuzzleFactory::GetCheckDefencePuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"BMCD1",  BRONZE, "4k3/8/8/8/4r2q/8/1P3BB1/3QK3 w - - 0 1", "Bg2e4[Ke1f1 re4f4]"},
        {"BMCD7",  SILVER, "r5k1/5p2/6p1/1p6/4Pb2/8/1P1K2P1/2Q2R2 w - - 0 1", "Rf1f4[Kd2c2[Kd2c3[Kd2d3[Kd2e2[Kd2e1[Kd2d1 bf4c1] bf4c1] bf4c1] bf4c1] bf4c1] bf4c1]"},
        {"BMCD11", GOLD,   "8/8/8/8/8/2pk4/2p5/1K6 w - - 0 1", "Kb1c1[Kb1a2[Kb1a1 pc2c1q] pc2c1q] kd3c4 Kc1c2"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList BasicMatesPuzzleFactory::GetRookMates() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"BMR1",  BRONZE, "6k1/r4ppp/8/8/8/7P/5PP1/3R2K1 w - - 0 1", "Rd1d8", "d1d8 d8g8"},
        {"BMR12", GOLD,   "2q5/p1r3Q1/1r2k3/R5P1/8/1P2P3/1K6/7R w - - 0 1", "Rh1h6[Qg7f6[Ra5e5[Qg7e5[Qg7g6 ke6d7] ke6d7] ke6d6] ke6d7]"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList BasicMatesPuzzleFactory::GetBishopPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"BMB1", BRONZE, "7k/8/3B2K1/3B4/8/8/8/8 w - - 0 1", "Bd6e5", "d5g8 e5h8"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList BasicMatesPuzzleFactory::GetQueenPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"BMQ1", BRONZE, "5rk1/5ppp/8/8/3Q4/8/1B4P1/6K1 w - - 0 1", "Qd4g7", "d4g7 b2g7"},
        {"BMQ4", BRONZE, "2rkr3/8/8/6p1/1Q5q/8/7P/6RK w - - 0 1", "Qb4d6[Rg1d1[Qb4b6[Qb4a5[Qb4d2[Qb4d4[Qb4e7 re8e7] qh4d4] kd8e7] kd8e7] kd8e7] kd8c7]"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList BasicMatesPuzzleFactory::GetKnightPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"BMN1", BRONZE, "6rk/6pp/8/4N3/8/8/5PPP/5RK1 w - - 0 1", "Ne5f7[Ne5g6 ph7g6]"},
        {"BMN2", BRONZE, "5rrk/6pp/8/8/5N2/8/4K3/7R w - - 0 1", "Nf4g6[Rh1h7 kh8h7]", "h1h8 f4g6"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList BasicMatesPuzzleFactory::GetPawnPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"BMP1", BRONZE, "3rkb2/8/4KP2/8/8/8/8/8 w - - 0 1", "Pf6f7"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

std::unique_ptr<SubLevel> BasicMatesSubLevelFactory::GetChecks() {
    return PuzzleFactoryUtils::GetSubLevel("Checks", BasicMatesPuzzleFactory::GetChecksPuzzles,
                                           "LEVEL3_INSTRUCTIONS_GIVE_CHECK");
}

std::unique_ptr<SubLevel> BasicMatesSubLevelFactory::GetChecksWithCapture() {
    return PuzzleFactoryUtils::GetSubLevel("Checks Capture", BasicMatesPuzzleFactory::GetChecksWithCapture,
                                           "LEVEL3_INSTRUCTIONS_CHECK_WITH_CAPTURE");
}

std::unique_ptr<SubLevel> BasicMatesSubLevelFactory::GetCheckDefense() {
    return PuzzleFactoryUtils::GetSubLevel("Check Defense", BasicMatesPuzzleFactory::GetCheckDefencePuzzles,
                                           "LEVEL3_INSTRUCTIONS_PREVENT_CHECK");
}

std::unique_ptr<SubLevel> BasicMatesSubLevelFactory::GetRookMates() {
    return PuzzleFactoryUtils::GetSubLevel("Rook Mates", BasicMatesPuzzleFactory::GetRookMates,
                                           "LEVEL3_INSTRUCTIONS_GIVE_MATE");
}

std::unique_ptr<SubLevel> BasicMatesSubLevelFactory::GetBishopMates() {
    return PuzzleFactoryUtils::GetSubLevel("Bishop Mates", BasicMatesPuzzleFactory::GetBishopPuzzles,
                                           "LEVEL3_INSTRUCTIONS_GIVE_MATE");
}

std::unique_ptr<SubLevel> BasicMatesSubLevelFactory::GetQueenMates() {
    return PuzzleFactoryUtils::GetSubLevel("Queen Mates", BasicMatesPuzzleFactory::GetQueenPuzzles,
                                           "LEVEL3_INSTRUCTIONS_GIVE_MATE");
}

std::unique_ptr<SubLevel> BasicMatesSubLevelFactory::GetKnightMates() {
    return PuzzleFactoryUtils::GetSubLevel("Knight Mates", BasicMatesPuzzleFactory::GetKnightPuzzles,
                                           "LEVEL3_INSTRUCTIONS_GIVE_MATE");
}

std::unique_ptr<SubLevel> BasicMatesSubLevelFactory::GetPawnMates() {
    return PuzzleFactoryUtils::GetSubLevel("Pawn Mates", BasicMatesPuzzleFactory::GetPawnPuzzles,
                                           "LEVEL3_INSTRUCTIONS_GIVE_MATE");
}

}  // namespace quillaby
