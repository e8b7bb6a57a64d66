#include "puzzles/catalogue/Tactics.h"

#include "puzzles/catalogue/PuzzleRow.h"

namespace quillaby {

PuzzleList TacticsPuzzlesFactory::GetFork1Puzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"TF1P1",  BRONZE, "8/1b4k1/8/8/8/8/1K6/4R3 w - - 0 1", "Re1e7 kg7f6 Re7b7", "e7b7 e7g7"},
        {"TF1P15", BRONZE, "5k2/4p3/1P6/6q1/1B6/8/8/4RK2 w - - 0 1", "Bb4e7 qg5e7 Re1e7 kf8e7 Pb6b7 ke7d7 Pb7b8Q"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList TacticsPuzzlesFactory::GetFork2Puzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"TF2P1",  BRONZE, "r3k3/2p5/8/1N6/8/8/6P1/6K1 w - - 0 1", "Nb5c7 ke8d7 Nc7a8", "c7a8 c7e8"},
        {"TF2P12", BRONZE, "4r1k1/6p1/4PP1p/8/8/7P/6P1/4R1K1 w - - 0 1", "Pf6f7 kg8f8 Pf7e8Q"},
        {"TF2P18", SILVER, "7k/1p6/pP1nrp1p/P7/3K4/3N2P1/2P4P/1R6 w - - 1 1", "Kd4d5 re6e2 Kd5d6"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList TacticsPuzzlesFactory::GetPin1Puzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"TP1P1", BRONZE, "4k3/8/8/1r6/8/8/P7/K2B4 w - - 0 1", "Bd1a4 ke8e7 Ba4b5", "a4e8"},
        {"TP1P2", BRONZE, "2k5/6p1/8/5r2/8/4P3/1P6/3BK3 w - - 0 1", "Bd1g4 pg7g6 Bg4f5[Pe3e4]"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList TacticsPuzzlesFactory::GetPin2Puzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"TP2P00", BRONZE, "r5k1/5ppp/8/n7/8/7P/1P3PP1/R4BK1 w - - 0 1", "Pb2b4 na5c6 Ra1a8"},
        {"TP2P01", BRONZE, "r1bq1rk1/ppp2p1p/2np1np1/2bNp3/2B1P3/3P1N2/PPP2PPP/R1BQ1RK1 w - - 0 8", "Bc1g5"},
        {"TP2P02", BRONZE, "4r1k1/2p3p1/1pn2p2/5P2/1P6/P2B3P/6P1/5RK1 w - - 0 1", "Bd3b5[Rf1c1 nc6e5] re8e5 Bb5c6"},
        {"TP2P03", BRONZE, "3q3k/1p1p3p/p2P1np1/8/4N3/7P/1P3PP1/2B2RK1 w - - 0 1", "Bc1g5[Ne4f6 qd8f6] qd8b6 Bg5f6[Ne4f6]"},
        {"TP2P08", GOLD,   "r5k1/2p2ppp/8/n7/8/4B2P/1P3PP1/4R1K1 w - - 0 1", "Re1a1 pf7f6 Pb2b4[Be3d2]"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList TacticsPuzzlesFactory::GetXRayPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"TX1", BRONZE, "3r4/8/8/3k4/8/8/8/R3K3 w - - 0 1", "Ra1d1 kd5c5 Rd1d8", "d1d8"},
        {"TX6", SILVER, "1R6/p3k3/1n1b2p1/1B2q3/P3p3/1N2P3/5PP1/5RK1 w - - 0", "Rb8e8 ke7f7 Re8e5"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList TacticsPuzzlesFactory::GetDiscoveredCheckPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"TDC1", BRONZE, "4k2r/5ppp/8/4B3/8/q1P5/5PP1/4R1K1 w - - 0 1", "Be5d6 ke8d7 Bd6a3", "e1e8 d6a3"},
        {"TDC4", BRONZE, "r1b1kbnr/pp3ppp/4p3/3pP3/3q4/2NB4/PP3PPP/R1BQK2R w KQkq - 0 9", "Bd3b5 bc8d7 Qd1d4[Bb5d7 ke8d7 Qd1d4]"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList TacticsPuzzlesFactory::GetDoubleCheckPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"TDBC1", BRONZE, "rnbkrb2/ppp2ppp/8/4q3/4n3/8/PPPB1PPP/2KR1BNR w - - 0 10", "Bd2g5", "g5d8 d1d8"},
        {"TDBC4", SILVER, "8/QPk5/n1qp4/8/2P5/1K6/8/8 w - - 0 1", "Pb7b8Q"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList TacticsPuzzlesFactory::GetMillPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"TM1", BRONZE, "r3rnk1/1b3pp1/3ppB1p/7q/1P1P4/4N1R1/P4PPP/4R1K1 w - - 0 26", "Rg3g7 kg8h8 Rg7f7 kh8g8 Rf7g7 kg8h8 Rg7b7 kh8g8 Rb7g7 kg8h8 Rg7g5 kh8h7 Rg5h5"},
        {"TM6", GOLD,   "k6r/1RR1pnpn/1p6/1P1p4/8/P7/1KP4p/8 w - - 0 1", "Rb7a7 ka8b8 Rc7b7 kb8c8 Rb7e7 kc8b8 Re7b7 kb8c8 Rb7f7 kc8b8 Rf7b7 kb8c8 Rb7g7 kc8b8 Rg7b7 kb8c8 Rb7h7"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

SubLevelList TacticsSubLevelFactory::GetSubLevels() {
    SubLevelList subLevels;
    subLevels.push_back(GetSubLevel("Fork1", TacticsPuzzlesFactory::GetFork1Puzzles, "LEVEL5_INSTRUCTIONS_FORK"));
    subLevels.push_back(GetSubLevel("Fork2", TacticsPuzzlesFactory::GetFork2Puzzles, "LEVEL5_INSTRUCTIONS_FORK"));
    subLevels.push_back(GetSubLevel("Pin1", TacticsPuzzlesFactory::GetPin1Puzzles, "LEVEL5_INSTRUCTIONS_PIN"));
    subLevels.push_back(GetSubLevel("Pin2", TacticsPuzzlesFactory::GetPin2Puzzles, "LEVEL5_INSTRUCTIONS_PIN"));
    subLevels.push_back(GetSubLevel("XRay", TacticsPuzzlesFactory::GetXRayPuzzles, "LEVEL5_INSTRUCTIONS_XRAY"));
    subLevels.push_back(GetSubLevel("Discovered Check", TacticsPuzzlesFactory::GetDiscoveredCheckPuzzles,
                                    "LEVEL5_INSTRUCTIONS_DISCOVERED_CHECK"));
    subLevels.push_back(
        GetSubLevel("Double Check", TacticsPuzzlesFactory::GetDoubleCheckPuzzles, "LEVEL5_INSTRUCTIONS_DOUBLE_CHECK"));
    subLevels.push_back(GetSubLevel("Mill", TacticsPuzzlesFactory::GetMillPuzzles, "LEVEL5_INSTRUCTIONS_MILL"));
    return subLevels;
}

}  // namespace quillaby
