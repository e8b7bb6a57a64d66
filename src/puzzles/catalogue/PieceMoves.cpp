#include "puzzles/catalogue/PieceMoves.h"

#include "puzzles/catalogue/PuzzleRow.h"

namespace quillaby {

PuzzleList RookMovesFactory::GetPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"PMR1",   BRONZE, "8/8/3p4/8/8/8/8/3R4 w - - 0 1", "Rd1d6", "d1d6"},
        {"PMR2",   BRONZE, "8/3p4/3P4/8/8/3R2p1/8/8 w - - 0 1", "Rd3g3", "d3d6:red d3g3"},
        {"PMR201", BRONZE, "7n/3b4/8/8/8/8/8/7R w - - 0 1", "Rh1h8 bd7e8 Rh8e8"},
        {"PMR4",   GOLD,   "6b1/3r4/1n6/4r1p1/3R4/8/1bq2n2/8 w - - 0 1", "Rd4d7 bg8h7 Rd7h7 nf2h3 Rh7h3 bb2a3 Rh3a3 nb6a8 Ra3a8 re5e8 Ra8e8 qc2e4 Re8e4 pg5g4 Re4g4"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList BishopMovesFactory::GetPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"PMB1", BRONZE, "8/6p1/8/8/3B4/8/8/8 w - - 0 1", "Bd4g7", "d4g7"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList QueenMovesFactory::GetPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"PMQ1", BRONZE, "8/3p4/8/8/3Q4/8/8/8 w - - 0 1", "Qd4d7", "d4d7"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList KingMovesFactory::GetPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"PMK1", BRONZE, "8/8/1n6/1K6/8/8/8/8 w - - 0 1", "Kb5b6", "b5b6"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList KnightMovesFactory::GetPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"PMN1", BRONZE, "8/8/2p1p3/1p3p2/3N4/1p3p2/2p1p3/8 w - - 0 1", "Nd4e2[Nd4c2[Nd4b3[Nd4b5[Nd4c6[Nd4e6[Nd4f5[Nd4f3]]]]]]]", "d4e6 d4c6 d4b5 d4b3 d4c2 d4e2 d4f3 d4f5"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList PawnMovePuzzleFactory::GetPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"PMP1", BRONZE, "8/8/8/8/4P3/8/8/8 w - - 0 1", " Pe4e5"},
        {"PMP2", BRONZE, "8/8/8/3pp3/4P3/8/8/8 w - - 0 1", " Pe4d5"},
        {"PMP4", SILVER, "8/8/1p3p1p/pPp1pP2/P1PpP3/3P2P1/8/8 w - - 0 1", "Pg3g4 ph6h5 Pg4h5[Pg4g5 pf6g5]"},
        {"PMP5", SILVER, "8/6p1/4p3/3pPp2/3P1PP1/8/8/8 w - - 0 1", "Pg4f5[Pg4g5 pg7g6] pe6f5 Pe5e6"},
        {"PMP6", SILVER, "8/1p6/2pp4/1pP5/1P1P4/8/8/8 w - - 0 1", "Pc5d6[Pd4d5 pc6d5]"},
        {"PMP8", GOLD,   "7q/2n3n1/8/8/4r3/5P2/3r4/8 w - - 0 1", "Pf3e4 ng7f5 Pe4f5 nc7e6 Pf5e6 rd2d7 Pe6d7 qh8c8 Pd7c8Q"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

PuzzleList BoardSetupPuzzlesFactory::GetPuzzles() {
    // clang-format off
    static constexpr BoardSetupRow ROWS[] = {
        {"PMBS1",  BRONZE, "r6r/8/8/8/3RR3/8/8/8 w - - 0 1", "r6r/8/8/8/8/8/8/R6R w - - 0 1", "d4a1 e4h1"},
        {"PMBS2",  BRONZE, "rn4nr/8/8/8/3NN3/8/8/R6R w - - 0 1", "rn4nr/8/8/8/8/8/8/RN4NR w - - 0 1"},
        {"PMBS3",  BRONZE, "rnb2bnr/8/8/8/3BB3/8/8/RN4NR w - - 0 1", "rnb2bnr/8/8/8/8/8/8/RNB2BNR w - - 0 1"},
        {"PMBS4",  BRONZE, "rnbq1bnr/8/8/8/3Q4/8/8/RNB2BNR w - - 0 1", "rnbq1bnr/8/8/8/8/8/8/RNBQ1BNR w - - 0 1"},
        {"PMBS5",  BRONZE, "rnbqkbnr/8/8/8/4K3/8/8/RNBQ1BNR w - - 0 1", "rnbqkbnr/8/8/8/8/8/8/RNBQKBNR w - - 0 1"},
        {"PMBS6",  SILVER, "rnbqkbnr/pppppppp/8/8/PPPPPPPP/8/8/RNBQKBNR w - - 0 1", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1"},
        {"PMBS7",  SILVER, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/NRBQKBNR w - - 0 1", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1"},
        {"PMBS8",  SILVER, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKNBR w - - 0 1", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1"},
        {"PMBS9",  GOLD,   "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/BNRQKNBR w - - 0 1", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1"},
        {"PMBS10", GOLD,   "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPR/RNBKQBNP w - - 0 1", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1"},
        {"PMBS11", GOLD,   "8/8/2PPPP2/2BBNN2/2PQKR2/2PRPP2/8/8 w - - 0 1", "8/8/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

std::unique_ptr<SubLevel> PieceMovesSubLevelFactory::GetRookMoves() {
    return PuzzleFactoryUtils::GetSubLevel("Rook Moves", RookMovesFactory::GetPuzzles, "", "ROOK_MOVES");
}

std::unique_ptr<SubLevel> PieceMovesSubLevelFactory::GetBishopMoves() {
    return PuzzleFactoryUtils::GetSubLevel("Bishop Moves", BishopMovesFactory::GetPuzzles, "", "BISHOP_MOVES");
}

std::unique_ptr<SubLevel> PieceMovesSubLevelFactory::GetQueenMoves() {
    return PuzzleFactoryUtils::GetSubLevel("Queen Moves", QueenMovesFactory::GetPuzzles, "", "QUEEN_MOVES");
}

std::unique_ptr<SubLevel> PieceMovesSubLevelFactory::GetKingMoves() {
    return PuzzleFactoryUtils::GetSubLevel("King Moves", KingMovesFactory::GetPuzzles, "", "KING_MOVES");
}

std::unique_ptr<SubLevel> PieceMovesSubLevelFactory::GetKnightMoves() {
    return PuzzleFactoryUtils::GetSubLevel("Knight Moves", KnightMovesFactory::GetPuzzles, "", "KNIGHT_MOVES");
}

std::unique_ptr<SubLevel> PieceMovesSubLevelFactory::GetPawnMoves() {
    return PuzzleFactoryUtils::GetSubLevel("Pawn Moves", PawnMovePuzzleFactory::GetPuzzles, "", "PAWN_MOVES");
}

std::unique_ptr<SubLevel> PieceMovesSubLevelFactory::GetBoardSetup() {
    return PuzzleFactoryUtils::GetSubLevel("Board Setup", BoardSetupPuzzlesFactory::GetPuzzles,
                                           "LEVEL1_INSTRUCTIONS_BOARD_SETUP", "BOARD_SETUP");
}

}  // namespace quillaby
