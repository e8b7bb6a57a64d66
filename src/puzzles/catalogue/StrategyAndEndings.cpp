/*
 * Builds the whole eighth level: nine tables of tactical motifs, each turned into puzzles by
 * PuzzlesOf, and one function that wraps them all into an ordered list of sub-levels. Black is to
 * move in every position. Many solutions carry brackets after Black's moves, which hold other
 * tries from the same position, mostly with the white reply that answers them. Coins do not always
 * rise within a table, so a row's place says nothing certain about its coin.
 */
#include "puzzles/catalogue/StrategyAndEndings.h"

#include "puzzles/catalogue/PuzzleRow.h"

namespace quillaby {

// Black takes a piece that is not protected, or not protected well enough. In 8HP3 the bishop on
// d4 has no defender, so nc6d4 wins it, while the bracket shows the poor choice: the pawn on c2 is
// guarded from e3, and ra2c2 costs the rook after Ne3c2. In 8HP24 order decides. The knight on f6
// could take on e4, but then the queen on d8 is lost to Qd1d8. So the queens come off first, Ke1d1
// is forced by the check, and only then does nf6e4 win the pawn. All rows here are bronze.
PuzzleList StrategyAndEndingPuzzlesFactory::GetHangingPieces() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"8HP1",  BRONZE, "r1bqk1nr/pppp1ppp/2n5/2b1p1N1/2B1P3/8/PPPP1PPP/RNBQK2R b KQkq - 0 1", "qd8g5"},
        {"8HP2",  BRONZE, "8/8/p1k3pp/2Pp1p2/5P1P/PN2P3/5KP1/3b4 b - - 0 1", "bd1b3", "d1b3"},
        {"8HP3",  BRONZE, "8/1p3pp1/2nN2k1/7p/3B4/4N2P/r1P2KP1/8 b - - 0 1", "nc6d4[ra2c2 Ne3c2]"},
        {"8HP4",  BRONZE, "4r3/6pk/5b1p/8/P3p2P/1R2B1P1/r3NPK1/8 b - - 0 1", "ra2e2"},
        {"8HP5",  BRONZE, "6k1/p3p2p/1r2Nppb/8/5P2/2P1P3/PP5P/2K1R3 b - - 0 1", "rb6e6[rb6b2[bh6f4 Pe3f4] Kc1b2]"},
        {"8HP6",  BRONZE, "4R3/p1N2r1k/1pp3pp/8/6P1/1P1P3P/P1P5/3b2K1 b - - 0 1", "rf7c7[bd1g4 Ph3g4]"},
        {"8HP7",  BRONZE, "8/3R1ppk/bn6/4p2p/P3P3/5P1P/6P1/6K1 b - - 0 1", "nb6d7[nb6a4 Rd7f7]"},
        {"8HP8",  BRONZE, "5k2/3Bpp2/p2p1np1/r6p/P2P4/2N3P1/5P2/1R4K1 b - - 0 1", "nf6d7[ra5a4 Bd7a4]"},
        {"8HP9",  BRONZE, "B6r/p2k2pp/1p2p3/5n2/P2b4/1P1K4/3B1P1P/7R b - - 0 1", "rh8a8"},
        {"8HP10", BRONZE, "1r1k3r/p3pp1p/5bpB/1B1p4/1p1P1R2/8/P5PP/2R3K1 b - - 0 1", "rb8b5[bf6d4 Rf4d4]"},
        {"8HP11", BRONZE, "1R6/pp3kpr/7p/4b3/4n2P/P5P1/1P3P2/3R2K1 b - - 0 1", "be5b8[be5g3[be5b2 Rb8b7] Pf2g3]"},
        {"8HP12", BRONZE, "5rk1/6qp/pp2p3/2n5/2P3B1/4P3/P1Q2PP1/1R4K1 b - - 0 1", "qg7g4"},
        {"8HP13", BRONZE, "rnb1kbnr/pp1p1ppp/2p5/q3N3/8/3P4/PPPNPPPP/R1BQKB1R b KQkq - 0 1", "qa5e5[qa5d2 Bc1d2]"},
        {"8HP14", BRONZE, "rnb1kb1r/1p1p1ppp/p3pq2/8/1P2P3/3B1N2/2PP1PPP/RN1QK2R b KQkq - 0 1", "qf6a1[qf6f3 Qd1f3]"},
        {"8HP15", BRONZE, "rnb1kb1r/1pp2ppp/p3p3/8/1PPB2q1/8/P2PPPBP/RN1Q1RK1 b kq - 0 1", "qg4d4[qg4g2 Kg1g2]"},
        {"8HP16", BRONZE, "rnb1kb1r/1p2pp1p/6p1/p1pq4/8/1P1PB1P1/P3PP1P/R2QKBNR b KQkq - 0 1", "qd5h1"},
        {"8HP17", BRONZE, "r2qk1nr/1p2ppbp/p1np2p1/2p2b2/2P5/1PNP1NP1/P3PPBP/R1BQ1RK1 b kq - 0 1", "bg7c3[bf5d3 Qd1d3]"},
        {"8HP18", BRONZE, "1rbqkbnr/1p3pp1/p1np4/2pNpPNp/2P1P3/1P4P1/PB1P2BP/R2Q1RK1 b k - 0 1", "qd8g5[bc8f5 Rf1f5]"},
        {"8HP19", BRONZE, "2rq1rk1/1R3pb1/6p1/p1Nnp2p/8/2PP3P/P1Q2PP1/2B2RK1 b - - 0 1", "rc8c5[nd5c3 Qc2c3]"},
        {"8HP20", BRONZE, "r4rk1/p2qb1pp/2p1n3/1p1n1B2/4N3/1P2P2P/1BQ2PP1/R4RK1 b - - 0 1", "rf8f5[nd5e3 Pf2e3]"},
        {"8HP21", BRONZE, "r4rk1/1p1R1p1p/pqp2b2/6p1/2Q5/1P2P1P1/P4PBP/R5K1 b - - 0 1", "bf6a1"},
        {"8HP22", BRONZE, "r1r3k1/2p2ppp/1n2q3/3pPQb1/p2P4/4N3/PP1N1PPP/1KR4R b - - 0 1", "qe6f5[bg5e3 Qf5e6] Ne3f5 bg5d2"},
        {"8HP23", BRONZE, "3r2k1/pq4bp/1p2n1p1/5p2/1PP2P2/P1N1BR1P/4Q1P1/6K1 b - - 0 1", "bg7c3[qb7f3[ne6f4 Be3f4] Qe2f3]"},
        {"8HP24", BRONZE, "rnbqkb1r/ppp2ppp/5n2/4p1B1/4P3/8/PPP2PPP/RN1QKBNR b KQkq - 0 1", "qd8d1[nf6e4 Qd1d8] Ke1d1 nf6e4"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// A queen would be the wrong choice, for one of several reasons. In 8UP9 only a knight on c1
// attacks both the king on a2 and the queen on d3. In 8UP5 a queen on e1 would also cover a5 and
// leave the king on a6 without a move, a stalemate; a rook leaves a5 free and then mates from a1.
// In 8UP11 the queen meets Rd5c5, and taking that rook would again be stalemate, since the queen
// on c5 covers a7. A rook there would not, so "pc2c1r" is the main move.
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

// The lines use the diagonal from h4 through g3 and f2 to the king on e1, or its mirror from a5
// and b4. In 8SD1 White's f and g pawns have moved, so qd8h4 is mate at once. In 8SD12 bf8b4 pins
// the queen on d2 to the king. Where g3 can block, Black breaks through there: in 8SD9 the bishop
// and the queen both strike g3, and the bracket lists the same exchange in the other order. 8SD22
// first plays pe4e3, which pulls the pawn from f2 and so opens the way to e1.
PuzzleList StrategyAndEndingPuzzlesFactory::GetShortDiagonal() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"8SD1",  BRONZE, "rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq - 0 1", "qd8h4"},
        {"8SD2",  BRONZE, "rn1qkbnr/pp4p1/2p3p1/3pp3/5PP1/8/PPPNP2P/R1BQKB1R b KQkq - 0 1", "qd8h4", "h4e1"},
        {"8SD3",  BRONZE, "rn1qk1nr/pp3pbp/3pp1p1/2p5/2P1b1P1/1PN2P1P/P2PP3/R1BQKBNR b KQkq - 0 1", "qd8h4[bg7c3 Pd2c3]"},
        {"8SD4",  BRONZE, "r1b1kb1r/ppq2pp1/2n2n1p/2pp4/8/P2PP1PP/1PPNP3/R1BQKBNR b KQkq - 0 1", "qc7g3"},
        {"8SD5",  BRONZE, "rnb1k1nr/ppp1qp1p/8/4b1p1/3N2P1/4P2P/PPPNP3/R1BQKB1R b KQkq - 0 1", "be5g3[be5d4 Pe3d4]"},
        {"8SD6",  BRONZE, "6k1/pp2bppp/8/8/6P1/7P/PP3K2/4R3 b - - 0 1", "be7h4 Kf2e2 bh4e1"},
        {"8SD7",  BRONZE, "3rk2r/ppp2ppp/2nb1nb1/3p4/1P1P4/P3qP1P/3NN1P1/R1BQKB1R b KQk - 0 1", "bd6g3[qe3d2[qe3e2 Bf1e2] Qd1d2]"},
        {"8SD8",  BRONZE, "rnb1k2r/1pp2pp1/5n2/p3p1Pp/3q4/P2P1P2/1P1BP2P/RN1QKB1R b KQkq - 0 1", "qd4h4[qd4f2 Ke1f2]"},
        {"8SD9",  BRONZE, "rnbqk1nr/ppp2ppp/3b4/8/8/2N5/PPPPP1PP/R1BQKBNR b KQkq - 1 4", "qd8h4 Pg2g3 bd6g3[qh4g3 Ph2g3 bd6g3] Ph2g3 qh4g3"},
        {"8SD10", BRONZE, "r1bqkbnr/ppp2ppp/2n1p3/8/2P2P2/P6P/1B1PP1P1/RN1QKBNR b KQkq - 0 1", "qd8h4[qd8d2 Nb1d2] Pg2g3 qh4g3"},
        {"8SD11", BRONZE, "rnbqk1nr/ppppbppp/8/4p3/2P5/5P1P/PP1PP1P1/RNBQKBNR b KQkq - 0 1", "be7h4 Pg2g3 bh4g3"},
        {"8SD12", BRONZE, "rnbqkbnr/1ppp1ppp/4p3/p7/2PP4/N4N2/PP1QPPPP/R1B1KB1R b KQkq - 0 1", "bf8b4"},
        {"8SD13", BRONZE, "rnbqkb1r/pp1p1ppp/2p1pn2/4N3/4P3/3P4/PPP2PPP/RNBQKB1R b KQkq - 0 1", "qd8a5 Nb1c3 qa5e5"},
        {"8SD14", BRONZE, "rnb1k2r/pp3ppp/2p5/3p4/7q/3Pb1P1/PPP1B3/RNBQK1NR b KQkq - 0 1", "qh4g3[be3c1[be3g1 Rh1h4] Rh1h4] Ke1f1 qg3f2"},
        {"8SD15", BRONZE, "2r1kb1r/1p2pp1p/p2q4/2pN3R/1nP3n1/3PPN2/PP1B2P1/R2QKB2 b Qk - 0 1", "qd6g3[qd6d5 Pc4d5] Ke1e2 qg3f2"},
        {"8SD16", BRONZE, "rnbqkbnr/ppp2ppp/4p3/8/2B5/2N1PP1P/PP1P2P1/R1BQK1NR b KQkq - 0 1", "qd8h4 Ke1f1 qh4c4"},
        {"8SD17", BRONZE, "r1bqkbnr/pp3ppp/2n1p3/3p4/2PN4/P4P2/1P2P1PP/RNBQKB1R b KQkq - 0 1", "qd8h4[nc6d4 Qd1d4] Pg2g3 qh4d4[nc6d4 Pg3h4]"},
        {"8SD18", BRONZE, "rnbqkbnr/ppp2ppp/3p4/4p3/4PP2/2N4N/PPPPK1PP/R1BQ1B1R b kq - 0 1", "bc8g4 Ke2f2 bg4d1"},
        {"8SD19", BRONZE, "rnbqk1nr/pppp1ppp/8/2b1p3/4P3/2N2P1P/PPPPB1P1/R1BQK1NR b KQkq - 0 1", "qd8h4[bc5g1 Rh1g1] Pg2g3 qh4g3 Ke1f1 qg3f2"},
        {"8SD20", BRONZE, "r2qkb1r/pp3ppp/2n5/3p1p2/3Pn3/P2B1P2/1PP3PP/RNBQK2R b KQkq - 0 1", "qd8h4 Pg2g3 ne4g3[qh4g3 Ph2g3] Ph2g3 qh4h1"},
        {"8SD21", GOLD,   "rnb1k2r/pp3ppp/3Ppb2/1N1n4/5P2/2P1q3/PP1NB1PP/R1BQK2R b KQkq - 0 1", "bf6h4[qe3g3[qe3d2 Qd1d2] Ph2g3] Pg2g3 bh4g3[qe3g3 Ph2g3] Ph2g3 qe3g3 Ke1f1 nd5e3"},
        {"8SD22", GOLD,   "rnbqk1nr/ppp2ppp/3b4/3p4/3Pp3/2P5/PP1NPPPP/R1BQKBNR b KQkq - 0 5", "pe4e3 Pf2e3 qd8h4 Pg2g3 qh4g3[bd6g3 Ph2g3 qh4g3] Ph2g3 bd6g3"},
        {"8SD23", BRONZE, "rnb1k2r/ppq3pp/2pb1n2/3p1p2/2PP4/P3pP1N/1P2P1PP/RNBQKB1R b KQkq - 0 1", "bd6g3[bd6b4[bd6h2 Bc1e3] Pa3b4] Ph2g3 qc7g3 Nh3f2 qg3f2"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// Black has an obvious capture but needs a stronger move first, most often a check. In 8IM1 taking
// the queen on h5 at once allows Bc6e8, as the red arrow warns. So the rook leaves e8 with check
// on e1, and after Kg1g2 the queen is still there to be taken. In 8IM18 the same idea runs twice:
// two queen checks, on d1 and d4, come before the knight on c5 falls, and rd5c5 stands in the
// bracket at each step. When changing a position, keep the first capture possible after White's
// reply.
PuzzleList StrategyAndEndingPuzzlesFactory::GetIntermediateMove() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"8IM1",  BRONZE, "4r1k1/5p1p/pbB3p1/7Q/3p1B2/P5P1/5P1P/6K1 b - - 0 4", "re8e1[pg6h5 Bc6e8] Kg1g2 pg6h5", "c6e8:red g6h5"},
        {"8IM2",  BRONZE, "6r1/p4k2/1p3p2/4Q3/8/1P5P/2P2P2/4K1R1 b - - 2 2", "rg8g1[pf6e5 Rg1g8] Ke1e2 pf6e5"},
        {"8IM3",  BRONZE, "6k1/pp3pp1/2pq3p/8/1Bnp4/1P4P1/P2QP1KP/8 b - - 0 2", "qd6d5[nc4d2 Bb4d6] Kg2f2 nc4d2"},
        {"8IM4",  BRONZE, "8/8/6p1/p1R5/r2k4/2N4P/6P1/6K1 b - - 0 1", "ra4a1[kd4c5 Nc3a4] Kg1f2 kd4c5"},
        {"8IM5",  BRONZE, "5rk1/4qppp/4pP2/1pP5/Q3p3/P3P3/1P4PK/R4R2 b - - 0 1", "qe7c7[pb5a4 Pf6e7] Pg2g3 pb5a4"},
        {"8IM6",  BRONZE, "8/4r2k/3p1r2/8/3P4/2K5/4R3/5R2 b - - 0 1", "re7c7[rf6f1[re7e2 Rf1f6] Re2e7] Kc3d3 rf6f1"},
        {"8IM7",  BRONZE, "r2q1rk1/pp3ppp/2p5/3n1b2/3PP3/2N2N2/PP3PPP/R2Q1RK1 b - - 0 1", "nd5c3 Pb2c3 bf5e4", "e4d5:red e4f5:red"},
        {"8IM8",  BRONZE, "5r2/7p/6pk/7r/3p3Q/7P/P5P1/5RK1 b - - 0 1", "rf8f1[rh5h4 Rf1f8] Kg1f1 rh5h4"},
        {"8IM9",  BRONZE, "2r3k1/1pB3p1/7p/1P1p1b2/5PP1/4P3/1R2K3/8 b - - 0 1", "bf5g4[rc8c7 Pg4f5] Ke2f2 rc8c7"},
        {"8IM10", SILVER, "r4rk1/p4pp1/7p/8/3q4/1Pp4P/PQ3PP1/3R1RK1 b - - 0 1", "qd4d1[pc3b2 Rd1d4] Rf1d1 pc3b2"},
        {"8IM11", SILVER, "5rk1/1p4p1/4r1Qp/2b1q3/p2p1P2/P2B2P1/1PP4P/1R3RK1 b - - 0 1", "qe5e3[re6g6 Pf4e5] Kg1g2 re6g6"},
        {"8IM12", SILVER, "r1bq1rk1/pp3pbp/3N1np1/2p5/2Pn4/4P3/PP2BPPP/RNBQ1RK1 b - - 0 1", "nd4e2[qd8d6 Pe3d4] Qd1e2 qd8d6"},
        {"8IM13", GOLD,   "5rk1/4pp2/3p2p1/p1pP2Np/b5qP/PQ3PP1/4P3/R2R2K1 b - - 0 1", "qg4g3[ba4b3[qg4g5 Qb3a4] Pf3g4] Kg1f1 ba4b3"},
        {"8IM14", GOLD,   "1r1b2k1/3b1ppp/q1pp1n2/2n1p3/1PP1P3/1QNP2PP/1B2NPB1/R5K1 b - - 0 1", "qa6a1[nc5b3[nc5d3 Ra1a6] Ra1a6] Bb2a1 nc5b3"},
        {"8IM15", GOLD,   "r1b2rk1/1p1p1ppp/1Q2pn2/p1b5/2P5/P2nP3/1P1NKPPP/R1B3NR b - - 0 1", "nd3c1[bc5b6 Ke2d3] Ra1c1 bc5b6"},
        {"8IM16", GOLD,   "rn3rk1/pp3ppp/2p2n2/8/2P1Q3/P7/1P2B1PP/RNB1qRK1 b - - 0 1", "qe1f1[nf6e4[qe1e2 Qe4e2] Rf1e1] Be2f1 nf6e4"},
        {"8IM17", GOLD,   "8/8/7p/pp1k3P/2n4R/P1K1R1P1/3r4/8 b - - 0 1", "pb5b4[nc4e3[nc4a3 Kc3d2] Kc3d2] Pa3b4 pa5b4[nc4e3 Kc3d2] Kc3b4 nc4e3"},
        {"8IM18", GOLD,   "2k5/p6R/8/1pNrp3/8/1P3P2/P1Pp2R1/1K6 b - - 0 1", "pd2d1q[rd5c5 Rg2g8] Kb1b2 qd1d4[rd5c5 Rg2g8] Pc2c3 qd4c5[rd5c5 Pc3d4]"},
        {"8IM19", SILVER, "r4rk1/p4pp1/3N2np/3q4/2p5/1Q5P/1P3PP1/3R1RK1 b - - 0 1", "qd5d6[pc4b3 Rd1d5] Rd1d6 pc4b3"},
        {"8IM20", GOLD,   "3r2k1/5p2/8/p1q4P/1pb2p2/1Q3NP1/PP1B2K1/2R5 b - - 0 1", "rd8d2[bc4b3[qc5h5 Qb3c4] Rc1c5] Nf3d2 qc5d5[bc4b3 Rc1c5] Nd2f3 bc4b3"},
        {"8IM21", GOLD,   "7k/1p3bp1/p7/3Q3p/N6P/P2Pn1P1/1P3K2/2r1R3 b - - 0 1", "ne3g4[bf7d5[ne3d5 Re1c1] Re1c1] Kf2e2 rc1e1[bf7d5 Re1c1] Ke2e1 bf7d5"},
        {"8IM22", GOLD,   "r1q1k1r1/QB3p2/5np1/3pn2p/N2Np2P/1R2P3/P2P1PP1/4K2R b K - 0 1", "qc8c1[ra8a7[qc8b7 Qa7b7] Bb7c8] Ke1e2 qc1c4[ra8a7 Rh1c1] Ke2d1 ra8a7"},
        {"8IM23", SILVER, "rn1q1rk1/1b1p1pb1/1p4pB/pBpPn3/8/2N2N2/PP3PPP/R2QR1K1 b - - 0 1", "ne5f3[bg7h6 Nf3e5] Qd1f3 bg7h6"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// One white piece has two duties, and Black makes it carry out the first so that it fails in the
// second. In 8OL1 the pawn on c3 guards both b4 and d4: after bd6b4 Pc3b4 the piece on d4 has lost
// its guard and nf5d4 takes it. The bracket there shows that the other order works as well. In
// 8OL5 the bishop on d2 has to watch c1 and e1, so even the queen can be given up: qc8c1 Bd2c1 and
// then re8e1 mates. Red arrows mark the two duties.
PuzzleList StrategyAndEndingPuzzlesFactory::GetOverloadPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"8OL1",  BRONZE, "6k1/5ppp/3b4/5n2/1N1B4/2P4P/5PP1/6K1 b - - 0 1", "bd6b4[nf5d4 Pc3d4 bd6b4] Pc3b4 nf5d4", "c3d4 c3b4"},
        {"8OL2",  BRONZE, "8/5p1k/1p6/r2R2pP/1r6/2N1pP2/4P3/4K2R b - - 0 1", "ra5d5[rb4b1 Nc3b1] Nc3d5 rb4b1", "c3d5:red c3b1:red"},
        {"8OL3",  BRONZE, "5k2/3n4/pb3p2/1p1b3p/1P1B3P/P4N2/2rN1PP1/1R4K1 b - - 0 1", "bb6d4[rc2d2[bd5f3 Nd2f3] Nf3d2] Nf3d4 rc2d2"},
        {"8OL4",  BRONZE, "8/2kr1pp1/2n2n2/1p5p/1Pp5/r1B1PNP1/5P1P/2RR2K1 b - - 0 1", "rd7d1[ra3c3 Rd1d7] Rc1d1 ra3c3"},
        {"8OL5",  BRONZE, "2q1r1k1/5pnp/8/8/8/8/3B1PPP/6K1 b - - 0 1", "qc8c1 Bd2c1 re8e1", "d2e1:red d2c1:red"},
        {"8OL6",  BRONZE, "1r1r2k1/p1p2p1p/5bp1/4q3/PB2P3/4Q2P/2P2PP1/RR4K1 b - - 0 1", "rb8b4[qe5a1 Rb1a1] Rb1b4 qe5a1"},
        {"8OL7",  BRONZE, "r3r1k1/p4ppp/1pp1b1n1/4q3/2B1P3/P1N1B3/1P2Q2R/1K1R4 b - - 0 1", "be6c4[qe5h2[qe5c3 Pb2c3] Qe2h2] Qe2c4 qe5h2"},
        {"8OL8",  BRONZE, "rr4k1/pp2qpb1/2b3pp/8/2PB4/7P/P2RBPP1/2Q2RK1 b - - 0 1", "bg7d4[qe7e2 Rd2e2] Rd2d4 qe7e2"},
        {"8OL9",  GOLD,   "4r1k1/1Q5R/p2q3p/P7/2rBB2P/5Pb1/1P4P1/3R2K1 b - - 0 1", "qd6d4[rc4d4[re8e4 Qb7f7] Qb7f7] Rd1d4 rc4c1 Rd4d1 rc1d1"},
        {"8OL10", GOLD,   "r4rk1/4bp1p/4pnp1/1P6/8/1p1QBN2/1Pq2PPP/R2R2K1 b - - 0 1", "qc2d3[ra8a1[qc2d1 Qd3d1] Qd3c2] Rd1d3 ra8a1 Be3c1 ra1c1 Rd3d1 rc1d1 Nf3e1 rd1e1"},
        {"8OL11", BRONZE, "1q3rk1/2R2pp1/5n1p/p2p4/6b1/P2BP3/1r1N1PPP/2Q2RK1 b - - 0 1", "rb2d2[qb8c7 Qc1c7] Qc1d2 qb8c7"},
        {"8OL12", BRONZE, "rnb1k2r/1pq1bpp1/2p1pn1p/p1BpN3/3P4/1PP1P1P1/P4PBP/RN1QK2R b KQkq - 0 1", "be7c5[qc7e5 Pd4e5] Pd4c5 qc7e5"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// Here a defender is drawn off its post or taken away, and then the piece it guarded falls. In 8D1
// the bishop on e2 protects the rook on g4, so rg8g4 at once is met by Be2g4. Taking the bishop
// with check first forces Kd1e2, after which the rook is free to take. In 8D4 the king himself is
// the guard: re1g1 pulls him from g2, and the queen on f3 is left alone. In 8D17 the bishop on a8
// guards h1 along the long diagonal, so one rook is given for it before the other checks on h1.
PuzzleList StrategyAndEndingPuzzlesFactory::GetDistraction() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"8D1",  BRONZE, "6r1/p6k/bp5p/8/6R1/1P6/P3B2P/3K4 b - - 0 1", "ba6e2[rg8g4 Be2g4] Kd1e2 rg8g4", "e2g4:red"},
        {"8D2",  BRONZE, "4r2k/5p2/6p1/8/3q2P1/3Q1P1P/8/3R3K b - - 0 1", "re8e1[qd4d3 Rd1d3] Rd1e1 qd4d3", "d1d3:red"},
        {"8D3",  BRONZE, "rnb1k1nr/ppp2ppp/3p1q2/2b1p3/4P3/P1NP3N/1PP2PPP/R1BQKB1R b KQkq - 0 5", "bc8h3[qf6f2 Nh3f2] Pg2h3 qf6f2"},
        {"8D4",  BRONZE, "6k1/7p/6p1/1R1p1p2/4q3/5QP1/5PKP/4r3 b - - 0 1", "re1g1[qe4f3 Kg2f3] Kg2g1 qe4f3"},
        {"8D5",  BRONZE, "r2r2k1/pp3pp1/5b1p/3R4/6b1/2N1PN2/PP3PPP/R3K3 b Qq - 0 1", "bf6c3[rd8d5 Nc3d5] Pb2c3 rd8d5"},
        {"8D6",  BRONZE, "6k1/3r4/8/2r3B1/7P/8/3R1PK1/8 b - - 0 1", "rc5g5[rd7d2 Bg5d2] Ph4g5 rd7d2"},
        {"8D7",  BRONZE, "rnb1k1nr/pp3ppp/4p3/2bq4/8/5N2/PP2PPPP/RNBQKB1R b KQkq - 0 1", "bc5f2[qd5d1[qd5f3 Pg2f3] Ke1d1] Ke1f2 qd5d1"},
        {"8D8",  BRONZE, "1r4r1/pb2k3/1p2p3/4P1R1/8/P4N2/1P1RK3/8 b - - 0 1", "bb7f3[rg8g5 Nf3g5] Ke2f3 rg8g5"},
        {"8D9",  BRONZE, "3r2k1/1p4p1/p3n2p/7q/5B2/P2R3P/1P1Q2P1/6K1 b - - 0 1", "rd8d3[ne6f4 Rd3d8] Qd2d3 ne6f4"},
        {"8D10", BRONZE, "3r2k1/2p2pp1/q2bp2p/2Bp4/3P4/2P1P2P/1Q3PP1/5RK1 b - - 0 1", "bd6h2[qa6f1 Kg1f1] Kg1h2 qa6f1"},
        {"8D11", BRONZE, "6k1/p5p1/1b1r3p/5Q2/4q2P/4N1P1/1R3P2/6K1 b - - 0 1", "rd6d1[qe4f5[qe4e3 Pf2e3] Ne3f5] Ne3d1 qe4f5"},
        {"8D12", SILVER, "7r/pB1p1pkp/2p3p1/8/3R4/1Pp1q1P1/P5KP/3Q4 b - - 0 1", "pc3c2[qe3d4 Qd1d4] Qd1c2 qe3d4"},
        {"8D13", SILVER, "2r3k1/3r2bp/p1q1bppB/1p2p3/P1ppP1P1/1P3P1P/2PQ1RK1/2NR4 b - - 3 1", "pc4c3[bg7h6 Qd2h6] Qd2d3 bg7h6"},
        {"8D14", SILVER, "2q1kb1r/1p2pp1p/p3r1p1/P2p1b2/3P4/2P5/1P1N1PPP/R1BQR1K1 b k - 0 1", "bf5c2[re6e1 Qd1e1] Qd1c2 re6e1"},
        {"8D15", SILVER, "1k4r1/8/2Rp4/7p/2N1P1nb/8/r6P/2R3BK b - - 0 1", "ra2h2[ng4f2[ng4h2 Bg1h2] Bg1f2] Bg1h2 ng4f2"},
        {"8D16", SILVER, "2k4r/1b3R2/p5pp/1p2r3/6q1/2N5/PP4PP/R1B2Q1K b - - 0 1", "qg4g2[bb7g2 Qf1g2] Qf1g2 re5e1 Rf7f1 re1f1"},
        {"8D17", GOLD,   "B4nk1/6p1/8/8/8/8/r6r/R1R2K2 b - - 0 1", "ra2a8[rh2h1 Ba8h1] Ra1a8 rh2h1 Kf1e2 rh1c1"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// A piece is attacked when it has no good square left. In 8TR1 pc5c4 hits the bishop on b3, whose
// retreats are filled by its own pieces or covered by pawns. In 8TR20 the king could attack the
// rook on h6 at once, but it would slip away to h5; rf4f5 checks and covers that square first.
// 8TR24 has the same bishop trap, yet pc5c4 too early allows Qd5a8, so bishop moves close that
// diagonal first. 8TR22 starts from the same position as 8UP7 and stops two moves sooner, so a
// change to one may be wanted in both.
PuzzleList StrategyAndEndingPuzzlesFactory::GetTraps() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"8TR1",  BRONZE, "r1bqkb1r/5ppp/p2p1n2/npp1p3/3PP3/1BP2N2/PPQ2PPP/RNB2RK1 b Qkq - 0 2", "pc5c4"},
        {"8TR2",  BRONZE, "5r2/5b1R/1pN2k2/1P3p1p/4p3/4P2P/5KP1/8 b - - 0 1", "kf6g6 Rh7f7 kg6f7", "h7f7:red h7h5:red"},
        {"8TR3",  BRONZE, "r7/p1p5/4kPR1/1p3nP1/1P6/P7/2P5/1K6 b - - 0 1", "ke6f7 Rg6h6 nf5h6"},
        {"8TR4",  BRONZE, "4r3/1k6/p6p/1p4p1/1P1Nrp2/P1PK1R2/5B1P/8 b - - 0 1", "pg5g4[re4d4 Bf2d4]"},
        {"8TR5",  BRONZE, "1rq3k1/Q4pbp/1p2p1p1/3n4/P2P4/5N1P/1P1B1PP1/4R1K1 b - - 0 1", "rb8a8 Qa7a8 qc8a8"},
        {"8TR6",  BRONZE, "rn2kbnr/ppq1pppp/8/3p1b2/3P4/5N2/PP1NPPPP/R1BQKB1R b KQkq - 0 1", "bf5c2[qc7c1 Ra1c1] Qd1c2 qc7c2"},
        {"8TR7",  BRONZE, "rnbqk2r/1p2bppp/4pn2/p1pp4/3P4/P1NBP3/1PP1NPPP/R1BQK2R b KQkq - 0 1", "pc5c4 Bd3c4 pd5c4"},
        {"8TR8",  BRONZE, "rnb1k2r/pp2qpbp/3p1np1/1Np5/2P1p3/BPN1P3/P2PBPPP/R2QK2R b KQkq - 0 1", "pa7a6 Nb5d6 qe7d6"},
        {"8TR9",  BRONZE, "r4rk1/4q2p/2p3p1/p1b1Bp2/2P1pQ2/4P1P1/P4P1P/R4RK1 b - - 0 1", "pg6g5[qe7e5 Qf4e5] Qf4g5 qe7g5"},
        {"8TR10", BRONZE, "r4rk1/1Qp1nppp/p2b3q/8/4P3/1P1P1N1P/P4PP1/R4RK1 b - - 1 2", "rf8b8[ra8b8 Qb7a7] Qb7b8 ra8b8", "b8g8:red"},
        {"8TR11", BRONZE, "2q1r1k1/1p3pp1/2pp1n1p/2b1pb2/2P5/PN2PQP1/5PBP/R4RK1 b - - 0 1", "bf5g4 Qf3f6 pg7f6"},
        {"8TR12", SILVER, "6k1/p1qbr3/3Nppp1/7p/4P2Q/P1r3PP/5PB1/2bR1RK1 b - - 0 1", "bc1g5[qc7d6[rc3a3 Qh4f6] Rd1d6] Qh4g5 pf6g5"},
        {"8TR13", SILVER, "b5k1/r2n1pb1/p2q2pp/2pNp3/P1PnP3/3PQN1P/3BBPP1/1R4K1 b - - 0 1", "nd4c2[nd4f3[nd4e2 Qe3e2] Be2f3] Pd3d4 nc2e3"},
        {"8TR14", SILVER, "r2qk2r/pp1bbppp/4p3/2p5/1nQn4/2N2NP1/PP1PPPBP/1RB2RK1 b kq - 0 1", "pb7b5[nd4f3 Bg2f3] Nf3d4 pb5c4"},
        {"8TR15", SILVER, "rnq1k1nr/pp1bbppp/3p4/P1p1p2Q/2B1P3/2N2N2/1PPP1PPP/R1B1K2R b KQkq - 0 1", "pg7g6 Qh5g5 be7g5"},
        {"8TR16", SILVER, "rn1qk2r/pbpp1ppp/1p2pn2/8/1bPP4/5N2/PP1NPPPP/RQB1KB1R b KQkq - 0 1", "bb7e4[bb4d2[bb7f3 Pg2f3] Bc1d2]"},
        {"8TR17", BRONZE, "4k3/1p3pp1/p7/2p5/Pn1p2P1/1b5P/1P1K4/RN6 b - - 0 1", "nb4c2"},
        {"8TR18", GOLD,   "5nk1/p4pp1/2n1p2p/3p1b2/3P4/Pq2PN1P/R2BBPP1/R5K1 b - - 0 1", "bf5b1[qb3a2[qb3b1 Ra1b1] Ra1a2] Pa3a4 bb1a2[qb3a2 Ra1a2]"},
        {"8TR19", GOLD,   "1r4k1/2p1qpp1/Q6p/Pnrnp3/8/1N1P2P1/5PBP/R1R4K b - - 0 1", "rc5c1 Ra1c1 nd5b4 Qa6a8 rb8a8"},
        {"8TR20", BRONZE, "6k1/8/5p1R/2K5/5r1P/8/8/8 b - - 0 1", "rf4f5[kg8g7 Rh6h5] Kc5c4 kg8g7"},
        {"8TR21", GOLD,   "r2qkb1r/3p2pp/4pn2/pp1b4/7P/1B2PN2/PPP2PP1/R1B1QRK1 b kq - 0 1", "bd5f3[bd5b3 Pa2b3] Pg2f3 pa5a4 Bb3e6 pd7e6"},
        {"8TR22", GOLD,   "rnbqk1nr/ppp2ppp/8/4P3/1BP5/8/PP2KpPP/RN1Q1BNR b kq - 0 1", "pf2g1n[pf2g1q Qd1d8] Rh1g1 bc8g4"},
        {"8TR23", GOLD,   "1r1q1rk1/1p2bpp1/p1n1b3/2p1p2p/P2pP1nP/2PP1QP1/1PN2PBN/R1B2RK1 b - - 0 1", "ng4h2 Kg1h2 be6g4 Qf3g4 ph5g4"},
        {"8TR24", GOLD,   "r1bqkbnr/2p2ppp/p2p4/1p6/3QP3/1B6/PPP2PPP/RNB1K2R b KQkq - 0 8", "pc7c5 Qd4d5 bc8e6[pc5c4 Qd5a8] Qd5c6 be6d7 Qc6d5 pc5c4"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// Every solution here opens with a move that neither takes nor checks but prepares a blow White
// cannot meet; a replacement position should keep that. In 8QM5 the rook cannot mate on f1 yet,
// because Kg1f1 would take it. After bg4h3 the bishop covers f1, and the rook goes there a move
// later. In 8QM1 pf4f3 gives the queen support on g2, so that White may even take the rook on g8
// and is mated by qh3g2. The brackets mostly hold hasty checks and captures, each with its answer.
PuzzleList StrategyAndEndingPuzzlesFactory::GetQuietMoves() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"8QM1",  BRONZE, "r5rk/p2RQ1pp/8/1p6/5p2/PB4Pq/1P3P1P/3R2K1 b - - 0 4", "pf4f3 Bb3g8 qh3g2"},
        {"8QM2",  BRONZE, "3r4/1RP5/1P1P4/p5k1/3P1p1p/P6P/2r5/7K b - - 0 1", "rd8e8[rc2h2 Kh1h2] Pc7c8Q re8e1", "e8e1"},
        {"8QM3",  BRONZE, "6k1/3r4/1P2r3/2p2p2/2P5/2N2bP1/5P2/1R4K1 b - - 0 1", "re6h6[rd7h7[rd7d1 Rb1d1] Rb1f1 rh7h1] Rb1f1 rh6h1"},
        {"8QM4",  BRONZE, "r3kbnr/1pp2pp1/p1p5/4N3/4P1pq/5P2/PPPP2P1/RNBQ1RK1 b Qkq - 0 1", "pg4g3 Ne5g4 qh4h1[qh4h2 Ng4h2]"},
        {"8QM5",  BRONZE, "6k1/ppp2rb1/2p3pp/8/P5b1/2P5/1P1P3P/RNB3K1 b - - 0 1", "bg4h3[rf7f1 Kg1f1] Pd2d3 rf7f1"},
        {"8QM6",  BRONZE, "3r1rk1/5pp1/B1Qb3p/7q/4P3/2N2bP1/PP3P1P/R4RK1 b - - 0 1", "qh5h3[qh5h2 Kg1h2] Qc6d6 qh3g2"},
        {"8QM7",  BRONZE, "5rk1/5p1p/6p1/Q4p2/5b2/1P3P1P/5qP1/3R2RK b - - 0 1", "qf2g3[qf2g1[qf2g2 Rg1g2] Rd1g1] Qa5f5 qg3h2"},
        {"8QM8",  BRONZE, "4k2r/4bpp1/p2pp3/8/2rB2n1/PPN1P1P1/R4Pb1/1R4K1 b k - 0 1", "bg2f3[rh8h1 Kg1g2] Bd4g7 rh8h1"},
        {"8QM9",  BRONZE, "6k1/pp3p2/4r1p1/2Pp1n2/5b2/2NBnP1K/P6P/R6R b - - 0 1", "pg6g5 Bd3f5 re6h6"},
        {"8QM10", BRONZE, "7k/1p3p2/3q4/3p4/1PB3nP/2N1Pp1K/3R1P2/8 b - - 0 1", "pf7f5[qd6h2[pd5c4 Rd2d6] Kh3g4] Bc4d5 qd6h2"},
        {"8QM11", BRONZE, "r5k1/p3b1pp/2p3r1/2pbP3/8/PPR2NPq/3N1P2/3RQ1K1 b - - 0 1", "rg6h6[qh3h1[rg6g3 Pf2g3] Kg1h1] Rc3c5 qh3h1"},
        {"8QM12", BRONZE, "2kr3r/1bpp1p1p/1p3Np1/p7/1bP4P/1P4P1/3PPP2/R1BQKB1q b Q - 0 1", "bb7g2[qh1f1[bb4d2 Ke1d2] Ke1f1] Ra1a5 qh1f1"},
        {"8QM13", SILVER, "6k1/5p2/4p2p/P4np1/2BP4/1P3P1P/5qPK/3R4 b - - 0 1", "nf5h4[qf2g1[qf2g2 Kh2g2] Kh2g1] Bc4f1 nh4f3[qf2g1 Kh2g1] Kh2h1 qf2g1"},
        {"8QM14", SILVER, "1b3r1k/6pp/p1r5/Pp1Np3/3pP3/1P1Q2Pq/5P1P/R4RK1 b - - 0 1", "rc6h6[qh3h2[qh3f1 Ra1f1] Kg1h2] Rf1b1 qh3h2 Kg1f1 qh2f2"},
        {"8QM15", SILVER, "6k1/5pp1/7p/3n4/8/B6q/P4P1P/1R4K1 b - - 0 1", "nd5f4[qh3g2 Kg1g2] Rb1b8 kg8h7 Rb8h8 kh7h8 Pf2f3 qh3g2"},
        {"8QM16", GOLD,   "2kr3r/1p3p1p/p4p2/2p1n3/8/3P1NP1/qPP1Q2P/2KR3R b - - 0 1", "ne5c4[qa2b2[ne5f3 Qe2f3] Kc1b2] Qe2e6 pf7e6 Pc2c3 qa2b2"},
        {"8QM17", GOLD,   "5rk1/p1p3p1/1b5p/4p3/3n2q1/P1NP1pP1/1PPB1P1P/1R1BR1K1 b - - 0 1", "qg4h3[qg4g3 Ph2g3] Bd1f3 nd4f3[qh3h2 Kg1h2] Kg1h1 qh3h2"},
        {"8QM18", GOLD,   "7r/1b1p2k1/pP2pnp1/2Pq4/3n1P2/8/P4RP1/Q2R2K1 b - - 0 1", "qd5h5[qd5g2 Rf2g2] Rf2f3 qh5h1 Kg1f2 nf6g4 Kf2g3 qh1h4"},
        {"8QM19", GOLD,   "r2r2k1/pp3p2/2p3p1/4b1q1/P1P4p/1P1bPB1P/3B1RP1/2QR2K1 b - - 0 1", "qg5g3[qg5g2 Kg1g2] Rf2e2 qg3h2 Kg1f2 be5g3 Kf2f1 qh2h1"},
        {"8QM20", GOLD,   "2rq2kr/p4p1p/4b1pB/2p1P3/2N5/2PP1Bb1/P3P2P/RQ2N2K b - - 0 1", "qd8h4[be6c4[bg3e1 Qb1e1] Ph2g3] Ph2h3 qh4h3 Kh1g1 qh3h2 Kg1f1 qh2f2"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// Black puts a man on a line that White needs, often at the cost of that man. In 8BL1 the queen on
// d6 guards h2 along the diagonal; pe6e5 cuts it, and after Pd4e5 the white pawn itself stands in
// the way, so qh4h2 mates. 8BL9 does the same on a file: bg8d5 shuts the rook on d8 off from d1,
// and the recapture on d5 keeps it shut. 8BL4 builds on 8BL3: once the rook has taken the knight
// on f8, in front of its own pawn, the pieces stand as at the start of 8BL3.
PuzzleList StrategyAndEndingPuzzlesFactory::GetBlock() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"8BL1",  BRONZE, "r4rk1/5pp1/p2Qp2p/1p6/1P1P2nq/2N5/5PP1/2R2RK1 b - - 0 1", "pe6e5 Pd4e5 qh4h2"},
        {"8BL2",  BRONZE, "4Rb2/8/5kp1/8/5PK1/7P/4p3/8 b - - 0 1", "bf8e7[pe2e1q Re8e1] Re8b8 pe2e1q", "e8e1:red"},
        {"8BL3",  BRONZE, "5R2/5P2/8/5kPK/8/7p/8/8 b - - 0 2", "ph3h2 Rf8d8 ph2h1q[ph2h1r]"},
        {"8BL4",  GOLD,   "6R1/5P2/4n3/5kPK/8/7p/8/8 b - - 0 1", "ne6f8[ph3h2 Pf7f8Q] Rg8f8 ph3h2 Rf8c8 ph2h1q[ph2h1r]"},
        {"8BL5",  SILVER, "8/7p/3k4/8/4p3/1B2n3/2PK2p1/4R3 b - - 0 1", "ne3f1[pg2g1q Re1g1] Kd2e2 pg2g1q"},
        {"8BL6",  GOLD,   "r4rk1/pR3pp1/q2p1n1p/2p1p3/7N/P2P1QPP/5PK1/2B2R2 b - - 0 1", "pe5e4[qa6b7 Qf3b7] Pd3e4 qa6b7"},
        {"8BL7",  GOLD,   "1R3nk1/3b2pp/8/6r1/3N4/5NPP/1p3PK1/8 b - - 0 1", "rg5b5[bd7b5 Nf3d2] Nd4b5 pb2b1q"},
        {"8BL8",  GOLD,   "3k4/pR6/2r5/6P1/5P2/3P2p1/3K4/8 b - - 2 2", "rc6c1[pg3g2 Rb7b1] Kd2c1 pg3g2 Pg5g6 pg2g1q"},
        {"8BL9",  GOLD,   "B2R2b1/8/8/K7/5P1k/8/3p3p/8 b - - 0 1", "bg8d5[pd2d1q Rd8d1] Ba8d5 pd2d1q"},
        {"8BL10", GOLD,   "8/8/K2k4/8/1PB2p2/3P4/4n3/8 b - - 1 2", "ne2d4[pf4f3 Pd3d4] Pb4b5 pf4f3 Pb5b6 pf3f2 Pb6b7 kd6c7[nd4c6[pf2f1q Pb7b8Q] Pd3d4] Ka6a7 nd4c6[pf2f1q Pb7b8Q] Ka7a6 pf2f1q"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// One call builds everything, since GetSubLevel runs each table function straight away; a second
// call makes a fresh set of puzzles.
SubLevelList StrategyAndEndingPuzzlesFactory::GetSubLevels() {
    SubLevelList subLevels;
    // The sub-levels come out in the order of these lines. The nine table functions have the same
    // type and the titles and keys are plain strings, so the compiler would not notice if a title
    // were paired with the wrong table or text. Check all three together when a line is added or
    // moved. The caption key is left to its default throughout.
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
