#include "puzzles/catalogue/Draws.h"

#include "puzzles/catalogue/PuzzleRow.h"

namespace quillaby {

PuzzleList DrawPuzzlesFactory::GetPositionalDrawPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"DPD1", BRONZE, "8/8/3k4/3n4/8/8/8/2Kb4 w - - 0 1", "Kc1d1"},
        {"DPD7", SILVER, "8/8/8/8/8/p2K4/k7/8 w - - 0 1", "Kd3c2 ka2a1 Kc2c1 ka1a2 Kc1c2", "a2b2"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList DrawPuzzlesFactory::GetPerpetualPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"DPC1", BRONZE, "7k/b5qp/5Qp1/6K1/8/8/8/8 w - - 0 1", "Qf6d8 qg7g8 Qd8f6 qg8g7 Qf6d8"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList DrawPuzzlesFactory::GetBlunderStalematePuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"DBS1", BRONZE, "k7/3Q4/8/8/8/8/3K4/8 w - - 0 1", "Qd7c7"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList DrawPuzzlesFactory::GetForceStalematePuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"DFS1",  BRONZE, "8/2k2p2/2qp1Qp1/K1p1n2p/2P4P/8/8/8 w - - 0 1", "Qf6d8 kc7b7 Qd8b8"},
        {"DFS17", GOLD,   "8/8/2k5/8/1K1R4/8/Pp2b3/8 w - - 0 1", "Rd4d1 be2d1 Kb4a3 pb2b1n Ka3b2 nb1d2 Kb2c1 nd2c4 Kc1d1"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList DrawPuzzlesFactory::GetDodgeStalematePuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"DDSM1", BRONZE, "8/k1P5/2K5/8/8/8/8/8 w - - 0 1", "Pc7c8R"},
        {"DDSM2", BRONZE, "8/4pP2/2K1k3/8/5P2/7p/7P/8 w - - 0 1", "Pf7f8B"},
        {"DDSM3", BRONZE, "8/8/7P/8/5p2/8/p1PK4/k7 w - - 0 1", "Kd2c1 pf4f3 Ph6h7 pf3f2 Ph7h8Q[Ph7h8B]"},
        {"DDSM4", GOLD,   "4B2K/3P4/7k/4n3/8/8/8/8 w - - 0 1", "Pd7d8R ne5f7 Be8f7"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList DrawPuzzlesFactory::GetSquarePuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"SES1", BRONZE, "8/8/8/5P2/1k6/8/8/1K6 b - - 0 1", "kb4c5 Pf5f6 kc5d6 Pf6f7 kd6e7 Pf7f8Q ke7f8", "c5f5 c5c8 f5f8:red b4f8:yellow"},
        {"SES2", BRONZE, "8/8/2P5/5k2/8/5K2/8/8 b - - 0 1", "kf5e6 Pc6c7 ke6d7 Pc7c8Q kd7c8"},
        {"SES3", BRONZE, "8/8/8/8/1P6/6k1/8/6K1 b - - 0 1", "kg3f4 Pb4b5 kf4e5 Pb5b6 ke5d6 Pb6b7 kd6c7 Pb7b8Q kc7b8"},
        {"SES4", BRONZE, "8/8/5k2/1P6/8/8/8/7K b - - 0 3", "kf6e6[kf6e7[kf6e5 Pb5b6 ke5d6 Pb6b7 kd6c7] Pb5b6 ke7d8 Pb6b7 kd8c7] Pb5b6 ke6d7[ke6d6 Pb6b7 kd6c7] Pb6b7 kd7c7 Pb7b8Q kc7b8"},
        {"SES5", BRONZE, "8/8/8/3p4/3P4/5k2/P7/5K2 b - - 0 1", "kf3e4[kf3e3 Pa2a4 ke3d4 Pa4a5 kd4c5 Pa5a6 kc5b6 Pa6a7 kb6a7] Pa2a4 ke4d4 Pa4a5 kd4c5 Pa5a6 kc5b6 Pa6a7 kb6a7"},
        {"SES7", BRONZE, "2k5/7p/2K5/4p3/4P3/8/8/8 b - - 0 1", "ph7h5 Kc6d5 ph5h4 Kd5e5 ph4h3 Ke5f4 ph3h2 Kf4g3 ph2h1q"},
        {"SES8", BRONZE, "8/8/5k2/1p3p2/p3pP2/P3P3/3P1K2/8 b - - 0 1", "pb5b4 Pa3b4 pa4a3 Pb4b5 pa3a2 Pb5b6 pa2a1q"},
        {"SES9", BRONZE, "1k6/1P6/1K6/6p1/5p1p/7P/6P1/8 b - - 0 1", "pg5g4 Ph3g4 ph4h3[pf4f3 Pg2f3 ph4h3] Pg2h3 pf4f3"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList DrawPuzzlesFactory::GetEndgamePuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"SEE1", BRONZE, "5k2/8/6K1/7P/8/8/8/8 b - - 0 1", "kf8g8 Ph5h6 kg8h8"},
        {"SEE2", BRONZE, "4k3/8/8/3K4/3P4/8/8/8 b - - 0 1", "ke8d7[ke8e7[ke8d8 Kd5d6] Kd5c6] Kd5e5 kd7e7"},
        {"SEE5", BRONZE, "r7/3k4/8/8/8/8/8/6K1 b - - 0 1", "ra8a2", "a2a2:green a2h2"},
        {"SEE8", BRONZE, "R7/8/8/8/4K3/2k5/p7/r7 b - - 0 1", "ra1e1 Ke4f4 pa2a1q"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList DrawPuzzlesFactory::GetDominationPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"SED1",  BRONZE, "r7/3k4/8/8/8/8/8/6K1 b - - 0 1", "ra8a2", "a2h2"},
        {"SED2",  BRONZE, "R7/8/8/8/4K3/2k5/p7/r7 b - - 0 1", "ra1e1 Ke4f4 pa2a1q Ra8a1 re1a1"},
        {"SED11", BRONZE, "6k1/6p1/7p/8/4P3/1p4P1/2r4P/4R1K1 b - - 0 1", "pb3b2 Re1b1 rc2c1 Rb1c1 pb2c1q"},
        {"SED12", BRONZE, "6k1/6p1/7p/8/1p2P3/6P1/2r4P/3R2K1 b - - 0 1", "pb4b3 Pe4e5 pb3b2 Rd1b1 rc2c1 Rb1c1 pb2c1q"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList DrawPuzzlesFactory::GetZugzwangPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"SEZ1", BRONZE, "8/8/8/8/8/2k5/7r/K7 b - - 0 1", "kc3b3 Ka1b1 rh2h1"},
        {"SEZ4", BRONZE, "8/8/8/8/8/2kp4/8/3K4 b - - 0 1", "pd3d2 Kd1e2 kc3c2 Ke2e3 pd2d1q"},
        {"SEZ7", SILVER, "K7/P7/3k4/6p1/6P1/7P/8/8 b - - 0 1", "kd6c7 Ph3h4 pg5h4 Pg4g5 ph4h3 Pg5g6 ph3h2 Pg6g7 ph2h1q[ph2h1b]"},
        {"SEZ8", SILVER, "K7/P1k5/8/8/5ppp/8/5PPP/8 b - - 0 1", "pg4g3 Pf2g3 ph4h3 Pg2h3 pf4f3 Ph3h4 pf3f2 Ph4h5 pf2f1q"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

SubLevelList DrawsSubLevelFactory::GetSubLevels() {
    SubLevelList subLevels;
    subLevels.push_back(
        GetSubLevel("Positional Draw", DrawPuzzlesFactory::GetPositionalDrawPuzzles, "LEVEL7_INSTRUCTIONS_POSITIONAL"));
    subLevels.push_back(
        GetSubLevel("Perpetual Check", DrawPuzzlesFactory::GetPerpetualPuzzles, "LEVEL7_INSTRUCTIONS_PERPETUAL"));
    subLevels.push_back(GetSubLevel("Blunder Stalemate", DrawPuzzlesFactory::GetBlunderStalematePuzzles,
                                    "LEVEL7_INSTRUCTIONS_BLUNDER_STALEMATE"));
    subLevels.push_back(GetSubLevel("Force Stalemate", DrawPuzzlesFactory::GetForceStalematePuzzles,
                                    "LEVEL7_INSTRUCTIONS_FORCE_STALEMATE"));
    subLevels.push_back(GetSubLevel("Dodge Stalemate", DrawPuzzlesFactory::GetDodgeStalematePuzzles,
                                    "LEVEL7_INSTRUCTIONS_DODGE_STALEMATE"));
    subLevels.push_back(GetSubLevel("Square", DrawPuzzlesFactory::GetSquarePuzzles, "LEVEL7_INSTRUCTIONS_CATCH_PAWN"));
    subLevels.push_back(GetSubLevel("Endgame", DrawPuzzlesFactory::GetEndgamePuzzles));
    subLevels.push_back(GetSubLevel("Domination", DrawPuzzlesFactory::GetDominationPuzzles));
    subLevels.push_back(
        GetSubLevel("Zugzwang", DrawPuzzlesFactory::GetZugzwangPuzzles, "LEVEL7_INSTRUCTIONS_ZUGZWANG"));
    return subLevels;
}

}  // namespace quillaby
