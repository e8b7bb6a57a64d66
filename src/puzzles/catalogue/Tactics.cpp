/*
 * Builds chess puzzle lists, one function per tactical motif or motif group, and gathers lists
 * into named sub-levels. Each list function holds its puzzles as a constant table and hands it to
 * PuzzlesOf, so the chess content lives in the rows and the functions contain no other logic.
 * GetSubLevels pairs list functions with a title and an instruction key. The functions share no
 * mutable state and can be called in any order. White is to move in each position, and the main
 * line of each solution also ends with a White move.
 */
#include "puzzles/catalogue/Tactics.h"

#include "puzzles/catalogue/PuzzleRow.h"

namespace quillaby {

// A row gives an id, a medal, a FEN position and the solution; some rows add pairs of squares.
// Moves name piece, start and target, with capitals for White, and a final Q marks promotion. A
// bracket holds an alternative to the move just before it, after which the main line resumes. In
// TF1P19, Qe3d4 is the solution, while Qe3e5 and, nested inside it, Qe3g5 start from the same
// position and lose the queen to qc7e5 and ph6g5. Keep brackets balanced, and place each one
// directly after the move it replaces.
PuzzleList TacticsPuzzlesFactory::GetFork1Puzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"TF1P1",  BRONZE, "8/1b4k1/8/8/8/8/1K6/4R3 w - - 0 1", "Re1e7 kg7f6 Re7b7", "e7b7 e7g7"},
        {"TF1P2",  BRONZE, "3n2k1/4R3/6p1/7p/8/8/5KP1/8 w - - 0 1", "Re7e8[Re7g7 kg8g7] kg8g7 Re8d8", "e8g8 e8d8"},
        {"TF1P3",  BRONZE, "6b1/6p1/n5kp/8/8/7P/5PP1/3R2K1 w - - 0 1", "Rd1d6 kg6f5 Rd6a6"},
        {"TF1P4",  BRONZE, "5k2/2n2p2/8/8/3R4/8/5PP1/2b3K1 w - - 0 1", "Rd4c4 bc1a3 Rc4c7"},
        {"TF1P5",  BRONZE, "1b4k1/5p2/4r1p1/8/8/4B2P/5P2/2R2K2 w - - 0 1", "Rc1c8 kg8g7 Rc8b8"},
        {"TF1P6",  BRONZE, "2n3k1/R4p2/2b3p1/8/1P5p/8/5PP1/6K1 w - - 0 1", "Ra7c7 bc6a4 Rc7c8"},
        {"TF1P7",  BRONZE, "8/pp2k1pp/8/8/R7/8/4b1PP/6K1 w - - 0 1", "Ra4e4 ke7d6 Re4e2"},
        {"TF1P8",  BRONZE, "5r2/p4p2/2b3kp/2P5/8/4BP2/3R2P1/6K1 w - - 0 1", "Rd2d6 pf7f6 Rd6c6"},
        {"TF1P9",  BRONZE, "6k1/8/7p/3r4/6B1/6PK/8/8 w - - 0 1", "Bg4e6 kg8g7 Be6d5", "e6g8 e6d5"},
        {"TF1P10", BRONZE, "8/5k1p/2B3p1/1PP2p2/8/1r6/6K1/8 w - - 0 1", "Bc6d5[Bc6e8 kf7e8] kf7e8 Bd5b3"},
        {"TF1P11", BRONZE, "8/6k1/2n5/6p1/r7/4N1P1/5PK1/5B2 w - - 0 1", "Bf1b5 ra4a2 Bb5c6"},
        {"TF1P12", BRONZE, "6k1/1B4b1/6p1/8/2r1pK1R/6PP/8/8 w - - 0 1", "Bb7d5 kg8f8 Bd5c4"},
        {"TF1P13", BRONZE, "2k2n2/pp6/2pr1B2/8/8/P1R5/1PP5/2K5 w - - 0 1", "Bf6e7 rd6h6 Be7f8"},
        {"TF1P14", BRONZE, "4k3/3n2p1/4p3/1p5r/8/8/1PB2PPP/2B3K1 w - - 0 1", "Bc2g6 ke8e7 Bg6h5"},
        {"TF1P15", BRONZE, "5k2/4p3/1P6/6q1/1B6/8/8/4RK2 w - - 0 1", "Bb4e7 qg5e7 Re1e7 kf8e7 Pb6b7 ke7d7 Pb7b8Q"},
        {"TF1P16", SILVER, "6k1/8/5ppp/8/pN2P3/2nB3P/b4PP1/6K1 w - - 0 1", "Nb4a2 nc3a2 Bd3c4 kg8h8 Bc4a2"},
        {"TF1P17", SILVER, "4r2k/6r1/p3P3/3Q4/8/2p4P/7K/8 w - - 0 1", "Qd5h5 kh8g8 Qh5e8", "h5h8 h5e8"},
        {"TF1P18", SILVER, "8/6k1/2q4p/3p1R2/6P1/4r2P/8/3Q2K1 w - - 0 1", "Qd1d4 kg7g8 Qd4e3"},
        {"TF1P19", SILVER, "8/1pq2pk1/2p4p/2P5/6bP/2N1Q1P1/1P6/4K3 w - - 0 1", "Qe3d4[Qe3e5[Qe3g5 ph6g5] qc7e5] kg7f8 Qd4g4"},
        {"TF1P20", SILVER, "r4bk1/1b4p1/3q3p/3pr3/pp1N2P1/P2P1Q1P/1P4B1/1R3R1K w - - 0 1", "Qf3f7[Qf3f8[Qf3d5 re5d5] ra8f8] kg8h7 Qf7b7"},
        {"TF1P21", GOLD,   "6k1/q4pp1/7p/3Q4/2B4P/6P1/5PK1/1r6 w - - 0 1", "Qd5d8[Qd5a8 qa7a8] kg8h7 Qd8d3 pg7g6 Qd3b1"},
        {"TF1P22", GOLD,   "r1bq2k1/pppn2pp/3b1p2/8/4rP2/4B3/PPPQB1PP/R3K1NR w KQ - 0 1", "Qd2d5[Qd2d6 pc7d6] kg8f8 Qd5e4"},
        {"TF1P23", GOLD,   "rq1r2k1/1p4pp/pQ1b1p2/8/1B1P4/P2b1N2/1P4PP/2R2RK1 w - - 0 1", "Bb4d6[Qb6d6[Qb6d8 qb8d8] rd8d6] qb8d6 Qb6b3 qd6d5 Qb3d3"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// The forking piece changes down the table: knights up to TF2P8, pawns up to TF2P15, then the
// king. A king fork has to attack pieces that cannot both be saved in one move. In TF2P16 the king
// on c5 touches the bishop on c6 and the knight on d6, Black plays pg6g5, and either capture will
// do, hence Kc5d6[Kc5c6]. That bracket has no Black reply because it is an equally good finish,
// unlike one such as [Ne4d6 qd7d6], where the reply shows the knight being lost.
PuzzleList TacticsPuzzlesFactory::GetFork2Puzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"TF2P1",  BRONZE, "r3k3/2p5/8/1N6/8/8/6P1/6K1 w - - 0 1", "Nb5c7 ke8d7 Nc7a8", "c7a8 c7e8"},
        {"TF2P2",  BRONZE, "8/5k2/3p4/8/4NP2/7r/4K3/8 w - - 0 1", "Ne4g5 kf7g6 Ng5h3", "g5h3 g5f7"},
        {"TF2P3",  BRONZE, "3r3k/8/6p1/4NpP1/5P2/8/5K2/8 w - - 0 1", "Ne5f7 kh8h7 Nf7d8"},
        {"TF2P4",  BRONZE, "2b1k3/3q1p2/8/4p3/4N3/1Q6/6PP/6K1 w - - 0 1", "Ne4f6[Ne4d6 qd7d6] ke8e7 Nf6d7"},
        {"TF2P5",  BRONZE, "8/8/1b4k1/N7/1P6/K4R2/3r4/8 w - - 0 1", "Na5c4 rd2d4 Nc4b6"},
        {"TF2P6",  BRONZE, "2r3k1/5pp1/P7/5N2/3P1P1p/8/6P1/6K1 w - - 0 1", "Nf5e7[Nf5h6 pg7h6] kg8h7 Ne7c8"},
        {"TF2P7",  BRONZE, "8/6p1/p2k2B1/1p4P1/1Kp5/P1N5/3r4/8 w - - 0 1", "Nc3e4[Nc3b5 pa6b5] kd6d5 Ne4d2"},
        {"TF2P8",  BRONZE, "8/7p/p5p1/4kp2/1P2n3/P2K3P/1bPN2B1/8 w - - 0 1", "Nd2c4 ke5f4 Nc4b2"},
        {"TF2P9",  BRONZE, "8/8/2r1k1p1/7p/3PP2P/4K1P1/8/8 w - - 0 1", "Pd4d5 ke6d6 Pd5c6", "d5c6 d5e6"},
        {"TF2P10", BRONZE, "6k1/5p1p/3pn1q1/8/2PN1P1Q/6P1/5K2/8 w - - 0 1", "Pf4f5 qg6g5 Pf5e6"},
        {"TF2P11", BRONZE, "2r1k3/8/3P1p1p/8/6K1/1p3P2/7P/3R4 w - - 0 1", "Pd6d7 ke8d8 Pd7c8Q"},
        {"TF2P12", BRONZE, "4r1k1/6p1/4PP1p/8/8/7P/6P1/4R1K1 w - - 0 1", "Pf6f7 kg8f8 Pf7e8Q"},
        {"TF2P13", SILVER, "8/5k2/5p1p/r1r1p1p1/4P1P1/1P2R2P/3RK3/8 w - - 0 1", "Pb3b4 ra5b5 Pb4c5"},
        {"TF2P14", SILVER, "8/1k1r4/1pp5/1P3p1p/P1Rp1P1P/3P2p1/6P1/3b1BK1 w - - 0 1", "Pb5c6 kb7c7 Pc6d7"},
        {"TF2P15", SILVER, "r4rk1/ppq1n1pp/5n2/3P1p2/4p3/P1N5/1PPQP1BP/2KR3R w - - 0 1", "Pd5d6 qc7d7 Pd6e7"},
        {"TF2P16", SILVER, "5N2/k7/2bnB1p1/8/3K1P2/8/8/8 w - - 0 1", "Kd4c5 pg6g5 Kc5d6[Kc5c6]", "c5c6 c5d6"},
        {"TF2P17", SILVER, "8/1pk1N3/2p5/2n3p1/2b1P3/4K1P1/1P3N2/8 w - - 0 1", "Ke3d4 nc5a4 Kd4c4"},
        {"TF2P18", SILVER, "7k/1p6/pP1nrp1p/P7/3K4/3N2P1/2P4P/1R6 w - - 1 1", "Kd4d5 re6e2 Kd5d6"},
        {"TF2P19", GOLD,   "3B4/8/1p3p1p/5R2/1p6/4KPk1/6b1/6r1 w - - 0 1", "Bd8c7 kg3h4 Ke3f2 bg2f3 Kf2g1"},
        {"TF2P20", GOLD,   "7r/2R2K1b/7k/p6P/5Pp1/8/3B4/8 w - - 0 1", "Rc7c6 kh6h5 Kf7g7 bh7f5 Kg7h8"},
        {"TF2P21", GOLD,   "4R3/p3B3/8/8/1p2k3/4pn1K/7P/6b1 w - - 0 1", "Be7b4 ke4d3 Kh3g2 nf3h2 Kg2g1"},
        {"TF2P22", GOLD,   "5k2/p2n1p2/6p1/2r3Rp/2b4P/P3K2N/5PB1/8 w - - 0 1", "Rg5c5 nd7c5 Ke3d4 nc5e6 Kd4c4"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// These are mostly pins against the king, where the pinned piece may move only along the line of
// the pin. In TP1P1 the bishop on a4 holds the rook on b5 against the king on e8, so Black moves
// the king and Ba4b5 wins the rook; the extra entry a4e8 spans that line. Bishops pin first, then
// rooks, and the queen pins from TP1P17 on. Medals therefore restart at BRONZE there, after GOLD
// rows, so the table is not sorted by medal. TP1P15 first trades queens to lure the bishop to c8,
// where Ra4a8 pins it.
PuzzleList TacticsPuzzlesFactory::GetPin1Puzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"TP1P1",  BRONZE, "4k3/8/8/1r6/8/8/P7/K2B4 w - - 0 1", "Bd1a4 ke8e7 Ba4b5", "a4e8"},
        {"TP1P2",  BRONZE, "2k5/6p1/8/5r2/8/4P3/1P6/3BK3 w - - 0 1", "Bd1g4 pg7g6 Bg4f5[Pe3e4]"},
        {"TP1P3",  BRONZE, "7k/8/7p/4r3/1BP5/8/5PK1/8 w - - 0 1", "Bb4c3 kh8g8 Bc3e5"},
        {"TP1P4",  BRONZE, "7k/8/8/2B1npK1/8/8/6P1/8 w - - 0 1", "Bc5d4 kh8h7 Bd4e5"},
        {"TP1P5",  BRONZE, "6k1/3b4/4q2p/5p2/8/2Q4P/5P2/5BK1 w - - 0 1", "Bf1c4 kg8h7 Bc4e6"},
        {"TP1P6",  BRONZE, "8/1p4k1/8/4rp2/2P5/1P2BKP1/8/8 w - - 0 1", "Be3d4[Be3h6 kg7h6] kg7g6 Bd4e5"},
        {"TP1P7",  BRONZE, "5k2/8/p5p1/P3p3/1n4PP/2p2P2/4K3/2B5 w - - 0 1", "Bc1a3 kf8g8 Ba3b4"},
        {"TP1P8",  BRONZE, "4k3/3qp1b1/5p2/8/8/8/1PQ2PB1/4K3 w - - 0 1", "Bg2c6 ke8f8 Bc6d7"},
        {"TP1P9",  BRONZE, "8/3k2p1/8/4P3/8/3n4/2R5/6K1 w - - 0 1", "Rc2d2[Rc2c7 kd7c7] kd7e6 Rd2d3", "c2d2 d2d7"},
        {"TP1P10", BRONZE, "8/8/8/3p1kpp/5q2/RR5P/2P5/3K4 w - - 0 1", "Rb3f3 kf5e4 Rf3f4"},
        {"TP1P11", SILVER, "7r/5pp1/2k5/2b1p3/p6P/4B1P1/1P3P2/3R2K1 w - - 0 1", "Rd1c1[Rd1d6 kc6d6] rh8b8 Rc1c5[Be3c5]"},
        {"TP1P12", SILVER, "r2k2q1/2p1n3/1pbp3R/8/p3P2Q/PPP5/1K6/5R2 w - - 0 1", "Rh6h8[Rh6d6[Rf1f8 qg8f8] pc7d6] kd8d7 Rh8g8"},
        {"TP1P13", SILVER, "2r5/6p1/2n2k1p/4pr2/2R5/2P1B3/6PP/1R4K1 w - - 0 1", "Rb1b6[Rc4c6 rc8c6] kf6e6 Rb6c6[Rc4c6]"},
        {"TP1P14", GOLD,   "4k2r/p4pp1/1p1p3p/8/3Pn3/6P1/PP3P1P/R4BK1 w - - 0 1", "Ra1e1 pd6d5 Pf2f3 ke8d7 Pf3e4"},
        {"TP1P15", GOLD,   "2q3k1/5pp1/b6p/8/R7/4P3/2Q2P2/4K3 w - - 0 1", "Qc2c8[Qc2h7 kg8h7] ba6c8 Ra4a8 kg8f8 Ra8c8"},
        {"TP1P16", GOLD,   "1n3k2/pp4pp/8/4q3/2B5/8/PP1B1PPP/R5K1 w - - 0 1", "Bd2b4 kf8e8 Ra1e1 nb8d7 Re1e5"},
        {"TP1P17", BRONZE, "6nk/3Q4/6p1/4r2p/7P/8/8/7K w - - 0 1", "Qd7d4[Qd7g7[Qd7h7 kh8h7] kh8g7] ng8h6 Qd4e5", "d7d4 d4h8"},
        {"TP1P18", BRONZE, "3k4/3r1p2/4pn2/8/4P3/5P2/8/4K1Q1 w - - 0 1", "Qg1g5[Qg1g8 nf6g8] kd8e8 Qg5f6"},
        {"TP1P19", BRONZE, "2r5/5p2/3b2k1/6p1/8/4P3/1Q3PK1/8 w - - 0 1", "Qb2b6[Qb2c2[Qb2f6 kg6f6] rc8c2] rc8e8 Qb6d6"},
        {"TP1P20", BRONZE, "4kn2/5p2/8/1r1p4/3P4/4P3/3K4/3Q4 w - - 0 1", "Qd1a4 nf8e6 Qa4b5"},
        {"TP1P21", BRONZE, "1n2k3/5p2/3p3r/4p3/8/4PQ2/3PKP2/8 w - - 0 1", "Qf3a8[Qf3f7[Qf3c6 nb8c6] ke8f7] ke8e7 Qa8b8"},
        {"TP1P22", BRONZE, "1b5k/6p1/3P2rp/1p1Q4/6P1/5PK1/8/8 w - - 0 1", "Qd5a8[Qd5g8 kh8g8] kh8h7 Qa8b8"},
        {"TP1P23", BRONZE, "5k2/5n2/5p1p/2rp2p1/5QP1/7P/5PK1/8 w - - 0 1", "Qf4b4[Qf4d6 nf7d6] nf7e5 Qb4c5"},
        {"TP1P24", SILVER, "3b2k1/p4p1q/6p1/7p/2Q1P3/6P1/5PKP/1B6 w - - 0 1", "Qc4c8[Qc4f7 qh7f7] kg8g7 Qc8d8"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// Here the pin is often a means to something else. In TP2P00 the knight on a5 may legally leave,
// but the rook on a8 behind it then falls: Pb2b4 na5c6 Ra1a8. In TP2P07 the rook check on a8 makes
// Black block on e8, and that rook, now pinned to the king on f8, can no longer recapture when
// Qd1e2 takes the queen. Solutions of a single White move are allowed: TP2P10 is mate at once,
// because the pawn on g7 is pinned by the bishop on d4 and cannot take on h6.
PuzzleList TacticsPuzzlesFactory::GetPin2Puzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"TP2P00", BRONZE, "r5k1/5ppp/8/n7/8/7P/1P3PP1/R4BK1 w - - 0 1", "Pb2b4 na5c6 Ra1a8"},
        {"TP2P01", BRONZE, "r1bq1rk1/ppp2p1p/2np1np1/2bNp3/2B1P3/3P1N2/PPP2PPP/R1BQ1RK1 w - - 0 8", "Bc1g5"},
        {"TP2P02", BRONZE, "4r1k1/2p3p1/1pn2p2/5P2/1P6/P2B3P/6P1/5RK1 w - - 0 1", "Bd3b5[Rf1c1 nc6e5] re8e5 Bb5c6"},
        {"TP2P03", BRONZE, "3q3k/1p1p3p/p2P1np1/8/4N3/7P/1P3PP1/2B2RK1 w - - 0 1", "Bc1g5[Ne4f6 qd8f6] qd8b6 Bg5f6[Ne4f6]"},
        {"TP2P04", BRONZE, "8/5p2/5k2/3pn3/3B2P1/5P2/8/6K1 w - - 0 1", "Pf3f4 kf6e6 Bd4e5[Pf4e5]"},
        {"TP2P05", BRONZE, "5k2/4n2p/5p2/8/8/B1N4b/5P1P/6K1 w - - 0 1", "Nc3d5 kf8f7 Nd5e7"},
        {"TP2P06", SILVER, "8/ppk4p/1n6/B7/2Pr4/P3R1K1/1P6/8 w - - 0 1", "Pc4c5 kc7c6 Pc5b6"},
        {"TP2P07", GOLD,   "5k2/4rppp/8/3P4/8/7P/4q1P1/R2Q3K w - - 0 1", "Ra1a8 re7e8 Qd1e2"},
        {"TP2P08", GOLD,   "r5k1/2p2ppp/8/n7/8/4B2P/1P3PP1/4R1K1 w - - 0 1", "Re1a1 pf7f6 Pb2b4[Be3d2]"},
        {"TP2P9",  SILVER, "4Rbk1/7p/2n2pp1/2p5/2P5/6Pb/1P5P/2B3K1 w - - 0 1", "Bc1h6[Re8f8 kg8f8] kg8f7 Re8f8"},
        {"TP2P10", SILVER, "6rk/5qp1/1Q5p/8/3B4/7P/5P1K/8 w - - 0 1", "Qb6h6"},
        {"TP2P11", SILVER, "r7/p3r1p1/4k2p/1PPb1p2/3Pn2P/6P1/5PB1/R3R1K1 w - - 0 1", "Pf2f3[Re1e4 pf5e4] ke6d7 Pf3e4"},
        {"TP2P12", SILVER, "6r1/p2k2p1/3b4/5p2/2p5/7P/PP3P2/2BR2K1 w - - 0 1", "Bc1f4[Rd1d6 kd7d6] pg7g5 Rd1d6[Bf4d6]"},
        {"TP2P13", SILVER, "2R2nkq/3B2pp/8/p3p3/4P3/3PK1P1/7P/8 w - - 0 1", "Bd7e6[Rc8f8 kg8f8]"},
        {"TP2P14", GOLD,   "1r6/3k1pp1/3b3p/4p3/p6P/P3B1P1/1P1RPP2/6K1 w - - 0 1", "Be3c5[Rd2d6 kd7d6] kd7c6 Bc5d6"},
        {"TP2P15", GOLD,   "3qkb1r/r2n1ppp/b3p3/p2n4/3P4/1Q3N2/3NBPPP/R1B1R1K1 w k - 0 1", "Be2a6[Qb3d5 pe6d5] ra7a6 Qb3d5"},
        {"TP2P16", GOLD,   "1r2r3/2p1k1pp/2p1n3/p2p4/5PP1/8/PPP4P/2KRR1B1 w - - 0 1", "Pf4f5[Re1e6 ke7e6] ke7d7 Pf5e6[Re1e6]"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// An x-ray is a pin turned round: the more valuable piece stands in front and must step aside. In
// TX1 the rook checks the king on d5 from d1, the king goes to c5, and the rook on d8 behind it is
// lost. Harder rows need a check first to line the pieces up. In TX7, Rg7f7 sends the king to e6,
// Rf7f6 then checks along the sixth rank, and once the king leaves, the rook on a6 can be taken.
PuzzleList TacticsPuzzlesFactory::GetXRayPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"TX1", BRONZE, "3r4/8/8/3k4/8/8/8/R3K3 w - - 0 1", "Ra1d1 kd5c5 Rd1d8", "d1d8"},
        {"TX2", BRONZE, "8/b7/8/1pk3Bp/8/3K1P1P/8/8 w - - 0 1", "Bg5e3 kc5c6 Be3a7", "g5e3 e3a7"},
        {"TX3", BRONZE, "8/2q2k2/5p2/1P3Qp1/8/8/5P2/6K1 w - - 0 1", "Qf5h7[Qf5f6[Qf5g6 kf7g6] kf7f6] kf7e6 Qh7c7"},
        {"TX4", BRONZE, "3k2r1/R7/p3n3/8/8/3K4/PP6/8 w - - 0 1", "Ra7a8[Ra7d7 kd8d7] kd8e7 Ra8g8"},
        {"TX5", SILVER, "5r2/8/2pk3p/1p1np1p1/r5P1/PR2B2P/1P3P2/2R2K2 w - - 0 1", "Be3c5 kd6d7 Bc5f8"},
        {"TX6", SILVER, "1R6/p3k3/1n1b2p1/1B2q3/P3p3/1N2P3/5PP1/5RK1 w - - 0", "Rb8e8 ke7f7 Re8e5"},
        {"TX7", GOLD,   "8/6R1/r5p1/4pkPp/7P/5P2/5K2/8 w - - 0 1", "Rg7f7 kf5e6 Rf7f6 ke6e7 Rf6a6"},
        {"TX8", GOLD,   "1k5r/1pp3p1/8/5q2/Q3p3/4B3/PP4PP/6K1 w - - 0 1", "Qa4a7[Qa4a8[Qa4e8 rh8e8] kb8a8] kb8c8 Qa7a8 kc8d7 Qa8h8"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// The piece that moves opens a line for a check from behind and uses the tempo to attack something
// else. In TDC1 the bishop goes from e5 to d6, the rook on e1 now checks the king on e8, and the
// queen on a3 is lost whatever the king does. The extra entry lists both lines, e1e8 for the check
// and d6a3 for the threat. The king can be the moving piece too: in TDC8, Ke4f5 uncovers the
// bishop on f3 and attacks the one on f6.
PuzzleList TacticsPuzzlesFactory::GetDiscoveredCheckPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"TDC1",  BRONZE, "4k2r/5ppp/8/4B3/8/q1P5/5PP1/4R1K1 w - - 0 1", "Be5d6 ke8d7 Bd6a3", "e1e8 d6a3"},
        {"TDC2",  BRONZE, "5k2/4b3/7p/8/5N2/5RP1/1r6/6K1 w - - 0 1", "Nf4d3 kf8g7 Nd3b2", "f3f8 d3b2"},
        {"TDC3",  BRONZE, "8/4r3/2B5/3P4/4k2p/7P/4K3/8 w - - 0 1", "Pd5d6 ke4f4 Pd6e7"},
        {"TDC4",  BRONZE, "r1b1kbnr/pp3ppp/4p3/3pP3/3q4/2NB4/PP3PPP/R1BQK2R w KQkq - 0 9", "Bd3b5 bc8d7 Qd1d4[Bb5d7 ke8d7 Qd1d4]"},
        {"TDC5",  SILVER, "5r2/6pk/2P3Rp/2q5/4Q3/7P/7K/8 w - - 0 1", "Rg6g5[Rg6g7[Rg6h6 kh7h6] kh7g7] kh7h8 Rg5c5"},
        {"TDC6",  SILVER, "1R3Bk1/2r5/5pp1/2P1p3/3b2P1/8/7P/7K w - - 0 1", "Bf8d6[Bf8g7 kg8g7] kg8f7 Bd6c7"},
        {"TDC7",  SILVER, "8/1p2k2p/p3Nn2/4R3/r2P3P/2K2P2/8/8 w - - 0 1", "Ne6c5[Ne6f8[Ne6d8 ke7d8] ke7f8] ke7f7 Nc5a4"},
        {"TDC8",  SILVER, "8/5p2/2k2b1p/6p1/2P1K1P1/5B2/7P/8 w - - 0 1", "Ke4f5 kc6c5 Kf5f6"},
        {"TDC9",  SILVER, "r2q4/5pkp/6p1/8/3R4/8/1B3PPP/6K1 w - - 0 1", "Rd4d8 kg7h6 Rd8a8"},
        {"TDC10", GOLD,   "4k2r/p3p1b1/2N1P1p1/7p/Q1p3q1/2Pp4/P2PNPP1/1rB1KB2 w k - 0 1", "Nc6e5[Nc6e7 ke8e7] ke8f8 Ne5g4"},
        {"TDC11", GOLD,   "2r2b1r/4qkpp/4b3/p1p1P3/5B2/1P3Q1P/P4PP1/R3R1K1 w - - 0 1", "Bf4g5 kf7g8 Bg5e7"},
        {"TDC12", GOLD,   "8/8/3N4/5Bkp/1r2P3/3P4/1b2n3/5R1K w - - 0 1", "Nd6f7 kg5f6 Bf5g4 kf6e7 Bg4e2"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// Two pieces check at once, so only a king move can answer; capturing or blocking one checker
// leaves the other. In TDBC1 the bishop on g5 and the rook on d1 both check the king on d8. Black
// could take the bishop with queen or knight, but the rook would still give check, so the single
// move is mate and the line stops there.
PuzzleList TacticsPuzzlesFactory::GetDoubleCheckPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"TDBC1", BRONZE, "rnbkrb2/ppp2ppp/8/4q3/4n3/8/PPPB1PPP/2KR1BNR w - - 0 10", "Bd2g5", "g5d8 d1d8"},
        {"TDBC2", BRONZE, "3qkb2/3p1pp1/8/8/4N3/8/6PP/4R1K1 w - - 0 1", "Ne4f6[Ne4d6]", "f6e8 e1e8"},
        {"TDBC3", BRONZE, "8/1pk5/8/8/1n1r4/2N5/4K2P/2R5 w - - 0 1", "Nc3b5 kc7b6 Nb5d4"},
        {"TDBC4", SILVER, "8/QPk5/n1qp4/8/2P5/1K6/8/8 w - - 0 1", "Pb7b8Q"},
        {"TDBC5", SILVER, "2q3k1/6pp/8/2PR4/4p3/4PP2/B7/4K3 w - - 0 1", "Rd5d8"},
        {"TDBC6", SILVER, "8/3r4/1p2k2p/pP6/1bK1NP2/8/4R2P/8 w - - 0 1", "Ne4c5[Ne4f6[Ne4d6 ke6d6] ke6f6] ke6f5 Nc5d7"},
        {"TDBC7", GOLD,   "7k/8/4p1p1/3p1q2/5P1p/8/1R4PP/B6K w - - 0 1", "Rb2b8 kh8h7 Rb8h8"},
        {"TDBC8", GOLD,   "2k1b2r/pp2pp1p/3r1npb/8/2BN4/4PP2/PP1B1P1P/2RK3R w - - 0 1", "Bc4e6 kc8d8 Rc1c8"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// A rook or bishop alternates direct and discovered checks, capturing on the way, so the lines are
// long and their order matters. In TM1 the rook must take on f7 before it can reach the bishop on
// b7, since the pawn on f7 blocks the seventh rank. It returns to g7 each time to renew the mill,
// then Rg7g5 uncovers the bishop's check and wins the queen on h5. TM3 ends with six equal bishop
// retreats, nested one inside another, because each square from f6 to a1 keeps h8 covered.
PuzzleList TacticsPuzzlesFactory::GetMillPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"TM1", BRONZE, "r3rnk1/1b3pp1/3ppB1p/7q/1P1P4/4N1R1/P4PPP/4R1K1 w - - 0 26", "Rg3g7 kg8h8 Rg7f7 kh8g8 Rf7g7 kg8h8 Rg7b7 kh8g8 Rb7g7 kg8h8 Rg7g5 kh8h7 Rg5h5"},
        {"TM2", BRONZE, "1kn3r1/1pp3b1/p7/8/8/1R3B2/1PP5/1K6 w - - 0 1", "Rb3b7 kb8a8 Rb7c7 ka8b8 Rc7b7 kb8a8 Rb7g7", "b3b7 f3a8"},
        {"TM3", SILVER, "1q3r1k/ppp2ppp/7r/8/8/1P6/PB5P/1K2R1R1 w - - 0 1", "Bb2g7 kh8g8 Bg7h6 kg8h8 Bh6g7 kh8g8 Bg7f6[Bg7e5[Bg7d4[Bg7c3[Bg7b2[Bg7a1]]]]]"},
        {"TM4", SILVER, "8/R5pk/p3pBnp/4P3/6b1/8/PPP3q1/1K6 w - - 0 1", "Ra7g7 kh7h8 Rg7g6 kh8h7 Rg6g7 kh7h8 Rg7g4 kh8h7 Rg4g2"},
        {"TM5", GOLD,   "4rnk1/qnpb1pp1/p4B1p/4P3/8/6R1/1P3PP1/4R1K1 w - - 0 1", "Rg3g7 kg8h8 Rg7f7 kh8g8 Rf7g7 kg8h8 Rg7d7 kh8g8 Rd7g7 kg8h8 Rg7c7 kh8g8 Rc7g7 kg8h8 Rg7b7 kh8g8 Rb7a7"},
        {"TM6", GOLD,   "k6r/1RR1pnpn/1p6/1P1p4/8/P7/1KP4p/8 w - - 0 1", "Rb7a7 ka8b8 Rc7b7 kb8c8 Rb7e7 kc8b8 Re7b7 kb8c8 Rb7f7 kc8b8 Rf7b7 kb8c8 Rb7g7 kc8b8 Rg7b7 kb8c8 Rb7h7"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// Mixes the motifs so that the solver must recognise which one applies: TS2 is a pin, TS3 an
// x-ray, TS4 a pawn fork. TS13 combines ideas: the rook is given up on d6 to draw the king there,
// and Be3f4 then hits the king and, behind it, the rook on b8. All rows are BRONZE, and none
// carries the extra squares.
PuzzleList TacticsPuzzlesFactory::GetSummaryTactics() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"TS1",  BRONZE, "4k3/5ppp/r7/3N4/1PP1P3/8/5P2/4K3 w - - 0 1", "Nd5c7[Nd5f6 ra6f6] ke8d7 Nc7a6"},
        {"TS2",  BRONZE, "6k1/6p1/8/1B1rpN2/1b6/8/5PPP/6K1 w - - 0 1", "Bb5c4 kg8h8 Bc4d5"},
        {"TS3",  BRONZE, "r3k3/5p2/4p3/3p4/8/4P3/5PP1/4K2R w - - 0 1", "Rh1h8 ke8d7 Rh8a8"},
        {"TS4",  BRONZE, "8/5pp1/4r1kp/2R5/5P1P/3K4/8/8 w - - 0 1", "Pf4f5 kg6f6 Pf5e6"},
        {"TS5",  BRONZE, "3k4/8/3B1p1p/8/3R2P1/P1r5/2b4K/8 w - - 0 1", "Bd6b4[Bd6e7[Bd6c7 kd8c7] kd8e7] kd8e8 Bb4c3"},
        {"TS6",  BRONZE, "r7/2p2qpk/7p/8/8/7P/5PP1/4QRK1 w - - 0 1", "Qe1e4 qf7g6 Qe4a8"},
        {"TS7",  BRONZE, "8/2k5/3n4/p3B2p/2P1p1p1/6P1/P7/3K4 w - - 0 1", "Pc4c5 kc7d8 Pc5d6[Be5d6]"},
        {"TS8",  BRONZE, "1q2k3/5p2/b3p3/p7/2p1P2Q/P6P/5PB1/4K3 w - - 0 1", "Qh4h8[Qh4e7[Qh4d8 ke8d8] ke8e7] ke8e7 Qh8b8"},
        {"TS9",  BRONZE, "4kb2/5p2/4pn2/1N1q4/Q7/8/1P6/2B1K3 w - - 0 1", "Nb5c7 ke8d8 Nc7d5"},
        {"TS10", BRONZE, "r4k1r/1p3p2/3q1bpp/3p4/p2P4/P2QR3/1P1B1PPP/4R1K1 w - - 0 1", "Bd2b4 kf8g7 Bb4d6"},
        {"TS11", BRONZE, "3r4/p2k1ppp/8/6N1/3qp3/6P1/P2P1P1P/1Q4K1 w - - 0 1", "Qb1b7 kd7d6 Ng5f7 kd6e6 Nf7d8"},
        {"TS12", BRONZE, "1k1r4/1p2qpp1/pnp1p1n1/3p2P1/3P1P2/P3PB2/1PPN3Q/1KR5 w - - 0 1", "Pf4f5 kb8a7 Pf5g6"},
        {"TS13", BRONZE, "1r6/6p1/2kb4/5p1P/p3p3/4B1P1/1P1R1P2/5K2 w - - 0 1", "Rd2d6 kc6d6 Be3f4 kd6e7 Bf4b8"},
        {"TS14", BRONZE, "8/1p2k3/pNn1pr1p/4n1p1/4B3/1P2R2P/P4PP1/5K2 w - - 0 1", "Be4c6 ne5c6 Nb6d5 ke7f7 Nd5f6"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// The list functions are passed by name, without being called, so GetSubLevel receives the
// function rather than a finished list.
SubLevelList TacticsSubLevelFactory::GetSubLevels() {
    // Entries keep the order in which they are pushed, so moving a line below changes the order of
    // the returned list.
    SubLevelList subLevels;
    // Fork1 and Fork2 share one instruction key, as do Pin1 and Pin2, so changing the text behind
    // a shared key affects both halves.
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
