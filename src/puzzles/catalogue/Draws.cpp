/*
 * Keeps chess positions and their answer lines as constant tables and gathers nine of these tables
 * into the sub-levels of one level. A table function turns its rows into a PuzzleList through
 * PuzzlesOf, and GetSubLevels passes those functions, not their results, to GetSubLevel with a
 * title and in some cases an instruction key. A row holds an id, a medal and a FEN position, then
 * an optional line of moves and optional board marks. A move is written as piece letter,
 * from-square and to-square, with capitals for White and small letters for Black.
 */
#include "puzzles/catalogue/Draws.h"

#include "puzzles/catalogue/PuzzleRow.h"

namespace quillaby {

// A square bracket gives another choice for the move just before it, together with the play that
// follows that choice. In DPD6 the main move is Ke2f2; after Ke2f3 the reply be7h4 covers f2 and
// g3 while the h3 pawn covers g2, so White's king can no longer get in front of the pawn. The
// table is static constexpr, so it is built once at compile time and stays in place after the
// function returns.
PuzzleList DrawPuzzlesFactory::GetPositionalDrawPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"DPD1", BRONZE, "8/8/3k4/3n4/8/8/8/2Kb4 w - - 0 1", "Kc1d1"},
        {"DPD2", BRONZE, "8/7K/8/5B2/8/8/1kpn4/8 w - - 0 1", "Bf5c2", "c2c1:red"},
        {"DPD3", BRONZE, "8/8/8/8/7p/5k2/8/4K3 w - - 0 1", "Ke1f1"},
        {"DPD4", BRONZE, "8/8/8/8/6k1/6p1/8/5K2 w - - 0 1", "Kf1g1[Kf1g2]"},
        {"DPD5", BRONZE, "8/PK1q4/8/8/8/8/5k2/8 w - - 0 1", "Kb7b8"},
        {"DPD6", BRONZE, "8/4b3/8/5k2/8/7p/4K3/8 w - - 0 1", "Ke2f2[Ke2f3 be7h4]"},
        {"DPD7", SILVER, "8/8/8/8/8/p2K4/k7/8 w - - 0 1", "Kd3c2 ka2a1 Kc2c1 ka1a2 Kc1c2", "a2b2"},
        {"DPD8", GOLD,   "1K6/2P5/1q6/8/8/3k4/8/8 w - - 0 1", "Kb8a8 qb6c6 Ka8b8 qc6b6 Kb8a8"},
        {"DPD9", GOLD,   "8/4b3/6k1/6p1/7p/3K4/8/2B5 w - - 0 1", "Bc1g5 kg6g5 Kd3e2[Kd3e3]"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// A perpetual has no natural last move, so a line stops once the checks have come round again:
// DPC1 runs Qf6d8, qg7g8, Qd8f6, qg8g7 and ends on Qf6d8, its own first move. Brackets can nest,
// and the text after an inner bracket carries on the outer choice. In DPC2, Qf6h6 is answered by
// kh7h6, while Qf6f5 inside it is answered by kh7g7. Ids follow the row order but medals do not:
// DPC8 is BRONZE after the SILVER DPC7.
PuzzleList DrawPuzzlesFactory::GetPerpetualPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"DPC1",  BRONZE, "7k/b5qp/5Qp1/6K1/8/8/8/8 w - - 0 1", "Qf6d8 qg7g8 Qd8f6 qg8g7 Qf6d8"},
        {"DPC2",  BRONZE, "8/7k/1p3Q1p/p7/P5K1/4q2P/2P1r1P1/8 w - - 0 1", "Qf6f7[Qf6h6[Qf6f5 kh7g7] kh7h6] kh7h8 Qf7f8 kh8h7 Qf8f7", "f7h7 f8h8"},
        {"DPC3",  BRONZE, "7k/1pp2Q2/1n5r/4r1b1/6P1/8/5P2/5K2 w - - 0 1", "Qf7f8[Qf7f6[Qf7g7 kh8g7] rh6f6] kh8h7 Qf8f7 kh7h8 Qf7f8"},
        {"DPC4",  BRONZE, "5k2/3R4/5Np1/5p2/4b3/P2n3P/7r/5K2 w - - 0 1", "Nf6h7[Nf6e4[Rd7d3 be4d3] pf5e4] kf8e8 Nh7f6 ke8f8 Nf6h7"},
        {"DPC5",  BRONZE, "8/1p3K1k/p7/P5Rp/5P2/1r4P1/7q/8 w - - 0 1", "Rg5g7[Rg5h5 qh2h5] kh7h6 Rg7g6 kh6h7 Rg6g7"},
        {"DPC6",  BRONZE, "8/6pk/4p3/8/8/8/rq3PPP/3Q2K1 w - - 0 1", "Qd1h5 kh7g8 Qh5e8 kg8h7 Qe8h5"},
        {"DPC7",  SILVER, "2k5/R2R4/p2p4/2pP4/6pP/2q5/5r2/1K6 w - - 0 1", "Ra7c7[Rd7c7[Ra7a8 kc8d7] kc8d8] kc8b8 Rc7b7 kb8a8 Rb7a7 ka8b8 Ra7b7[Rd7b7 kb8c8]"},
        {"DPC8",  BRONZE, "1r4k1/5N2/1p2N3/p1p5/b3B1p1/3PP3/1b2K3/n7 w - - 0 1", "Nf7h6 kg8h8 Nh6f7 kh8g8 Nf7h6"},
        {"DPC9",  BRONZE, "5rk1/pp3pp1/2p1r1B1/3p4/P2P4/2q1BK1R/5PP1/8 w - - 0 1", "Bg6h7[Bg6f7 rf8f7] kg8h8 Bh7g6 kh8g8 Bg6h7"},
        {"DPC10", SILVER, "k7/1p1P4/6p1/p7/Pp1bn3/8/3r4/4K3 w - - 0 1", "Pd7d8Q ka8a7 Qd8a5 ka7b8 Qa5d8 kb8a7 Qd8a5"},
        {"DPC11", SILVER, "7k/1p4rq/5Q2/1p2p3/3p4/6P1/rP5P/5R1K w - - 0 1", "Qf6d8[Qf6g7[Qf6f8 qh7g8] kh8g7] rg7g8 Qd8f6 qh7g7 Qf6h4 qg7h7 Qh4f6"},
        {"DPC12", SILVER, "5kn1/2R3Np/6p1/1P1PP3/5P1P/8/r1r5/7K w - - 0 1", "Ng7e6[Rc7c2 ra2c2] kf8e8 Ne6g7 ke8d8 Ng7e6 kd8e8 Ne6g7"},
        {"DPC13", BRONZE, "rnb2rk1/pp3p1p/3p1Q2/2b5/3p4/2P3P1/q3PPBP/1N3RK1 w - - 0 1", "Qf6g5[Qf6f7[Qf6g6 pf7g6] rf8f7] kg8h8 Qg5f6 kh8g8 Qf6g5"},
        {"DPC14", GOLD,   "5rk1/p4ppp/1p6/8/8/4Q1RP/q1r2PPK/8 w - - 0 1", "Rg3g7 kg8g7 Qe3g5 kg7h8 Qg5f6 kh8g8 Qf6g5"},
        {"DPC15", GOLD,   "1r4k1/p4pp1/4p3/3p3p/2r2Q2/q3P1P1/7P/5RK1 w - - 0 1", "Qf4f7[Qf4b8 kg8h7] kg8h7 Qf7h5 kh7g8 Qh5f7 kg8h8 Qf7h5 kh8g8 Qh5f7"},
        {"DPC16", SILVER, "r1br2k1/ppp2p2/2n3np/8/4P3/4bQ2/PPqN2PP/1RB2R1K w - - 0 1", "Qf3f7 kg8h8 Qf7f6 kh8h7 Qf6f7 kh7h8 Qf7f6"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// Here the answer is the move that gives the win away, so each line is one White move after which
// Black is not in check and has no legal move. In DBS1, Qd7c7 takes a7, b7 and b8 from the king on
// a8 without attacking it. DBS7 is the row where Black has a pawn as well, and it counts as
// stalemate only because White's pawn on a4 blocks it on a5; a changed position must keep such
// blocks.
PuzzleList DrawPuzzlesFactory::GetBlunderStalematePuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"DBS1", BRONZE, "k7/3Q4/8/8/8/8/3K4/8 w - - 0 1", "Qd7c7"},
        {"DBS2", BRONZE, "8/8/8/8/8/5K2/7k/1Q6 w - - 0 1", "Qb1f1", "f1h3 f1h1"},
        {"DBS3", BRONZE, "2k5/8/3Q4/2P5/8/4K3/8/8 w - - 0 1", "Pc5c6"},
        {"DBS4", BRONZE, "7k/8/6KP/8/5B2/8/8/8 w - - 0 1", "Ph6h7"},
        {"DBS5", BRONZE, "7k/8/5K2/6R1/5P2/8/8/8 w - - 0 1", "Rg5g7"},
        {"DBS6", BRONZE, "7k/1R6/2B5/8/5PK1/8/8/8 w - - 0 1", "Bc6d5"},
        {"DBS7", BRONZE, "8/8/k1K5/p6R/P7/8/8/8 w - - 0 1", "Rh5h7"},
        {"DBS8", BRONZE, "k7/8/1K6/B7/3N4/P7/8/8 w - - 0 1", "Nd4c6"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// White gives up the last pieces that can move, so a line may end on the offer without storing the
// capture. In DFS5 the rook goes to g7 with check; if the king takes it, White's king on h1 has no
// square and both White pawns are blocked. DFS17 turns this round: Black promotes with a small n,
// because a queen on b1 would stalemate the king on a3, and White goes on to take the bishop on
// d1.
PuzzleList DrawPuzzlesFactory::GetForceStalematePuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"DFS1",  BRONZE, "8/2k2p2/2qp1Qp1/K1p1n2p/2P4P/8/8/8 w - - 0 1", "Qf6d8 kc7b7 Qd8b8"},
        {"DFS2",  BRONZE, "7k/7p/8/5pR1/5p2/2n2P2/2r5/K7 w - - 0 1", "Rg5g8[Rg5f5 rc2a2]", "c2a2:red c3b1:red"},
        {"DFS3",  BRONZE, "7r/3Q4/8/8/8/8/2q4k/K7 w - - 0 1", "Qd7h3[Qd7d2[Qd7c7 qc2c7] qc2d2]"},
        {"DFS4",  BRONZE, "8/5ppk/p6p/8/3Q3K/4pq2/8/8 w - - 0 1", "Qd4g7[Qd4e4 qf3e4]"},
        {"DFS5",  BRONZE, "8/3R4/4p1k1/4Pp1p/5P2/6r1/8/6bK w - - 0 1", "Rd7g7"},
        {"DFS6",  SILVER, "7k/6p1/8/7K/R7/6q1/8/8 w - - 0 1", "Ra4a8 kh8h7 Ra8h8"},
        {"DFS7",  SILVER, "k7/2p5/2P5/8/8/6q1/1R6/7K w - - 0 1", "Rb2a2 ka8b8 Ra2a8"},
        {"DFS8",  SILVER, "8/7k/6r1/7K/5q2/7Q/8/8 w - - 0 1", "Qh3d7 rg6g7 Qd7g7"},
        {"DFS9",  SILVER, "8/8/8/7p/4q2k/Q7/6r1/K7 w - - 0 1", "Qa3h3[Qa3g3[Qa3e7 qe4e7] rg2g3] kh4g5 Qh3f5"},
        {"DFS10", SILVER, "6k1/5p1p/3R2p1/6P1/8/8/p6r/K7 w - - 0 1", "Rd6d8 kg8g7 Rd8g8"},
        {"DFS11", SILVER, "8/8/1R6/7k/7p/6qP/8/7K w - - 0 1", "Rb6h6 kh5g5 Rh6g6"},
        {"DFS12", GOLD,   "3R4/6pk/1p5p/p6P/1r1R4/8/K7/2q5 w - - 0 1", "Rd8h8[Rd4b4 pa5b4] kh7h8 Rd4d8 kh8h7 Rd8h8"},
        {"DFS13", SILVER, "6k1/p6p/4p1pb/8/6Q1/8/b6r/K7 w - - 0 1", "Qg4g6[Qg4e6 ba2e6] bh6g7 Qg6g7"},
        {"DFS14", GOLD,   "6k1/5pp1/1p5p/7K/2q5/R7/4r3/6Q1 w - - 0 1", "Ra3a8[Qg1g7[Qg1b6 re2e5] kg8g7] kg8h7 Ra8h8[Qg1g7 kh7g7] kh7h8 Qg1g7"},
        {"DFS15", GOLD,   "7Q/8/8/k1p3p1/2P2r2/1q1n4/8/K7 w - - 0 1", "Qh8a8[Qh8c3 qb3c3] ka5b4 Qa8a5 kb4c4 Qa5c5"},
        {"DFS16", GOLD,   "6k1/1p3pp1/2p3b1/2b3p1/6P1/8/3r4/K3R3 w - - 0 1", "Re1e8 bc5f8 Re8f8 kg8h7 Rf8h8"},
        {"DFS17", GOLD,   "8/8/2k5/8/1K1R4/8/Pp2b3/8 w - - 0 1", "Rd4d1 be2d1 Kb4a3 pb2b1n Ka3b2 nb1d2 Kb2c1 nd2c4 Kc1d1"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// The letter after a promotion square is part of the answer, since a queen would often spoil it.
// In DDSM1 a queen on c8 would cover a6 and leave the king on a7 without a move, whereas the rook
// leaves a6 free. In DDSM3 the bracket lists a bishop beside the queen, because either piece mates
// along the diagonal from h8 to a1.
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

// From this table on the FEN says "b", so lines open with a small-letter move. SES1 draws the rule
// of the square in its marks: the pawn on f5 needs three steps to f8, which gives the square f5,
// c5, c8, f8. Black, to move, steps onto c5 and is in time for ke7f8. A mark is a pair of squares
// with an optional colour after a colon. In SES7 to SES9 it is Black's own pawn that gets through.
PuzzleList DrawPuzzlesFactory::GetSquarePuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"SES1", BRONZE, "8/8/8/5P2/1k6/8/8/1K6 b - - 0 1", "kb4c5 Pf5f6 kc5d6 Pf6f7 kd6e7 Pf7f8Q ke7f8", "c5f5 c5c8 f5f8:red b4f8:yellow"},
        {"SES2", BRONZE, "8/8/2P5/5k2/8/5K2/8/8 b - - 0 1", "kf5e6 Pc6c7 ke6d7 Pc7c8Q kd7c8"},
        {"SES3", BRONZE, "8/8/8/8/1P6/6k1/8/6K1 b - - 0 1", "kg3f4 Pb4b5 kf4e5 Pb5b6 ke5d6 Pb6b7 kd6c7 Pb7b8Q kc7b8"},
        {"SES4", BRONZE, "8/8/5k2/1P6/8/8/8/7K b - - 0 3", "kf6e6[kf6e7[kf6e5 Pb5b6 ke5d6 Pb6b7 kd6c7] Pb5b6 ke7d8 Pb6b7 kd8c7] Pb5b6 ke6d7[ke6d6 Pb6b7 kd6c7] Pb6b7 kd7c7 Pb7b8Q kc7b8"},
        {"SES5", BRONZE, "8/8/8/3p4/3P4/5k2/P7/5K2 b - - 0 1", "kf3e4[kf3e3 Pa2a4 ke3d4 Pa4a5 kd4c5 Pa5a6 kc5b6 Pa6a7 kb6a7] Pa2a4 ke4d4 Pa4a5 kd4c5 Pa5a6 kc5b6 Pa6a7 kb6a7"},
        {"SES6", BRONZE, "K7/8/8/8/8/8/k5P1/8 b - - 0 1", "ka2b3[ka2b2 Pg2g4] Pg2g4 kb3c4 Pg4g5 kc4d5 Pg5g6 kd5e6 Pg6g7 ke6f7 Pg7g8Q kf7g8", "g2g4:red"},
        {"SES7", BRONZE, "2k5/7p/2K5/4p3/4P3/8/8/8 b - - 0 1", "ph7h5 Kc6d5 ph5h4 Kd5e5 ph4h3 Ke5f4 ph3h2 Kf4g3 ph2h1q"},
        {"SES8", BRONZE, "8/8/5k2/1p3p2/p3pP2/P3P3/3P1K2/8 b - - 0 1", "pb5b4 Pa3b4 pa4a3 Pb4b5 pa3a2 Pb5b6 pa2a1q"},
        {"SES9", BRONZE, "1k6/1P6/1K6/6p1/5p1p/7P/6P1/8 b - - 0 1", "pg5g4 Ph3g4 ph4h3[pf4f3 Pg2f3 ph4h3] Pg2h3 pf4f3"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// The aim differs from row to row, so the line alone shows whether Black holds or wins. SEE1 holds
// by reaching h8 in front of a rook's pawn. SEE7 wins: both sides promote, but the queen on a1
// checks the king on e5, and when it steps aside she takes the queen behind it on h8. In SEE5 the
// mark a2a2 names the same square twice, so a pair need not describe a move.
PuzzleList DrawPuzzlesFactory::GetEndgamePuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"SEE1",  BRONZE, "5k2/8/6K1/7P/8/8/8/8 b - - 0 1", "kf8g8 Ph5h6 kg8h8"},
        {"SEE2",  BRONZE, "4k3/8/8/3K4/3P4/8/8/8 b - - 0 1", "ke8d7[ke8e7[ke8d8 Kd5d6] Kd5c6] Kd5e5 kd7e7"},
        {"SEE3",  BRONZE, "8/2k5/2P5/3K4/8/8/8/8 b - - 0 1", "kc7c8[kc7d8 Kd5d6] Kd5d6 kc8d8", "c6c8:red"},
        {"SEE4",  BRONZE, "8/8/8/3kp3/8/8/3K4/8 b - - 0 1", "kd5d4[pe5e4[kd5e4 Kd2e2] Kd2e1] Kd2e2 kd4e4"},
        {"SEE5",  BRONZE, "r7/3k4/8/8/8/8/8/6K1 b - - 0 1", "ra8a2", "a2a2:green a2h2"},
        {"SEE6",  BRONZE, "8/8/6k1/6p1/8/4K3/8/8 b - - 0 1", "kg6h5 Ke3f3 kh5h4"},
        {"SEE7",  BRONZE, "8/1k5P/8/4K3/8/p7/8/8 b - - 0 1", "pa3a2 Ph7h8Q pa2a1q Ke5e4 qa1h8"},
        {"SEE8",  BRONZE, "R7/8/8/8/4K3/2k5/p7/r7 b - - 0 1", "ra1e1 Ke4f4 pa2a1q"},
        {"SEE9",  BRONZE, "R7/6k1/8/8/8/8/p4K2/r7 b - - 0 1", "ra1h1 Ra8a2 rh1h2 Kf2e3 rh2a2"},
        {"SEE10", BRONZE, "6k1/8/8/8/ppp5/8/PPP3K1/8 b - - 0 1", "pb4b3[pc4c3[pa4a3 Pb2a3] Pb2c3] Pa2b3 pc4c3 Pb2c3 pa4a3"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// The moved piece takes away an enemy piece's squares. In SED8 the rook on c2 attacks the knight
// on a2 and covers c1 and c3, while the pawn on a5 covers b4. SED1 has the same position and move
// as SEE5, and SED2 starts from the position of SEE8 but plays on to win the rook on a1, so a
// correction to one of a pair concerns the other too.
PuzzleList DrawPuzzlesFactory::GetDominationPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"SED1",  BRONZE, "r7/3k4/8/8/8/8/8/6K1 b - - 0 1", "ra8a2", "a2h2"},
        {"SED2",  BRONZE, "R7/8/8/8/4K3/2k5/p7/r7 b - - 0 1", "ra1e1 Ke4f4 pa2a1q Ra8a1 re1a1"},
        {"SED3",  BRONZE, "N1k5/8/8/4p1p1/8/8/7K/8 b - - 0 1", "kc8b7", "a8b6:red a8c7:red"},
        {"SED4",  BRONZE, "6N1/8/r3k3/6pP/6P1/5P2/7K/8 b - - 0 1", "ke6f7"},
        {"SED5",  BRONZE, "8/6k1/b5p1/2p3P1/P6p/8/5K1P/7N b - - 0 1", "ba6b7 Kf2e3 bb7h1"},
        {"SED6",  BRONZE, "8/5kpN/7p/7P/8/5PK1/b5P1/8 b - - 0 1", "ba2b1 Nh7g5 ph6g5"},
        {"SED7",  BRONZE, "8/7B/6pp/6kn/8/8/5PK1/8 b - - 0 1", "nh5f6 Bh7g6 kg5g6"},
        {"SED8",  BRONZE, "2r5/4k3/5p2/p2K1P2/6P1/PP6/N7/8 b - - 0 1", "rc8c2"},
        {"SED9",  BRONZE, "1r6/7k/8/7p/2K5/7r/B2P2RP/8 b - - 0 1", "rb8b2 Ba2b1 rb2b1"},
        {"SED10", BRONZE, "8/4Bp2/4p1k1/5r1p/3K3P/6P1/7N/8 b - - 0 1", "rf5f2"},
        {"SED11", BRONZE, "6k1/6p1/7p/8/4P3/1p4P1/2r4P/4R1K1 b - - 0 1", "pb3b2 Re1b1 rc2c1 Rb1c1 pb2c1q"},
        {"SED12", BRONZE, "6k1/6p1/7p/8/1p2P3/6P1/2r4P/3R2K1 b - - 0 1", "pb4b3 Pe4e5 pb3b2 Rd1b1 rc2c1 Rb1c1 pb2c1q"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// These lines work because White has to move. In SEZ3, nd6c8 leaves the king on a8 without a
// square, so White must push the pawn to a7, and nc8b6 is then mate. The bracket at the end of
// SEZ7 allows a bishop as well as a queen, since both mate along the diagonal from h1 to a8.
PuzzleList DrawPuzzlesFactory::GetZugzwangPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"SEZ1",  BRONZE, "8/8/8/8/8/2k5/7r/K7 b - - 0 1", "kc3b3 Ka1b1 rh2h1"},
        {"SEZ2",  BRONZE, "8/8/5pp1/4r3/K6P/2k5/8/8 b - - 0 1", "re5h5 Ka4a3 rh5a5", "a4a3:red"},
        {"SEZ3",  BRONZE, "K7/2k5/P2n4/8/8/8/8/8 b - - 0 1", "nd6c8 Pa6a7 nc8b6"},
        {"SEZ4",  BRONZE, "8/8/8/8/8/2kp4/8/3K4 b - - 0 1", "pd3d2 Kd1e2 kc3c2 Ke2e3 pd2d1q"},
        {"SEZ5",  BRONZE, "8/7p/8/8/4KpP1/5Pk1/8/8 b - - 0 1", "ph7h6[ph7h5 Pg4h5] Ke4f5 kg3f3"},
        {"SEZ6",  SILVER, "8/p7/3k4/2pPp3/P1p1K3/2P5/8/8 b - - 0 1", "pa7a5[pa7a6 Pa4a5] Ke4e3 kd6d5"},
        {"SEZ7",  SILVER, "K7/P7/3k4/6p1/6P1/7P/8/8 b - - 0 1", "kd6c7 Ph3h4 pg5h4 Pg4g5 ph4h3 Pg5g6 ph3h2 Pg6g7 ph2h1q[ph2h1b]"},
        {"SEZ8",  SILVER, "K7/P1k5/8/8/5ppp/8/5PPP/8 b - - 0 1", "pg4g3 Pf2g3 ph4h3 Pg2h3 pf4f3 Ph3h4 pf3f2 Ph4h5 pf2f1q"},
        {"SEZ9",  GOLD,   "8/5k1K/4n2P/8/8/8/8/8 b - - 0 1", "ne6g5[ne6f8 Kh7h8] Kh7h8 kf7f8 Ph6h7 ng5f7"},
        {"SEZ10", GOLD,   "8/5p1p/8/1pK5/kP3P2/8/7P/8 b - - 0 1", "pf7f5 Ph2h3 ph7h6[ph7h5 Ph3h4] Kc5d6 ka4b4"},
        {"SEZ11", GOLD,   "1k6/4p3/1K3p2/5P2/8/8/8/8 b - - 0 1", "kb8c8 Kb6c5 kc8c7 Kc5d5 kc7d7"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

// The rows stop after the position, so the moves and marks take whatever PuzzleRow gives to
// members left out. Only the FEN carries the idea: in SEO1 the kings stand on e5 and e2 with Black
// to move, and ke5e4 would leave the single square e3 between them.
PuzzleList DrawPuzzlesFactory::GetOppositionPuzzles() {
    // clang-format off
    static constexpr PuzzleRow ROWS[] = {
        {"SEO1", BRONZE, "8/8/4p3/4k3/8/8/4K3/8 b - - 0 1"},
        {"SEO2", BRONZE, "8/7k/8/8/6K1/6P1/8/8 b - - 0 1"},
        {"SEO3", BRONZE, "8/8/2p5/1k6/8/8/2K5/8 b - - 0 1"},
        {"SEO4", BRONZE, "2k5/8/3KP3/8/8/8/8/8 b - - 0 1"},
        {"SEO5", BRONZE, "8/6k1/8/2p5/2P2K2/8/8/8 b - - 0 1"},
    };
    // clang-format on
    return PuzzlesOf(ROWS);
}

SubLevelList DrawsSubLevelFactory::GetSubLevels() {
    SubLevelList subLevels;
    // The order of these calls is the order of the returned list. The function name is passed
    // without parentheses, so GetSubLevel receives the function and not a finished list.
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
    // The key speaks of catching the pawn while the title is "Square", so a key cannot be worked
    // out from its title and both must be given.
    subLevels.push_back(GetSubLevel("Square", DrawPuzzlesFactory::GetSquarePuzzles, "LEVEL7_INSTRUCTIONS_CATCH_PAWN"));
    // This sub-level and the next pass no instruction key and rely on GetSubLevel accepting two
    // arguments.
    subLevels.push_back(GetSubLevel("Endgame", DrawPuzzlesFactory::GetEndgamePuzzles));
    subLevels.push_back(GetSubLevel("Domination", DrawPuzzlesFactory::GetDominationPuzzles));
    subLevels.push_back(
        GetSubLevel("Zugzwang", DrawPuzzlesFactory::GetZugzwangPuzzles, "LEVEL7_INSTRUCTIONS_ZUGZWANG"));
    return subLevels;
}

}  // namespace quillaby
