/*
 * Plays moves on a position and keeps its flags in step with the pieces. A move is checked
 * completely before anything changes; then the piece is relocated, the side effects are applied
 * and the turn passes. Moves take pieces off through removePiece, which is how castling letters
 * disappear with a rook that leaves its corner or is captured there. The last side effect is kept
 * in adjustments_ until the next move that is played.
 */
#include "chess/Board.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "chess/moves/EnPassant.h"
#include "chess/pieces/PieceFactory.h"

namespace ChessEngine {
namespace {

// Placement indexes its arrays without a check, so a bad square has to be stopped here.
Square RequireOnBoard(Square square) {
    if (square.IsOnBoard()) return square;
    throw std::out_of_range("No square at file " + std::to_string(square.x) + ", rank " + std::to_string(square.y));
}

}  // namespace

Board& Board::move(std::string_view full) {
    if (!HasMoveLength(full)) return *this;
    const Square from = MoveString::From(full);
    const Square to = MoveString::To(full);
    // The order matters, because getPiece throws for a square off the board. The letter's case
    // carries the colour, so "R" does not match a black rook.
    if (!from.IsOnBoard() || getPiece(from).letter != full[0]) {
        std::cout << "Wrong piece\n";
        return *this;
    }
    const IPiece piece = getPiece(from);
    if (!IsValidMove(piece, to)) {
        std::cout << "Illegal move!\n";
        return *this;
    }
    std::optional<IPiece> promotion;
    // Only a string with exactly one extra character, such as "Pe7e8Q", carries a promotion. An
    // unknown letter refuses the move while the position is still unchanged.
    if (full.size() == MoveString::LENGTH + 1) {
        promotion = PieceFactory::GetRealPiece(full.substr(MoveString::LENGTH));
        if (!promotion) return *this;
    }

    // Must be asked while the board stands as it did before the move: the next steps shift the
    // pawn and overwrite the en passant square.
    const auto victim = EnPassant::Victim(*this, from, to);
    Relocate(piece, to);
    DoPostMoveAdjustments(piece, to, victim, promotion);
    flipColor();
    return *this;
}

bool Board::HasMoveLength(std::string_view full) {
    if (full.size() >= MoveString::LENGTH) return true;
    std::cout << "Wrong input,should be length 5\n";
    return false;
}

// The target is cleared through removePiece rather than just overwritten, so that a captured rook
// forfeits its letter. When a rook on a1 takes one on a8, the first call erases "q" and the last
// erases "Q". `piece` is a copy, so its square still names the start.
void Board::Relocate(IPiece piece, Square to) {
    removePiece(to.x, to.y);
    setPiece(to.x, to.y, piece);
    removePiece(piece.square.x, piece.square.y);
}

void Board::DoPostMoveAdjustments(IPiece piece, Square to, std::optional<Square> victim,
                                  std::optional<IPiece> promotion) {
    const Square from = piece.square;
    // Replaced on each played move, so the right to capture en passant lasts for one reply only.
    getFlags().EnPassant = EnPassant::Skipped(piece, to);
    adjustments_.reset();

    if (piece.Is(King)) {
        HandleKingMoveCasleFlag(piece.color);
        // The move has passed IsValidMove, so a king's step of two files can only be castling.
        if (std::abs(to.x - from.x) == 2) MoveCastlingRook(to);
    }
    if (!piece.Is(Pawn)) return;
    if (victim) {
        removePiece(victim->x, victim->y);
        adjustments_ = ChessEngine::PostMoveAdjustments{.SquareToClear = victim};
    }
    if (promotion) {
        // The pawn already stands on the target and is overwritten. For a queen on e8 the
        // adjustment reads "e8Q".
        setPiece(to.x, to.y, *promotion);
        adjustments_ = ChessEngine::PostMoveAdjustments{.Promotion = to.name() + promotion->letter};
    }
}

// A king arriving on file 2 brings the rook from file 0 to 3; otherwise it goes from 7 to 5. For a
// white king on g1 the rook's move is "Rh1f1", built from the copy that still holds its old
// square.
void Board::MoveCastlingRook(Square kingTarget) {
    const bool queenSide = kingTarget.x == 2;
    const IPiece rook = getPiece(queenSide ? 0 : 7, kingTarget.y);
    const Square to(queenSide ? 3 : 5, kingTarget.y);
    Relocate(rook, to);
    adjustments_ = ChessEngine::PostMoveAdjustments{.MoveAnotherPiece = MoveString::Of(rook.letter, rook.square, to)};
}

// Any king move costs both letters of its colour; erasing one that is already gone does nothing.
void Board::HandleKingMoveCasleFlag(Color color) {
    const int homeRank = color == Color::White ? 0 : 7;
    HandleRookMoveOrCapture({0, homeRank});
    HandleRookMoveOrCapture({7, homeRank});
}

void Board::HandleRookMoveOrCapture(Square square) {
    if (const auto letter = getCastleSide(square)) std::erase(getFlags().Castle, *letter);
}

std::optional<char> Board::getCastleSide(Square from) {
    if (from == Square("h1")) return 'K';
    if (from == Square("a1")) return 'Q';
    if (from == Square("h8")) return 'k';
    if (from == Square("a8")) return 'q';
    return std::nullopt;
}

IPiece Board::getPiece(Square square) const {
    return GetSquares().At(RequireOnBoard(square));
}

// Only the letter is used; the square stored in `piece` is ignored. Castling letters stay as they
// are, so call removePiece first when a rook may stand here.
void Board::setPiece(int x, int y, IPiece piece) {
    position_.placement.Put(RequireOnBoard({x, y}), piece.letter);
}

// The rook has to be recognised before its square is cleared. The lookup also throws for a square
// off the board, which Clear would not check.
void Board::removePiece(int x, int y) {
    if (getPiece(x, y).Is(Rook)) HandleRookMoveOrCapture({x, y});
    position_.placement.Clear({x, y});
}

std::optional<IPiece> Board::getPiece(std::string_view name, Color color) const {
    for (const IPiece& piece : getPieces(color)) {
        if (piece.ToString() == name) return piece;
    }
    return std::nullopt;
}

// Without a king the result is empty, and IsCheck and IsCheckMate are then false.
std::optional<IPiece> Board::getHeroKing() const {
    const auto square = GetSquares().FindKing(getFlags().SideToMove);
    if (!square) return std::nullopt;
    return getPiece(*square);
}

std::vector<IPiece> Board::PiecesOn(SquareSet squares) const {
    std::vector<IPiece> pieces;
    for (const Square square : squares) pieces.push_back(getPiece(square));
    return pieces;
}

std::vector<std::string> Board::getAllValidMoves(Color color) const {
    constexpr int USUAL_MOVE_COUNT = 48;
    std::vector<std::string> moves;
    moves.reserve(USUAL_MOVE_COUNT);
    for (const Square from : GetSquares().SquaresOf(color)) {
        const IPiece piece = getPiece(from);
        for (const Square to : piece.getValidMoves(*this)) moves.push_back(MoveString::Of(piece.letter, from, to));
    }
    return moves;
}

bool Board::IsValidMove(const IPiece& piece, Square to) const {
    const auto targets = piece.getValidMoves(*this);
    return std::find(targets.begin(), targets.end(), to) != targets.end();
}

bool Board::IsCapture(std::string_view full) const {
    if (!HasMoveLength(full)) return false;
    const Square to = MoveString::To(full);
    return to.IsOnBoard() && (GetSquares().IsOccupied(to) || MoveString::ReachesLastRank(full));
}

bool Board::IsCheck() const {
    const auto king = getHeroKing();
    return king && king->IsUnderCheck(*this);
}

std::string Board::ToString() const {
    const std::string edge = "  +----------------+\n";
    std::string diagram = edge;
    // Counts down so that rank 8 is printed at the top.
    for (int y = rows - 1; y >= 0; --y) {
        diagram += std::to_string(y + 1) + " |";
        for (int x = 0; x < cols; ++x) diagram += {getPiece(x, y).letter, ' '};
        diagram += "|\n";
    }
    return diagram + edge + "   a b c d e f g h \n";
}

void Board::print() const {
    constexpr std::string_view RED = "\033[31m";
    constexpr std::string_view USUAL_COLOR = "\033[39m";
    for (const char character : ToString()) {
        // Lower case marks Black; the usual colour is restored after each letter, so that nothing
        // later stays red.
        if (character >= 'a' && character <= 'z') {
            std::cout << RED << character << USUAL_COLOR;
        } else {
            std::cout << character;
        }
    }
    for (const auto& legalMove : getAllValidMoves(getFlags().SideToMove)) std::cout << legalMove << ", ";
}

}  // namespace ChessEngine
