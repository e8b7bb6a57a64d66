/*
 * Holds sixteen fixed tables of chess positions with their solutions and builds the sub-levels of
 * one level from them. Every table is a static ROWS array that its function passes to PuzzlesOf,
 * and GetSubLevels pairs the functions with display names and one shared instructions key. A row
 * gives an id, a coin, a position in FEN and the solution. A move is written as piece letter,
 * from-square and to-square, with capitals for White and small letters for Black, as in FEN. Each
 * main line starts and ends with a move of the side that the FEN has to move, and each table runs
 * from bronze through silver to gold.
 */
#include "puzzles/catalogue/WorldChampions.h"

#include "puzzles/catalogue/PuzzleRow.h"

namespace quillaby {

// A bracket holds another choice for the move just before it, with the play that follows, and the
// main line resumes after it. In BFENNIMAR02 Black plays rh8h1 and Bg2h1 answers that move; the
// bracket says that pg3f2 would meet Kg1f2, and the inner one that qg4d1 would meet Rf1d1. A
// bracket may also hold a lone final move: in BFENNIMAR05 both Qg7f6 and Qg7g6 give mate.
PuzzleList WorldChampionsPuzzleFactory::GetFennimarPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"BFENNIMAR01", GOLD,   "4rr1k/1ppb3p/2q3p1/p7/3n4/1BP1B3/PP3PP1/2K2Q1R w - - 0 24", "Rh1h7 kh8h7 Qf1h1 kh7g7 Be3h6 kg7f6 Qh1h4 kf6e5 Qh4d4"},
        {"BFENNIMAR02", GOLD,   "2k4r/1pp2p2/p2r1b2/3p4/1P1P2q1/P3P1p1/5PB1/RN1Q1RK1 b - - 0 1", "rh8h1[pg3f2[qg4d1 Rf1d1] Kg1f2] Bg2h1 pg3f2 Kg1h2 bf6e5 Pd4e5 rd6h6"},
        {"BFENNIMAR03", GOLD,   "5rk1/p1pb2pp/2p5/3p3q/2P3n1/1Q4B1/PP1NprPP/R3R1K1 b - - 0 20", "rf2g2 Kg1g2 qh5h3 Kg2h3 ng4e3[ng4f2 Kh3g2] Kh3h4 ne3g2 Kh4g5 rf8f5 Kg5g4 ph7h5 Kg4h3 rf5f2"},
        {"BFENNIMAR04", GOLD,   "r2qk2r/ppp2ppp/1b2bn2/n2P4/2Bp4/BQP2N2/P4PPP/1N2R1K1 w kq - 3 12", "Pd5e6 na5b3 Pe6f7 ke8d7 Bc4e6[Nf3e5[Re1e7 kd7c8] kd7c8] kd7c6 Nf3e5 kc6b5 Be6c4[Pc3c4 kb5a6] kb5a5 Ba3b4 ka5a4 Pa2b3[Bc4b3 ka4b5]"},
        {"BFENNIMAR05", GOLD,   "r5k1/pp1qr2p/2pp1RpQ/8/P1P5/2B4P/1PP3P1/7K w - - 0 1", "Rf6g6[Qh6g6[Rf6f8 ra8f8] ph7g6] ph7g6 Qh6h8 kg8f7 Qh8g7 kf7e6 Qg7f6[Qg7g6]"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// A line may stop at a decisive gain instead of mate. BGUNDAREL01 gives both bishops to open the
// king's side and ends with Qg4d7, where the queen attacks the bishops on b7 and e7 at once.
// BGUNDAREL03 does end in mate: the white king is drawn from b2 to a5, and the queen that blocks
// on b6 can be taken by the bishop or, in the bracket, by the a7 pawn.
PuzzleList WorldChampionsPuzzleFactory::GetGundarelPuzzle() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"BGUNDAREL01", GOLD,   "r4rk1/1b2bppp/ppq1p3/2ppB2n/5P2/1P1BP3/P1PPQ1PP/R4RK1 w - - 0 15", "Bd3h7 kg8h7 Qe2h5 kh7g8 Be5g7 kg8g7 Qh5g4 kg7h7 Rf1f3 pe6e5 Rf3h3 qc6h6 Rh3h6 kh7h6 Qg4d7"},
        {"BGUNDAREL02", GOLD,   "4B1k1/3Q3p/6p1/4qp2/3p4/PP3b1P/R1P2PP1/4b1K1 b - - 0 1", "be1f2[qe5e8 Qd7e8] Kg1f2 qe5e3 Kf2g3 qe3g5 Kg3f2 qg5g2 Kf2e1 qg2e2"},
        {"BGUNDAREL03", GOLD,   "6k1/pp4p1/5b1p/3p1Q2/2qP4/P1r5/PK1R2PP/3R4 b - - 9 26", "rc3a3 Qf5e6 kg8h7 Kb2a3 qc4c3 Ka3a4 pb7b5 Ka4b5 qc3c4 Kb5a5 bf6d8 Qe6b6 bd8b6[pa7b6]"},
        {"BGUNDAREL04", GOLD,   "3r3r/pp3pk1/6p1/2pbp1n1/5q2/P1PP1P1P/1P1R1QB1/4R1NK b - - 6 33", "bd5f3 Bg2f3 ng5h3 Qf2e3 nh3g5 Kh1g2 rh8h2 Kg2f1 rh2d2[qf4e3 Re1e3 rh2d2]"},
        {"BGUNDAREL05", GOLD,   "3rkb1r/p2b1p1p/B3pnp1/q7/P1Q5/B1N1R1P1/3P1P1P/4R1K1 w - - 0 1", "Re3e6[Qc4e6[Ba3f8 ke8f8] pf7e6] pf7e6 Re1e6[Qc4e6 bd7e6] bd7e6 Qc4e6 bf8e7 Qe6e7"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// The ids begin with BOLSM, which is shorter than the sub-level's name, so an id can't be worked
// out from the name. In BOLSM02 the queen goes to e8 and then gives itself up on g8; the king must
// land there for Re1e8 to be mate, because the knight on g5 guards f7.
PuzzleList WorldChampionsPuzzleFactory::GetOlsmere() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"BOLSM01", GOLD,   "kr2r3/pRp3pp/Q1P5/5R2/Pp1q4/3pp2P/6PK/8 w - - 0 32", "Rb7a7 qd4a7 Rf5a5 qa7a6 Ra5a6"},
        {"BOLSM02", GOLD,   "q2b2k1/2r3pp/4pn2/6N1/3p4/7P/P3QPP1/4R1K1 w - - 0 1", "Qe2e6[Ng5e6 rc7e7] kg8h8 Qe6e8 nf6g8 Qe8g8 kh8g8 Re1e8"},
        {"BOLSM03", GOLD,   "r4rk1/pp3pb1/2qp4/3n1B2/4p3/PPB1Pn2/2P1KP2/R1Q4R w - - 0 1", "Rh1h8[Bc3g7[Bf5e4 nd5c3] kg8g7] bg7h8 Qc1g1[Bc3h8 nd5c3] nf3g1 Ra1g1 bh8g7 Rg1g7 kg8h8 Rg7h7 kh8g8 Rh7h8"},
        {"BOLSM04", GOLD,   "2bq1r1k/3p1Bpp/1p5B/r1b1N3/p7/P5P1/1PQ1PP1P/3R2K1 w - - 0 1", "Ne5g6[Bh6g7[Qc2c5 ra5c5] kh8g7] ph7g6 Bh6g7[Qc2g6 rf8f7] kh8g7 Qc2g6[Bf7g6 bc5f2] kg7h8 Qg6h6"},
        {"BOLSM05", GOLD,   "r1b3k1/1p1q1pbp/pnnp4/6Bp/3pR3/NB2QN2/PPP2PP1/6K1 w - - 0 1", "Re4e8[Bb3f7 qd7f7] bg7f8 Re8f8 kg8f8 Bg5h6 kf8g8 Qe3g5 kg8h8 Qg5g7"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// Move order carries the idea in BVARNOTH01. Ra8b8 pulls the king to b8, so that Qh2e5 takes the
// rook with check, and pf6e5 then clears the f-file for Rf1f8. The line ends there although Black
// can still block on d8 or e8, so code that reads a solution can't take its last move to be mate.
PuzzleList WorldChampionsPuzzleFactory::GetVarnoth() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"BVARNOTH01", SILVER, "Rnk5/1p4pp/1Pp2pq1/2B1r3/1P6/7P/3r2PQ/5RK1 w - - 10 35", "Ra8b8 kc8b8 Qh2e5 pf6e5 Rf1f8"},
        {"BVARNOTH02", GOLD,   "1q1r2k1/p4p2/6p1/3n2Qp/6bP/4PNP1/P2B1PB1/4K2R b - - 0 1", "qb8b1[bg4f3 Bg2f3] Ke1e2 nd5c3[qb1d3 Ke2d3] Bd2c3 qb1d3 Ke2e1 qd3d1"},
        {"BVARNOTH03", GOLD,   "r5rk/2RN1Rp1/b3p2p/3p1p1P/p2P1K2/Pp2PPP1/1P6/8 w - - 7 36", "Nd7f6 rg8f8 Rf7g7 rf8f6 Kf4e5[Rg7h7 kh8g8] rf6f8 Rg7h7 kh8g8 Rc7g7"},
        {"BVARNOTH04", GOLD,   "r1b3k1/1p1p1ppp/p1n1Rn2/5B2/1qPp4/N7/PB2QPPP/6K1 w - - 0 1", "Re6e8[Bf5h7[Re6c6 pd7c6] nf6h7] nf6e8 Qe2e8[Bf5h7 kg8f8] qb4f8 Bf5h7[Qe8f8 kg8f8] kg8h7 Qe8f8"},
        {"BVARNOTH05", GOLD,   "r2qr1k1/pb1nb1pp/1p2pn2/2p1Np2/2PP1B2/3B1N2/PP2QPPP/R4RK1 w - - 0 15", "Ne5f7 kg8f7 Qe2e6 kf7g6 Pg2g4[Bd3f5 kg6h5 Pg2g4 nf6g4 Bf5g4] bb7e4 Nf3h4"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// Four rows, all gold. In BIMBRY01 the exchanges on d5 draw the rook from d8 and the bishop from
// e6, which lets the rook on e1 guard e7, and Qh7h8 is then mate. The K in the FEN of BIMBRY03 is
// a castling right: it belongs to the position even though the solution never castles.
PuzzleList WorldChampionsPuzzleFactory::GetImbry() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"BIMBRY01", GOLD,   "r2r1k2/pp3ppQ/1q2bb1p/3p4/3P1N2/P1N5/1Pn2PPP/4RRK1 w - - 0 19", "Nc3d5 rd8d5 Nf4d5 be6d5 Qh7h8"},
        {"BIMBRY02", GOLD,   "2b2rk1/4r1pp/2pp4/p1p1pnq1/2P5/1PNP1P2/P1Q1NKPP/R3R3 b - - 0 1", "qg5e3[qg5g3 Ne2g3] Kf2f1 nf5g3 Ne2g3 rf8f3[qe3f3 Pg2f3] Pg2f3 bc8h3[qe3f3 Kf1g1] Qc2g2 qe3f3[bh3g2 Kf1g2] Kf1g1 qf3g2"},
        {"BIMBRY03", GOLD,   "rn4k1/5ppp/bb1P4/1q2p3/p3N3/P5PP/2Q2PB1/2R1K2R w K - 0 1", "Qc2c8 ba6c8 Rc1c8 bb6d8 Rc8d8 qb5e8 Rd8e8"},
        {"BIMBRY04", GOLD,   "7R/1pkrn3/2rp1pp1/2q1p3/Q1PpP1Pp/P6P/3b1PB1/1R4K1 w - - 0 1", "Rb1b7[Qa4c6[Rh8c8 ne7c8] ne7c6] kc7b7 Qa4a8[Rh8b8 kb7b8] kb7b6 Rh8b8[Qa8b7 rd7b7] kb6c7 Qa8b7[Rb8b7]"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// BQUERRAND01 rests on a pin: the bishop on d4 holds the rook on f6 against the king on h8, so
// that rook can take the queen neither on g6 nor on h6. Nf3g5 threatens mate on h7, be6g8 guards
// that square, and Qg6h6 renews the threat. Moving any of these pieces in the FEN would break the
// solution.
PuzzleList WorldChampionsPuzzleFactory::GetQuerrand() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"BQUERRAND01", BRONZE, "r2q3k/1pp1b3/p3brQ1/n2p4/3B4/P4N2/1P3PPP/3RK2R w K - 0 22", "Nf3g5 be6g8 Qg6h6"},
        {"BQUERRAND02", SILVER, "8/p3q1kp/1p2Pnp1/3pQ3/2pP4/1nP3N1/1B4PP/6K1 w - - 5 30", "Bb2a3 qe7a3 Ng3h5 pg6h5 Qe5g5 kg7f8 Qg5f6 kf8g8 Pe6e7[Qf6f7 kg8h8 Pe6e7]"},
        {"BQUERRAND03", SILVER, "r1b2rk1/1pqn1p1p/p2p1Qp1/8/1P1N2P1/4P2P/PB1R2B1/6K1 w - - 0 1", "Qf6g7[Qf6g6[Qf6f7 rf8f7] ph7g6] kg8g7 Nd4f5 kg7g8 Nf5h6[Nf5e7]"},
        {"BQUERRAND04", SILVER, "r2qr1k1/3p1ppp/2p4R/2npPQN1/p7/2P5/1P3PPP/2B1K2R b K - 0 1", "re8e5[nc5d3 Ke1f1] Qf5e5 nc5d3 Ke1d1 nd3e5"},
        {"BQUERRAND05", GOLD,   "2r2rk1/pp2bppp/3q1n2/3nNRB1/3P4/1B5Q/PP4PP/3R2K1 w - - 1 20", "Ne5f7 rf8f7 Bg5f6 be7f6 Rf5d5 qd6c6 Rd5d6[Rd5d7] qc6e8 Rd6d7"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// The last move of BMIRTHANE01 has two forms. With the king on c7, the bishop on e5 pins the queen
// on d6, so White can take that queen with the bishop or, as the bracket has it, take the knight
// on c6 with the queen.
PuzzleList WorldChampionsPuzzleFactory::GetMirthane() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"BMIRTHANE01", BRONZE, "1nk1rb1r/p4p2/2pq4/4B2p/8/6PP/P3QPB1/R1R3K1 w - - 1 23", "Rc1c6 nb8c6 Qe2a6 kc8c7 Be5d6[Qa6c6]"},
        {"BMIRTHANE02", SILVER, "8/r1k2p1r/pppp3q/3bnBb1/8/1PP1B1N1/P3QPPP/R2R2K1 b - - 0 1", "qh6h2[bg5e3 Bf5h7] Kg1f1 qh2h1 Ng3h1 rh7h1"},
        {"BMIRTHANE03", GOLD,   "B4rk1/pb3pbp/3p2p1/6B1/Q5P1/P4nP1/1q3P2/1R3R1K b - - 4 22", "bb7a8[nf3g5[nf3d2 Ba8b7] Ba8b7] Rb1b2 nf3g5 Kh1h2 ng5f3[bg7b2 Pf2f4] Kh2h3 bg7b2"},
        {"BMIRTHANE04", GOLD,   "2r1r1k1/pb3p1p/1b1q2p1/2pp4/6nP/1PBBP3/P2N1PP1/R2QR1K1 b - - 0 1", "qd6h2[re8e3 Qd1g4] Kg1f1 qh2h1 Kf1e2 re8e3[ng4e3 Re1h1] Pf2e3 qh1g2"},
        {"BMIRTHANE05", GOLD,   "3n2k1/1b1Prp1p/pp2pbpB/2r4q/8/PB2QN2/1P3PPP/3RR1K1 w - - 1 24", "Qe3f4 bf6g7 Qf4b8 qh5h6 Qb8d8 bg7f8 Re1e3[Qd8f8] bb7c6 Qd8f8"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// A promotion adds the new piece's letter after the target square, in the mover's case. BOST01 has
// Pg7g8Q for White, while a black pawn's promotion ends in a small q, as in pg2g1q. Later moves
// name the new piece from its new square, so Qg8g6 in the same line moves the promoted queen.
PuzzleList WorldChampionsPuzzleFactory::GetOst() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"BOST01", BRONZE, "q5k1/4r1Pn/p5QP/1p2p3/4n3/P2R4/1PP3PK/8 w - - 7 34", "Qg6e4 qa8e4 Rd3d8 kg8f7 Pg7g8Q kf7f6 Rd8d6 kf6f5 Qg8g6 kf5f4 Pg2g3[Qg6g3 kf4f5] kf4e3 Rd6d3"},
        {"BOST02", BRONZE, "r1bb1r1k/p4ppp/2p2n1N/7Q/2p5/2B2N2/qPP2PPP/2KR3R w - - 2 19", "Qh5f7[Rd1d8 qa2a1] qa2a1 Kc1d2 rf8f7 Nh6f7 kh8g8 Rd1a1"},
        {"BOST03", SILVER, "r1bq1k1r/1p2b1pp/p4p2/3NQ2B/1P1pP3/8/2PK3P/3R2R1 w - - 2 22", "Rg1g7 pf6e5 Rg7f7 kf8e8 Rf7e7 ke8f8 Rd1f1 kf8g8 Rf1f7[Nd5f6[Rf1g1 kg8f8 Re7f7 kf8e8 Rf7h7 ke8f8 Rh7h8] kg8f8 Re7f7]"},
        {"BOST04", GOLD,   "5rk1/5ppp/2B5/p2pp1N1/P1p3b1/2P3q1/6P1/1R3QK1 w - - 0 1", "Qf1f7[Bc6d5 bg4e6] rf8f7 Rb1b8[Bc6d5 kg8f8] bg4c8 Rb8c8[Bc6d5 qg3f2] rf7f8 Bc6d5[Rc8f8 kg8f8] kg8h8 Rc8f8"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// These ids begin with BSARVE, again not the full name. BSARVE01 stores a single move, and its
// point comes after the end of the line: once the king takes the queen on h8, Nd6f7 takes a rook
// and attacks both the king on h8 and the queen on g5.
PuzzleList WorldChampionsPuzzleFactory::GetSarvello() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"BSARVE01", BRONZE, "6k1/5r1p/p2N4/nppP2q1/2P5/1P2N3/PQ5P/7K w - - 0 30", "Qb2h8"},
        {"BSARVE02", BRONZE, "r7/1pk2pp1/5q2/p2p4/2n5/2PQ1BP1/PP5P/1K2R3 b - - 0 1", "qf6f3[nc4d2 Qd3d2] Qd3f3 nc4d2 Kb1c2 nd2f3"},
        {"BSARVE03", SILVER, "3r1rk1/1bp2ppp/p1n1p3/1p1qP1N1/PbpP4/4B3/1PQ1BPPP/R4RK1 b - - 0 1", "qd5g2[nc6d4 Qc2h7] Kg1g2 nc6d4[rd8d4 Qc2h7] Qc2e4 bb7e4"},
        {"BSARVE04", GOLD,   "r1br4/1p2npkp/3Bpbp1/pqp5/2N1R3/1P1P1QP1/1PP2PBP/R5K1 w - - 6 19", "Qf3f6 kg7f6 Bd6e5 kf6g5 Be5g7[Ph2h4 kg5h6]"},
        {"BSARVE05", GOLD,   "4k1r1/6r1/p1p1bp1p/1p1p1pq1/1P1PnQ2/PR1NP2P/2P2PPK/1N4R1 b - - 0 1", "qg5g2[qg5f4[qg5g3 Pf2g3] Nd3f4] Rg1g2 rg7g2 Kh2h1 rg2g1 Kh1h2 rg8g2"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// Rows follow the coins and not the numbers in the ids, so the bronze BYORVANE05 stands before the
// silver BYORVANE02. In BYORVANE01 the rook lures the queen from d8, where it guards e7, and Qe2e7
// then takes the bishop under the cover of the knight on f5.
PuzzleList WorldChampionsPuzzleFactory::GetYorvane() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"BYORVANE01", BRONZE, "r2q1k1r/4bp2/p4p2/1p1p1N1p/8/8/PP2QPPP/R2R2K1 w - - 0 19", "Rd1d5 qd8d5 Qe2e7 kf8g8 Qe7f6"},
        {"BYORVANE05", BRONZE, "R2r1r2/1pk2q2/3p1p2/2bP4/6pP/P2Q2P1/5P2/1R4K1 w - - 0 1", "Rb1b7[Ra8d8[Ra8c8 kc7c8] kc7d8] kc7b7 Qd3a6 kb7c7 Qa6c6"},
        {"BYORVANE02", SILVER, "r2qrb1k/1p1b2p1/p3p1Qp/7n/3pN3/1B6/PPP4P/1K3RR1 w - - 0 24", "Ne4g5 ph6g5 Qg6h5 kh8g8 Qh5f7 kg8h8 Rf1f3[Rg1g3]"},
        {"BYORVANE03", GOLD,   "7r/2p3k1/p2pnr1q/4pp2/1P5P/P2P2P1/3N1P2/1R1Q1R1K b - - 0 1", "qh6h4[qh6d2 Qd1d2] Pg3h4 rh8h4 Kh1g2 ne6f4[rf6g6 Kg2f3] Kg2g1 rf6g6 Qd1g4 rg6g4"},
        {"BYORVANE04", GOLD,   "r1bqr1k1/pppnbpp1/7p/2P5/3PN3/3Q1N2/PPB1p1PP/R4RK1 w - - 0 15", "Ne4d6 nd7f8 Nd6f7 pe2f1q Ra1f1 kg8f7 Nf3g5[Bc2b3 bc8e6 Nf3g5] kf7g8 Bc2b3"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// BHALDROW05 writes one ending twice. The main line plays ne3g2 before pd5d4 and the bracket plays
// them the other way round, but both reach the same position before ba6b7, so a change to the
// moves from there on has to be made in both. In BHALDROW04 Black gives the queen on b6, and the
// knight goes from c3 by e2 and d4 and back again, giving check from the bishop on c4 as it leaves
// e2, before pa7b6 takes the bishop.
PuzzleList WorldChampionsPuzzleFactory::GetHaldrow() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"BHALDROW01", BRONZE, "2r2qk1/r4p1p/b3pBpQ/n3P2P/p2p3R/P5P1/2p2PB1/R5K1 w - - 2 31", "Qh6h7 kg8h7 Ph5g6 kh7g6 Bg2e4"},
        {"BHALDROW02", SILVER, "2r1kb2/pp3p2/2n1bBr1/3Np3/2q1P2p/1NP5/PP1QPR1P/3R3K w - - 0 1", "Nd5c7[Bf6h4 qc4e4] rc8c7 Qd2d8 nc6d8 Rd1d8"},
        {"BHALDROW03", SILVER, "rnq1r1k1/pp3ppp/5n2/3pN2Q/1b1p1B2/3B2P1/PPP2P1P/R4RK1 w - - 0 1", "Bd3h7[Qh5f7[Qh5h7 nf6h7] kg8h8] nf6h7 Qh5f7 kg8h8 Ne5g6"},
        {"BHALDROW04", GOLD,   "r3r1k1/pp3pbp/1qp3p1/2B5/2BP2b1/Q1n2N2/P4PPP/3R1K1R b - - 3 17", "bg4e6 Bc5b6 be6c4 Kf1g1 nc3e2 Kg1f1 ne2d4[pa7b6] Kf1g1 nd4e2[pa7b6 Qa3b4 nd4e2] Kg1f1 ne2c3 Kf1g1 pa7b6"},
        {"BHALDROW05", GOLD,   "r2qr1k1/p4pbp/bp3np1/3p4/8/BPNnP1P1/P1Q1NPBP/R2R2K1 b - - 3 15", "nd3f2 Kg1f2 nf6g4 Kf2g1 ng4e3 Qc2d2 ne3g2[pd5d4 Ne2d4 ne3g2 Kg1g2 ba6b7 Kg2g1 bg7d4 Qd2d4 re8e1] Kg1g2 pd5d4 Ne2d4 ba6b7 Kg2g1 bg7d4 Qd2d4 re8e1"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// In BWESTRIN01 the two sacrifices clear one diagonal. Ne5g6 draws the pawn from f7, Pe6e7 leaves
// e6, and the bishop on b3 then reaches g8. That is why Qh7g8 is mate, and Qh7h8 in the bracket is
// mate as well.
PuzzleList WorldChampionsPuzzleFactory::GetWestrin() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"BWESTRIN01", BRONZE, "2r2k2/1bq2ppQ/1p2Pb1p/p3N3/8/PB5P/1P3PP1/3rR1K1 w - - 0 30", "Ne5g6 pf7g6 Pe6e7 bf6e7 Qh7g8[Qh7h8]"},
        {"BWESTRIN02", BRONZE, "2k1r3/2p2pB1/p7/2p2r1p/P1P1N1nP/1P4PK/4RP2/8 b - - 0 1", "re8e4[ng4f2 Re2f2] Re2e4 ng4f2 Kh3h2 nf2e4"},
        {"BWESTRIN03", GOLD,   "2b1rb2/pp3pk1/2n3pp/2pN4/4qB2/2P2Q1P/PP3PP1/3R1BK1 w - - 7 30", "Nd5f6 kg7f6 Bf4e5 kf6e5 Qf3e4[Qf3f7 re8d8 Pf2f4 qe4f4 Rd1e1] ke5e4 Rd1e1 ke4f5 Re1e8 bc8e6 Re8f8"},
        {"BWESTRIN04", GOLD,   "4r1k1/pp2pp1p/2bp1npQ/q2N4/4PN2/5P2/PPP5/2K4R w - - 3 24", "Pe4e5 bc6d5 Pe5f6 pe7f6 Qh6h7[Nf4h5 re8e1] kg8f8 Qh7h8 kf8e7 Nf4d5[Rh1e1 qa5e1]"},
        {"BWESTRIN05", GOLD,   "7k/1p3r1p/p1r1bp1Q/n2p1p2/P2PpP2/2N1P1RP/1PK1BP2/q5R1 b - - 0 1", "rc6c3[qa1b2[qa1g1 Rg3g1] Kc2b2] Kc2c3 rf7c7[qa1b2 Kc3b2] Kc3b4 qa1b2 Kb4a5 pb7b6[qb2b6 Ka5b6] Ka5a6 be6c8"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// BNELLAGAR01 is a single move: if the king takes the bishop on d7, it no longer guards the queen
// on f8. BNELLAGAR02 shows a line that ends in a gain of material: Black gives the queen for the
// bishop on d3, nc6b4 forks the king on d3 and the queen on a2, and nb4a2 leaves Black a bishop
// ahead.
PuzzleList WorldChampionsPuzzleFactory::GetNellagar() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"BNELLAGAR01", BRONZE, "4kq2/1b6/p3BQ2/1p6/4p3/2P5/1P3PP1/2K5 w - - 1 36", "Be6d7"},
        {"BNELLAGAR02", SILVER, "3k4/2rb3p/ppn5/4Pp1P/P7/2qBPNP1/Q3K3/7R b - - 0 1", "qc3d3 Ke2d3 nc6b4 Kd3d4 nb4a2"},
        {"BNELLAGAR03", GOLD,   "1k1r4/5pQ1/B1p5/2pn3p/4q2P/8/PPPR1PP1/2K5 b - - 0 1", "qe4e1[qe4c2 Rd2c2] Rd2d1 qe1d1 Kc1d1 nd5c3 Kd1c1 rd8d1"},
        {"BNELLAGAR04", GOLD,   "2r3k1/1qr1b1p1/p2pPn2/nppPp3/8/1PP1B2P/P1BQ1P2/5KRR w - - 1 30", "Rg1g7 kg8g7 Be3h6 kg7h8 Bh6g7[Rh1g1 rc8g8 Bh6g7 rg8g7 Qd2h6] kh8g7 Qd2g5[Rh1g1 kg7f8 Qd2h6] kg7f8 Qg5h6 kf8e8 Bc2g6 ke8d8 Qh6h8"},
        {"BNELLAGAR05", GOLD,   "1r4k1/p4pp1/2pb4/3Pr2q/N5b1/3BP1P1/PPQB1K2/4R1R1 b - - 0 1", "qh5h2[re5f5[qh5f5 Bd3f5] Bd3f5] Rg1g2 re5f5 Bd3f5 bd6g3[qh2g3 Rg2g3] Kf2f1 qh2h1 Rg2g1 qh1f3"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// A bracket isn't always a good choice. In BPOLLERIT02 the inner one, qf3g2 Kg1g2, only loses the
// queen for a bishop, while the main line mates on h2, where the rook on e2 protects the queen.
PuzzleList WorldChampionsPuzzleFactory::GetPollerit() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"BPOLLERIT01", BRONZE, "7k/5p1p/1q1Bpb2/p7/4b1RP/1rN5/1P1Q4/2K5 b - - 2 31", "rb3c3"},
        {"BPOLLERIT02", BRONZE, "5rk1/5pp1/p7/1p1p3p/1QpP4/P4qP1/1PP1rnBP/R3R1K1 b - - 0 1", "nf2h3[re2e1[qf3g2 Kg1g2] Qb4e1] Bg2h3 qf3f2 Kg1h1 qf2h2"},
        {"BPOLLERIT03", BRONZE, "1r4k1/p4qp1/3p2Np/3n3P/1P1PQp2/8/1P1R1PP1/1K6 w - - 0 1", "Qe4d5[Ng6e7 nd5e7] qf7d5 Ng6e7 kg8f7 Ne7d5"},
        {"BPOLLERIT04", BRONZE, "2k2b1r/1pq1pppp/p3b3/8/1PNr4/1P1P1Q2/P4PPP/R3KB1R b KQ - 0 1", "rd4c4[be6c4[qc7e5 Nc4e5] Ra1c1] Pd3c4 qc7e5 Bf1e2 qe5a1"},
        {"BPOLLERIT05", GOLD,   "4k3/pp2q2p/2p1b3/2p3Pn/4P1p1/N1Pr2p1/PP3P2/R1QR3K b - - 3 24", "be6d5 Pf2f3 pg4f3[rd3d1 Qc1d1 qe7g5] Pe4d5 qe7e2 Rd1e1 pg3g2 Kh1h2 pg2g1q Kh2g1 pf3f2"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// In BEBRILL04 both black rooks need h8. The one on d8 goes first, since it stands in the way of
// the one on b8, and is given up to Bc3h8; rb8h8 then takes the bishop with check and leads the
// attack down the h-file to mate on h2.
PuzzleList WorldChampionsPuzzleFactory::GetEbrill() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"BEBRILL01", BRONZE, "8/1R3p1p/4pk2/8/PP3pn1/8/5PPP/2r2BK1 b - - 2 34", "ng4e3 Pf2e3 pf4e3"},
        {"BEBRILL02", SILVER, "3rk2r/pR3p1p/2p1p2p/3n4/3q2P1/3BRP2/P1P2Kb1/2BQ4 w k - 0 21", "Bd3g6 qd4d1 Re3e6[Bg6f7 ke8f8] ke8f8 Bc1h6 kf8g8 Bg6f7"},
        {"BEBRILL03", GOLD,   "5k2/1p2bpp1/p4n2/8/P2QPq1r/N1R4B/1P5P/6K1 w - - 0 1", "Rc3c8[Qd4f6 be7f6] nf6e8 Rc8e8 kf8e8 Qd4d7 ke8f8 Qd7c8 be7d8 Qc8d8"},
        {"BEBRILL04", GOLD,   "1r1r4/k7/1p1p2p1/pPp2P2/2P2p2/2BPq1b1/6B1/R2Q1R1K b - - 0 1", "rd8h8 Bc3h8 rb8h8 Qd1h5 rh8h5 Bg2h3 rh5h3 Kh1g2 rh3h2"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// The third and fifth rows both have the id BTIVERUN03 but differ in coin, position and solution,
// so a search by id alone can't tell them apart. In BTIVERUN01 the queen is given on h5 so that
// the g4 pawn leaves the fourth rank, and the rook then passes from e4 to h4 for mate.
PuzzleList WorldChampionsPuzzleFactory::GetTiverun() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"BTIVERUN01", BRONZE, "5rk1/ppp2pbp/3p2p1/1q6/4r1P1/1NP1B3/PP2nPP1/R2QR2K b - - 1 17", "qb5h5 Pg4h5 re4h4"},
        {"BTIVERUN02", SILVER, "4rq2/p3RNbk/P5pp/8/3pN2P/3r2P1/Q4P2/6K1 w - - 0 1", "Ne4f6[Nf7g5[Re7e8 qf8e8] ph6g5] bg7f6 Nf7g5 kh7h8 Re7h7"},
        {"BTIVERUN03", SILVER, "4rrk1/1p3ppp/p2b4/1q1pNPR1/2pPnPQ1/4P3/PP5P/1RB4K w - - 0 1", "Rg5g7[Ne5f7 rf8f7] kg8h8 Rg7g8[Ne5f7 rf8f7] rf8g8 Ne5f7"},
        {"BTIVERUN04", GOLD,   "r2r2k1/1bq1b1pp/p3pp2/2p1N3/PpPPp1QP/1P2P1P1/5PB1/1R1R2K1 w - - 0 1", "Qg4e6[Qg4g7 kg8g7] kg8h8 Ne5f7[Qe6g8 kh8g8] kh8g8 Nf7h6 kg8h8 Qe6g8 rd8g8 Nh6f7"},
        {"BTIVERUN03", GOLD,   "r3r3/pp5k/2pb1qp1/5p2/3Pn1p1/P3R3/BP1Q3P/1KB4R w - - 0 1", "Re3h3 qf6h4 Rh3h4[Qd2h6 qh4h6] kh7g7 Rh4h7 kg7h7 Qd2h6"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// The order of the calls is the order of the list. Level::AddSubLeveles takes such a list, links
// neighbours in that order and falls back on the first entry when no sub-level has been chosen.
SubLevelList WorldChampionsPuzzleFactory::GetSubLevels() {
    // The elements are unique pointers, which can't be copied out of an initializer list, so they
    // are added one by one.
    SubLevelList subLevels;
    // The name is also the key that Level looks up, and a second sub-level with the same name
    // would replace the first, so names must stay distinct. The function itself is passed here,
    // not the list that it returns.
    subLevels.push_back(GetSubLevel("Fennimar", GetFennimarPuzzles, "BONUS_INSTRUCTIONS"));
    subLevels.push_back(GetSubLevel("Gundarel", GetGundarelPuzzle, "BONUS_INSTRUCTIONS"));
    subLevels.push_back(GetSubLevel("Olsmere", GetOlsmere, "BONUS_INSTRUCTIONS"));
    subLevels.push_back(GetSubLevel("Varnoth", GetVarnoth, "BONUS_INSTRUCTIONS"));
    subLevels.push_back(GetSubLevel("Imbry", GetImbry, "BONUS_INSTRUCTIONS"));
    subLevels.push_back(GetSubLevel("Querrand", GetQuerrand, "BONUS_INSTRUCTIONS"));
    subLevels.push_back(GetSubLevel("Mirthane", GetMirthane, "BONUS_INSTRUCTIONS"));
    subLevels.push_back(GetSubLevel("Ost", GetOst, "BONUS_INSTRUCTIONS"));
    subLevels.push_back(GetSubLevel("Sarvello", GetSarvello, "BONUS_INSTRUCTIONS"));
    subLevels.push_back(GetSubLevel("Yorvane", GetYorvane, "BONUS_INSTRUCTIONS"));
    subLevels.push_back(GetSubLevel("Haldrow", GetHaldrow, "BONUS_INSTRUCTIONS"));
    subLevels.push_back(GetSubLevel("Westrin", GetWestrin, "BONUS_INSTRUCTIONS"));
    subLevels.push_back(GetSubLevel("Nellagar", GetNellagar, "BONUS_INSTRUCTIONS"));
    subLevels.push_back(GetSubLevel("Pollerit", GetPollerit, "BONUS_INSTRUCTIONS"));
    subLevels.push_back(GetSubLevel("Ebrill", GetEbrill, "BONUS_INSTRUCTIONS"));
    subLevels.push_back(GetSubLevel("Tiverun", GetTiverun, "BONUS_INSTRUCTIONS"));
    return subLevels;
}

}  // namespace quillaby
