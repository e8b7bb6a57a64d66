/*
 * Defines each kind of piece as a table of directions, patterns, reach and attack tests. Moves and
 * attacks are kept apart, so castling and straight pawn steps never count as attacks. IPiece::Is
 * compares addresses, so each kind must stay a single object.
 */
#include "chess/pieces/AbstractPiece.h"

namespace ChessEngine {
namespace {

// The pieces hold spans, which only point at their arrays, so these need names and static
// lifetime; a span of a temporary would dangle.
constexpr auto ALL_DIRECTIONS = Direction::all();
constexpr Direction ROOK_DIRECTIONS[] = {North, East, South, West};
constexpr Direction BISHOP_DIRECTIONS[] = {NorthEast, NorthWest, SouthWest, SouthEast};
// Four diagonals times two leap patterns give the knight's eight moves.
constexpr Direction KNIGHT_DIRECTIONS[] = {NorthEast, NorthWest, SouthEast, SouthWest};

constexpr const Pattern* PLAIN_PATTERNS[] = {&PlainPattern};
constexpr const Pattern* KING_PATTERNS[] = {&PlainPattern, &CastlePattern};
constexpr const Pattern* KNIGHT_PATTERNS[] = {&Knight1Pattern, &Knight2Pattern};
constexpr const Pattern* PAWN_PATTERNS[] = {&PawnMovePattern, &PawnCapturePattern, &PawnFirstMovePattern};

constexpr AttackValidator ROYAL_ATTACKS[] = {DiagonalValidator, VerticalValidator, HorizontalValidator};
constexpr AttackValidator ROOK_ATTACKS[] = {VerticalValidator, HorizontalValidator};
constexpr AttackValidator BISHOP_ATTACKS[] = {DiagonalValidator};
constexpr AttackValidator KNIGHT_ATTACKS[] = {KnightValidator};
constexpr AttackValidator PAWN_ATTACKS[] = {PawnAttackValidator};

}  // namespace

const AbstractPiece King{ALL_DIRECTIONS, KING_PATTERNS, 1, ROYAL_ATTACKS};
// A reach of 8 is no real limit: a line has at most 7 steps before the edge.
const AbstractPiece Queen{ALL_DIRECTIONS, PLAIN_PATTERNS, 8, ROYAL_ATTACKS};
const AbstractPiece Rook{ROOK_DIRECTIONS, PLAIN_PATTERNS, 8, ROOK_ATTACKS};
const AbstractPiece Bishop{BISHOP_DIRECTIONS, PLAIN_PATTERNS, 8, BISHOP_ATTACKS};
const AbstractPiece Knight{KNIGHT_DIRECTIONS, KNIGHT_PATTERNS, 1, KNIGHT_ATTACKS};
const AbstractPiece Pawn{ALL_DIRECTIONS, PAWN_PATTERNS, 1, PAWN_ATTACKS};
const AbstractPiece PieceNone{{}, PLAIN_PATTERNS, 8, {}};

}  // namespace ChessEngine
