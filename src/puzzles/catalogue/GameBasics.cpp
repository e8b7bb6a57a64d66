#include "puzzles/catalogue/GameBasics.h"

#include "puzzles/catalogue/PuzzleRow.h"

namespace quillaby {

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

PuzzleList GameBasicsPuzzleFactory::GetRookCapturesPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"GBR1", BRONZE, "8/8/8/1B2r3/8/4R3/8/8 b - - 0 1", "re5e3"},
        {"GBR2", BRONZE, "8/8/8/4r2Q/8/8/4R3/8 b - - 0 1", "re5h5[re5e2 Qh5e2]"},
        {"GBR6", SILVER, "3Q4/8/1R1r3B/8/8/8/3R4/8 b - - 0 1", "rd6d8[rd6b6[rd6d2[rd6h6 Rb6h6] Qd8d2] Qd8b6]"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList GameBasicsPuzzleFactory::GetBishopCapturePuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"GBB1", BRONZE, "8/B7/7R/8/8/4b3/8/8 b - - 0 1", "be3h6"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList GameBasicsPuzzleFactory::GetQueenCapturePuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"GBQ1", BRONZE, "8/8/3R4/8/1q4Q1/8/8/8 b - - 0 1", "qb4g4"},
        {"GBQ7", GOLD,   "6B1/8/8/8/2q2R2/B7/8/2Q5 b - - 0 1", "qc4g8[qc4c1[qc4f4 Qc1f4] Ba3c1]"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList GameBasicsPuzzleFactory::GetKingCapturePuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"GBK1", BRONZE, "8/8/8/8/3kN3/2R5/8/8 b - - 0 1", "kd4e4"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList GameBasicsPuzzleFactory::GetKnightCapturePuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"GBN1", BRONZE, "8/8/8/1n6/3R4/Q7/8/8 b - - 0 1", "nb5a3"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList GameBasicsPuzzleFactory::GetPawnCaptures() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"GBP1", BRONZE, "6k1/6qp/4p3/3Q1R2/8/8/8/5K2 b - - 0 1", "pe6d5"},
        {"GBP5", SILVER, "4k3/3p3p/8/4p3/3BBR2/8/4P3/4K3 b - - 0 1", "pe5f4"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList GameBasicsPuzzleFactory::GetMiscCaptures() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"GBM1", BRONZE, "5k2/8/2Q5/8/8/8/2r3R1/4K3 b - - 0 1", "rc2c6"},
        {"GBM4", SILVER, "4k3/3p3p/8/4p3/3BBR2/8/4P3/4K3 b - - 0 1", "pe5f4"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

std::unique_ptr<SubLevel> GameBasicsSubLevelFactory::GetScales() {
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
    return PuzzleFactoryUtils::GetSubLevel("Pawn Captures", GameBasicsPuzzleFactory::GetPawnCaptures);
}

std::unique_ptr<SubLevel> GameBasicsSubLevelFactory::GetCapturesSummary() {
    return PuzzleFactoryUtils::GetSubLevel("Summary Captures", GameBasicsPuzzleFactory::GetMiscCaptures);
}

}  // namespace quillaby
