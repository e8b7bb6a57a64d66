/*
 * Holds the rows for eight sub-levels in which White moves first: giving check, checking with a
 * capture, answering a check, and mating with each kind of piece but the king. The builders of
 * BasicMatesPuzzleFactory turn their tables into puzzles through PuzzlesOf. The functions of
 * BasicMatesSubLevelFactory wrap each builder with a name and the key of its instruction text.
 * Upper-case moves are therefore the child's and lower-case ones the replies. The piece letter and
 * from square of a move have to agree with the FEN of its row, so the two columns must be changed
 * together.
 */
#include "puzzles/catalogue/BasicMates.h"

#include "puzzles/catalogue/PuzzleRow.h"

namespace quillaby {

// A check counts here even when it does not mate, but one that loses the piece is listed with its
// refutation. In BMC3 Ng5e4 is right, since the pawn on d5 is pinned by the rook on d2 and may not
// take, while Ng5f7 also checks but is met by nd8f7. In BMC5 the alternative Qf2a2 has no reply:
// it checks along the diagonal just as well as Qf2a7 does along the rank.
PuzzleList BasicMatesPuzzleFactory::GetChecksPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"BMC1", BRONZE, "rnbqkbnr/ppp1pppp/3p4/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 1", "Bf1b5", "f1b5 b5e8"},
        {"BMC2", BRONZE, "4k3/p4ppp/8/8/8/8/P4PPP/R5K1 w - - 0 1", "Ra1e1", "a1e1 e1e8"},
        {"BMC3", BRONZE, "1n1n4/8/3k4/3p2N1/5P2/8/3R4/4K3 w - - 0 1", "Ng5e4[Ng5f7[Rd2d5 kd6d5] nd8f7]"},
        {"BMC4", SILVER, "3k4/8/5P2/6B1/4p3/8/2R1K3/r4n2 w - - 0 1", "Pf6f7[Rc2c8[Rc2d2 nf1d2] kd8c8]"},
        {"BMC5", SILVER, "8/5k2/5p2/5K2/5P2/8/5Q2/8 w - - 0 1", "Qf2a7[Qf2a2]"},
        {"BMC6", SILVER, "5kr1/1q2p3/5p2/2p5/2Q3P1/7P/3B1P2/4K3 w - - 0 1", "Bd2h6[Qc4f7[Qc4g8 kf8g8] kf8f7]"},
        {"BMC7", GOLD,   "8/2r3k1/6pp/5p2/1q6/4Q1PP/5P1K/6N1 w - - 0 1", "Qe3e5[Qe3e7[Qe3c3[Qe3h6[Qe3d4 qb4d4] kg7h6] rc7c3] qb4e7]"},
        {"BMC8", GOLD,   "4rnk1/3brp2/2q5/p2pP1pP/3P2N1/1pPB2Q1/1P6/1K2R2R w - - 0 1", "Ng4f6[Ng4h6[Bd3h7 nf8h7] qc6h6]"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// The first move has to take something and give check at once. In BMCC1 Qa3a8 wins the rook, while
// Qa3e3 checks without a capture and so stands among the alternatives. A square pair may carry a
// colour after a colon: BMCC2 writes d7g7:red for the capture that loses the rook to kg8g7. BMCC5
// continues after the reply, because the rook that took on f8 goes on to take the one on a8.
PuzzleList BasicMatesPuzzleFactory::GetChecksWithCapture() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"BMCC1", BRONZE, "r3k3/3p1r1p/5Pp1/1p6/8/Q6P/P4PP1/6K1 w - - 0 1", "Qa3a8[Qa3e3[Qa3e7 rf7e7] ke8f8]"},
        {"BMCC2", BRONZE, "3r2k1/3R2p1/8/8/8/P7/2K5/8 w - - 0 1", "Rd7d8[Rd7g7 kg8g7]", "d7d8 d7g7:red"},
        {"BMCC3", BRONZE, "8/5pk1/7p/4r3/5B2/5K2/4PP2/8 w - - 0 1", "Bf4e5[Bf4h6 kg7h6]"},
        {"BMCC4", SILVER, "3k3r/pr3p1p/2b5/4N3/3P4/1P3P2/P1PB1P1P/2KR4 w k - 0 1", "Ne5c6[Ne5f7[Bd2g5[Bd2a5 kd8e8 Ne5c6] kd8c7] rb7f7]"},
        {"BMCC5", SILVER, "r2k1r2/p6p/8/8/5R1n/1P2P3/P1P2P1P/2K5 w q - 0 1", "Rf4f8[Rf4d4[Rf4h4 rf8f2] kd8c7] kd8c7 Rf8a8"},
        {"BMCC6", SILVER, "3n4/4r3/5pk1/2PK1Np1/4P2p/4N3/7P/8 w - - 0 1", "Nf5e7[Nf5h4 pg5h4]"},
        {"BMCC7", GOLD,   "4q1kr/1pp2p2/p2p2n1/3P4/3NQ1Pp/7R/PPP2P2/2K5 w - - 0 1", "Qe4e8[Qe4g6 pf7g6]"},
        {"BMCC8", GOLD,   "2b4r/1p3k1p/pR6/6b1/2pp1PP1/B7/2P4P/5RK1 w - - 0 1", "Pf4g5[Rb6b7[Rb6f6 bg5f6] bc8b7]"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// White is in check at the start of each row, and the solution is the answer that loses least. The
// rows cover all the ways out: BMCD1 captures the checking rook, BMCD2 puts the knight in between,
// and BMCD4 steps aside because a queen on b1 or f1 would be taken. In BMCD7 the king stands in
// front of its queen on c1, so each of the six king moves in the brackets is met by bf4c1, and
// only Rf1f4 keeps the queen.
PuzzleList BasicMatesPuzzleFactory::GetCheckDefencePuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"BMCD1",  BRONZE, "4k3/8/8/8/4r2q/8/1P3BB1/3QK3 w - - 0 1", "Bg2e4[Ke1f1 re4f4]"},
        {"BMCD2",  BRONZE, "4r1k1/1Q6/8/2p5/4N1q1/5N2/5PK1/8 w - - 0 1", "Ne4g3[Kg2h2[Kg2h1[Kg2f1 qg4f3] qg4f3] qg4f3]", "e4g3"},
        {"BMCD3",  BRONZE, "6k1/6pp/8/8/8/1R6/5qPP/6K1 w - - 0 1", "Kg1f2[Kg1h1 qf2e1]"},
        {"BMCD4",  BRONZE, "5k2/5p2/7p/1Q4p1/8/8/5PP1/r5K1 w - - 0 1", "Kg1h2[Qb5b1[Qb5f1 ra1f1] ra1b1]"},
        {"BMCD5",  SILVER, "4k3/5pp1/8/3p4/PP2P3/3Q2Pq/8/R1r3K1 w - - 0 1", "Ra1c1[Qd3d1[Qd3f1[Kg1f2 rc1c2] qh3f1] rc1d1]"},
        {"BMCD6",  SILVER, "8/5kp1/p7/6b1/P3P3/1P2KP2/2r5/2B4R w - - 0 1", "Pf3f4[Ke3d3[Ke3d4 bg5c1] rc2c1]"},
        {"BMCD7",  SILVER, "r5k1/5p2/6p1/1p6/4Pb2/8/1P1K2P1/2Q2R2 w - - 0 1", "Rf1f4[Kd2c2[Kd2c3[Kd2d3[Kd2e2[Kd2e1[Kd2d1 bf4c1] bf4c1] bf4c1] bf4c1] bf4c1] bf4c1]"},
        {"BMCD8",  SILVER, "3r2k1/8/7p/4Npp1/1P6/7P/r3RP2/3KR3 w - - 0 1", "Kd1c1[Ne5d3[Ne5d7[Re2d2 rd8d2] rd8d7] rd8d3]"},
        {"BMCD9",  SILVER, "2n1r1k1/6p1/1p5p/pPp1P3/P1N5/3b1PB1/6P1/3R1K2 w - - 0 1", "Rd1d3[Kf1f2[Kf1g1[Kf1e1 bd3c4] bd3c4] bd3c4]"},
        {"BMCD10", GOLD,   "8/p4kpp/2n5/8/3q4/7P/P3Q1P1/R5K1 w - - 0 1", "Qe2f2[Qe2e3[Kg1h1[Kg1f1[Kg1h2 qd4a1] qd4a1] qd4a1] qd4e3]"},
        {"BMCD11", GOLD,   "8/8/8/8/8/2pk4/2p5/1K6 w - - 0 1", "Kb1c1[Kb1a2[Kb1a1 pc2c1q] pc2c1q] kd3c4 Kc1c2"},
        {"BMCD12", GOLD,   "r5k1/1r3pp1/3bp3/p2p2qB/3P4/1P1QP2P/2RN1P2/2R3K1 w - - 0 1", "Bh5g4[Kg1h1[Kg1f1 qg5h5] qg5h5]"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// The first move of every row is made by a rook. BMR1 uses the king's own pawns as the wall, BMR2
// a second rook on the seventh rank, and BMR3 the white king on e6, which covers d7, e7 and f7.
// Checks that let the king out are alternatives: in BMR2 Ra7a8 gives up the seventh rank and
// allows ke8e7.
PuzzleList BasicMatesPuzzleFactory::GetRookMates() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"BMR1",  BRONZE, "6k1/r4ppp/8/8/8/7P/5PP1/3R2K1 w - - 0 1", "Rd1d8", "d1d8 d8g8"},
        {"BMR2",  BRONZE, "4k3/R7/8/8/8/8/8/1R4K1 w - - 0 1", "Rb1b8[Ra7a8[Ra7e7[Rb1e1 ke8d8] ke8e7] ke8e7]", "b1b8 a7h7"},
        {"BMR3",  BRONZE, "4k3/8/4K3/p7/8/8/7R/8 w - - 0 1", "Rh2h8"},
        {"BMR4",  BRONZE, "5r2/4Nppk/8/8/8/3R4/PP6/1K6 w - - 0 1", "Rd3h3"},
        {"BMR5",  BRONZE, "r6k/1R6/5N2/p7/8/6P1/6K1/8 w - - 0 1", "Rb7h7[Rb7b8 ra8b8]"},
        {"BMR6",  SILVER, "4k3/8/3PP3/6rp/p4K2/2R5/8/8 w - - 0 1", "Rc3c8[Pd6d7 ke8e7]"},
        {"BMR7",  SILVER, "6k1/r1pR3p/2n3p1/8/5P2/6P1/7P/4R2K w - - 0 1", "Re1e8[Rd7d8[Rd7g7 kg8g7] nc6d8]"},
        {"BMR8",  SILVER, "5k2/r4p2/5Bp1/1p5p/1Pn5/7P/5PP1/3R2K1 w - - 0 1", "Rd1d8[Bf6g7[Bf6e7 kf8e7] kf8g7]"},
        {"BMR9",  SILVER, "4r3/2R5/1p1n2k1/2p1PNp1/b5P1/8/7B/4K3 w - - 0 1", "Rc7g7[Nf5h4[Nf5e7 re8e7] pg5h4]"},
        {"BMR10", GOLD,   "2kbr3/1R3R1p/2pB1ppr/p7/P5P1/1P2P3/5PK1/8 w - - 0 1", "Rb7b8[Rb7c7[Rf7c7 bd8c7] bd8c7]"},
        {"BMR11", GOLD,   "3r1q2/4b1rk/1Q4Rp/3Bp2P/1pP3P1/1P1P1p2/7K/5R2 w - - 0 1", "Rg6h6[Rg6g7[Bd5g8 rg7g8] qf8g7]"},
        {"BMR12", GOLD,   "2q5/p1r3Q1/1r2k3/R5P1/8/1P2P3/1K6/7R w - - 0 1", "Rh1h6[Qg7f6[Ra5e5[Qg7e5[Qg7g6 ke6d7] ke6d7] ke6d6] ke6d7]"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// The bishop that moves gives the check and other pieces close the remaining squares. In BMB1 the
// bishop on e5 checks the corner, the one on d5 covers g8, and the king on g6 covers g7 and h7. In
// BMB4 the bishops cross: the one on a6 checks, and the one on f4 holds b8 and c7.
PuzzleList BasicMatesPuzzleFactory::GetBishopPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"BMB1",  BRONZE, "7k/8/3B2K1/3B4/8/8/8/8 w - - 0 1", "Bd6e5", "d5g8 e5h8"},
        {"BMB2",  BRONZE, "5K1k/7p/7P/8/8/8/8/2B5 w - - 0 1", "Bc1b2"},
        {"BMB3",  BRONZE, "5r1k/5p1p/8/6B1/8/7P/7K/6R1 w - - 0 1", "Bg5f6"},
        {"BMB4",  BRONZE, "2kr4/p2n4/2p5/8/5B2/8/4B1P1/6K1 w - - 0 1", "Be2a6"},
        {"BMB5",  BRONZE, "k7/8/NK6/6p1/8/7B/8/8 w - - 0 1", "Bh3g2[Na6c7 ka8b8]"},
        {"BMB6",  SILVER, "rnbqkbnr/ppppp2p/5p2/6p1/4P3/8/PPPPBPPP/RNBQK1NR w KQkq - 0 1", "Be2h5"},
        {"BMB7",  SILVER, "3Q4/q4pkp/6b1/8/4nB2/5P2/4P2R/4K3 w - - 0 1", "Bf4h6[Bf4e5[Rh2h7[Qd8f8[Qd8g8[Qd8h8 kg7h8] kg7g8] kg7f8] kg7h7] pf7f6]"},
        {"BMB8",  SILVER, "3q3r/7p/6p1/p6k/2BP1Q2/4P3/5P2/4K3 w - - 0 1", "Bc4e2[Qf4f5[Qf4g4[Qf4h4[Qf4f3[Qf4g5 kh5g5] kh5h6] kh5h4] kh5g4] pg6f5]"},
        {"BMB9",  SILVER, "2k5/1rp3pp/2N5/1p5P/p7/2P2BP1/P4PK1/8 w - - 0 1", "Bf3g4[Nc6e7[Nc6a7 rb7a7] kc8b8]"},
        {"BMB10", GOLD,   "r1bk1N2/8/pp3p2/P1R5/3p1B2/6P1/1q3P1P/4R1K1 w - - 0 1", "Bf4c7[Rc5c8[Nf8e6[Rc5d5[Re1e8 kd8e8] bc8d7] bc8e6] ra8c8]"},
        {"BMB11", GOLD,   "2kr3r/3nb1pp/1pn1p3/2p5/4NB2/2PB1P2/1P2K1PP/R6R w - - 0 1", "Bd3a6[Ne4d6[Ra1a8 kc8b7] be7d6]"},
        {"BMB12", GOLD,   "r5nr/1p2kppp/4bb2/1B6/p7/4N3/PP1B1PPP/2KR3R w - - 0 1", "Bd2b4[Ne3f5[Ne3d5 be6d5] be6f5]"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// The queen mostly mates in contact with the king and then needs a guard. In BMQ1 the bishop on b2
// protects g7, but only once the queen has left d4 and opened the diagonal. BMQ6 shows why the
// order of capture matters: Qh5f7 is guarded by the bishop on c4, while Bc4f7 lets the king go to
// e7.
PuzzleList BasicMatesPuzzleFactory::GetQueenPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"BMQ1",  BRONZE, "5rk1/5ppp/8/8/3Q4/8/1B4P1/6K1 w - - 0 1", "Qd4g7", "d4g7 b2g7"},
        {"BMQ2",  BRONZE, "6k1/1Q6/5K2/8/8/8/8/8 w - - 0 1", "Qb7g7[Qb7b8[Qb7f7[Qb7h7[Qb7b3[Qb7c8 kg8h7] kg8h8] kg8h7] kg8h8] kg8h7]", "b7g7 f6g7"},
        {"BMQ3",  BRONZE, "5rk1/5ppp/8/6N1/8/8/2Q3P1/6K1 w - - 0 1", "Qc2h7"},
        {"BMQ4",  BRONZE, "2rkr3/8/8/6p1/1Q5q/8/7P/6RK w - - 0 1", "Qb4d6[Rg1d1[Qb4b6[Qb4a5[Qb4d2[Qb4d4[Qb4e7 re8e7] qh4d4] kd8e7] kd8e7] kd8e7] kd8c7]"},
        {"BMQ5",  BRONZE, "1kr5/p1p5/Pp6/8/8/5Q2/1P6/1K6 w - - 0 1", "Qf3b7[Qf3a8 kb8a8]"},
        {"BMQ6",  SILVER, "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 0 1", "Qh5f7[Qh5e5[Bc4f7 ke8e7] nc6e5]"},
        {"BMQ7",  SILVER, "4r3/3pk3/5n1Q/q7/8/4P3/1B6/3K1B2 w - - 0 1", "Qh6f6[Qh6h7[Qh6g7[Qh6f8[Bb2f6[Bb2a3 qa5a3] ke7d6] re8f8] ke7d8] nf6h7]"},
        {"BMQ8",  SILVER, "5k2/1RQ1npp1/8/5b1p/4N3/P3PP2/q7/4K3 w - - 0 1", "Qc7d8[Qc7e7[Qc7c8[Qc7b8[Rb7b8 ne7c8] ne7c8] bf5c8] kf8g8]"},
        {"BMQ9",  SILVER, "3r1bk1/1R6/p7/5Qp1/8/6P1/q2p1P1P/3R2K1 w - - 0 1", "Qf5h7[Qf5f8[Qf5g5[Qf5f7[Qf5d5[Qf5g6 bf8g7] rd8d5] qa2f7] kg8h8] kg8f8]"},
        {"BMQ10", GOLD,   "r3k1r1/1p1b1p1Q/pq3B2/3np1P1/5P2/3B4/P1P4P/4R2K w - - 0 1", "Qh7g8[Qh7f7[Re1e5 bd7e6] ke8f7]"},
        {"BMQ11", GOLD,   "1q1b1r2/5k1p/P2p2p1/2Nn1pP1/2p5/2B4P/5P2/3BQRK1 w - - 0 1", "Qe1e6[Qe1e7[Qe1e8 rf8e8] bd8e7]"},
        {"BMQ12", GOLD,   "2k2r2/2pqn3/1p1p1b1r/1PPPp1Rp/Q3N2P/P2B4/1B3P2/1K6 w - - 0 1", "Qa4a8[Qa4a6[Ne4d6 pc7d6] kc8d8]"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// Knight checks cannot be blocked, so these rows depend on pins and on squares filled by Black's
// own pieces. In BMN2 the pawn on h7 is pinned by the rook on h1 and may not take on g6. In BMN6
// the pawn on e7 is pinned by the queen on e2 as soon as the knight leaves e4 for d6.
PuzzleList BasicMatesPuzzleFactory::GetKnightPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"BMN1",  BRONZE, "6rk/6pp/8/4N3/8/8/5PPP/5RK1 w - - 0 1", "Ne5f7[Ne5g6 ph7g6]"},
        {"BMN2",  BRONZE, "5rrk/6pp/8/8/5N2/8/4K3/7R w - - 0 1", "Nf4g6[Rh1h7 kh8h7]", "h1h8 f4g6"},
        {"BMN3",  BRONZE, "8/8/8/8/3N4/8/p1K5/k7 w - - 0 1", "Nd4b3"},
        {"BMN4",  BRONZE, "5rk1/5p1p/6p1/8/6N1/8/1B5P/7K w - - 0 1", "Ng4h6[Ng4f6 kg8g7]"},
        {"BMN5",  BRONZE, "k6r/p6p/8/3N4/1R6/8/1P6/1K6 w - - 0 1", "Nd5c7[Nd5b6[Rb4b8 ka8b8] pa7b6]"},
        {"BMN6",  SILVER, "r1bqkb1r/pp1npppp/2p2n2/8/3PN3/8/PPP1QPPP/R1B1KBNR w KQkq - 0 1", "Ne4d6[Ne4f6 nd7f6]"},
        {"BMN7",  SILVER, "2R5/3N1pp1/6kp/5rP1/1P4KP/8/3r4/8 w - - 0 1", "Nd7f8[Nd7e5[Rc8c6[Ph4h5 kg6h7] kg6h7] rf5e5]"},
        {"BMN8",  SILVER, "5Q2/7k/4N1p1/4b2p/2P1p3/1P6/5PK1/3q4 w - - 0 1", "Ne6g5[Qf8g8[Qf8h8[Qf8f7[Qf8g7[Qf8h6 kh7h6] be5g7] kh7h6] kh7h8] kh7g8]"},
        {"BMN9",  SILVER, "5Q2/4r2k/5ppp/1p2rP2/4N3/1b1P4/1P6/6K1 w - - 0 1", "Ne4f6[Ne4g5[Qf8h6[Qf8e7[Pf5g6[Qf8g8 kh7g8] kh7g6] re5e7] kh7h6] pf6g5]"},
        {"BMN10", GOLD,   "rn1q1bnr/ppp1kB1p/3p2p1/4N3/4P3/2N5/PPPP1PPP/R1BbK2R w KQ - 0 1", "Nc3d5[Ne5g6[Ne5c6 nb8c6] ph7g6]"},
        {"BMN11", GOLD,   "4kr2/4np2/4b1pp/B2N4/8/b3P1P1/P5BP/1R4K1 w - - 0 1", "Nd5f6[Nd5c7[Rb1b8 ne7c8] ke8d7]"},
        {"BMN12", GOLD,   "2kr3r/Q3b3/1pp1p2p/4Pn2/1PN3pq/3p2PP/P2B1P2/2R1R1K1 w - - 0 1", "Nc4b6[Nc4d6[Qa7a8[Qa7b7[Qa7c7[Qa7d7 kc8d7] kc8c7] kc8b7] kc8d7] rd8d6]"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// The mating move is a pawn move, and no row here needs a promotion letter. BMP3 and BMP5 use the
// double step, g2g4 and b2b4, so the square in between has to stay empty, and a black pawn beside
// the target could take in passing. BMP9 writes a capture like any other move: Pc5b6 takes the
// pawn on b6, guarded by the bishop on e3.
PuzzleList BasicMatesPuzzleFactory::GetPawnPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"BMP1",  BRONZE, "3rkb2/8/4KP2/8/8/8/8/8 w - - 0 1", "Pf6f7"},
        {"BMP2",  BRONZE, "k7/p1K5/1P6/8/8/8/8/8 w - - 0 1", "Pb6b7", "b6b7 b7a8"},
        {"BMP3",  BRONZE, "8/8/6pp/7k/5K2/5N1P/6P1/8 w - - 0 1", "Pg2g4"},
        {"BMP4",  BRONZE, "7k/5K1b/6PP/8/p7/8/8/8 w - - 0 1", "Pg6g7"},
        {"BMP5",  BRONZE, "8/7r/p7/k1K5/8/P1N5/1P6/8 w - - 0 1", "Pb2b4"},
        {"BMP6",  SILVER, "1r6/R7/5pkp/8/5PPK/8/8/8 w - - 0 1", "Pf4f5[Ra7g7 kg6g7]"},
        {"BMP7",  SILVER, "1r6/5rp1/5kN1/3pR2P/5PP1/2p5/6K1/8 w - - 0 1", "Pg4g5[Re5e6[Re5f5 kf6e6] kf6e6]"},
        {"BMP8",  SILVER, "2Q5/7p/p7/3kqN2/1P2p3/P7/2P2b2/1K6 w - - 0 1", "Pc2c4[Qc8d8[Qc8g8[Qc8c6[Qc8c5[Qc8c4 kd5c4] bf2c5] kd5c6] qe5e6] kd5e6]"},
        {"BMP9",  SILVER, "3R4/kbR2p2/pp6/2P5/6r1/P2KB1Pr/8/8 w - - 0 1", "Pc5b6[Rc7b7[Rd8a8 ka7a8] ka7b7]"},
        {"BMP10", GOLD,   "2r2bk1/p6R/P3pP2/1pp4R/3nP3/7B/5K1P/8 w - - 0 1", "Pf6f7[Bh3e6[Rh7h8[Rh7g7[Rh5g5 kg8h7] bf8g7] kg8f7] nd4e6]"},
        {"BMP11", GOLD,   "1r2k3/5Rpb/p2P1p2/B2B3p/8/1p2p1P1/PP3P1P/6K1 w - - 0 1", "Pd6d7[Rf7f8[Rf7e7[Bd5c6 ke8f7] ke8f8] ke8f8]"},
        {"BMP12", GOLD,   "r1b2k1r/1pN3pp/p3Pn2/5p1q/2B2P2/4Q3/PPP3P1/R4RK1 w - - 0 1", "Pe6e7[Qe3a3[Qe3c5 kf8g8] kf8g8]"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// The instruction key asks for a check alone, so the rows behind it need not end in mate.
std::unique_ptr<SubLevel> BasicMatesSubLevelFactory::GetChecks() {
    return PuzzleFactoryUtils::GetSubLevel("Checks", BasicMatesPuzzleFactory::GetChecksPuzzles,
                                           "LEVEL3_INSTRUCTIONS_GIVE_CHECK");
}

// Both factories have a GetChecksWithCapture. The qualified name picks the builder of the rows;
// without it the name would mean this function, which has another return type.
std::unique_ptr<SubLevel> BasicMatesSubLevelFactory::GetChecksWithCapture() {
    return PuzzleFactoryUtils::GetSubLevel("Checks Capture", BasicMatesPuzzleFactory::GetChecksWithCapture,
                                           "LEVEL3_INSTRUCTIONS_CHECK_WITH_CAPTURE");
}

// This is the one sub-level here in which White defends, hence its own instruction key.
std::unique_ptr<SubLevel> BasicMatesSubLevelFactory::GetCheckDefense() {
    return PuzzleFactoryUtils::GetSubLevel("Check Defense", BasicMatesPuzzleFactory::GetCheckDefencePuzzles,
                                           "LEVEL3_INSTRUCTIONS_PREVENT_CHECK");
}

// The qualification is needed as above, since GetRookMates also exists twice. This and the four
// functions below share one instruction key, so a new wording for it changes all five sub-levels.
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
