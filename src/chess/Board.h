#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chess/Fen.h"
#include "chess/moves/MoveString.h"
#include "chess/moves/PostMoveAdjustments.h"

namespace ChessEngine {

/// One position and the rules that change it. It need not be a legal one: the first lessons have no kings.
/// Lists of pieces and moves come in scanning order: a1, a2 ... a8, b1 ... h8.
class Board {
public:
    static constexpr int rows = 8;
    static constexpr int cols = 8;
    static constexpr std::string_view START_FEN = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

    /// Throws `std::invalid_argument` when the text cannot be read.
    explicit Board(std::string_view fen) : position_(Fen::Read(fen)) {}

    std::string GetFen() const { return position_.Write(); }

    /// The same position without the last move's side effects. It allocates nothing.
    Board Clone() const { return Board(position_); }

    /// Plays a `MoveString` and passes the turn. A refused move changes nothing and is reported on the console only.
    Board& move(std::string_view full);

    /// The side effect of the last move that was played, if it had one.
    const std::optional<ChessEngine::PostMoveAdjustments>& PostMoveAdjustments() const { return adjustments_; }

    /// Passes the turn without a move.
    void flipColor() { getFlags().flipSideToMove(); }

    Flags& getFlags() { return position_.flags; }
    const Flags& getFlags() const { return position_.flags; }
    bool IsMyTurn(Color color) const { return color == getFlags().SideToMove; }
    Color VilainColor() const { return IsMyTurn(Color::White) ? Color::Black : Color::White; }

    const Placement& GetSquares() const { return position_.placement; }
    static std::optional<Square> getSquare(int x, int y) { return Squares::get(x, y); }

    /// The piece or placeholder on a square. These four throw `std::out_of_range` for a square off the board.
    IPiece getPiece(int x, int y) const { return getPiece(Square(x, y)); }
    IPiece getPiece(Square square) const;
    void setPiece(int x, int y, IPiece piece);
    /// A rook taken off a corner forfeits that corner's castling letter.
    void removePiece(int x, int y);

    std::optional<IPiece> getPiece(std::string_view name, Color color) const;
    /// The king of the side to move.
    std::optional<IPiece> getHeroKing() const;
    /// The contents of all 64 squares, placeholders included.
    std::vector<IPiece> getPieces() const { return PiecesOn(SquareSet::All()); }
    std::vector<IPiece> getPieces(Color color) const { return PiecesOn(GetSquares().SquaresOf(color)); }
    /// The pieces of the side not to move.
    std::vector<IPiece> getVilainPieces() const { return getPieces(VilainColor()); }

    /// Every piece's `getValidMoves` as move strings, never with a promotion letter.
    std::vector<std::string> getAllValidMoves(Color color) const;
    bool IsValidMove(const IPiece& piece, Square to) const;

    /// Whether the move changes the material on its target square: a pawn reaching the last rank counts, and
    /// en passant does not.
    bool IsCapture(std::string_view full) const;

    /// Whether the side to move has a king and that king is attacked.
    bool IsCheck() const;
    bool IsCheckMate() const { return IsCheck() && getAllValidMoves(getFlags().SideToMove).empty(); }
    bool IsCheckMate(const std::vector<std::string>& validMoves) const { return validMoves.empty() && IsCheck(); }

    /// The castling letter that belongs to a corner.
    static std::optional<char> getCastleSide(Square from);

    /// A diagram for debugging.
    std::string ToString() const;
    /// Writes the diagram to the console, Black in red, and then the legal moves.
    void print() const;

private:
    explicit Board(const Fen& position) : position_(position) {}

    static bool HasMoveLength(std::string_view full);
    std::vector<IPiece> PiecesOn(SquareSet squares) const;

    void Relocate(IPiece piece, Square to);
    void DoPostMoveAdjustments(IPiece piece, Square to, std::optional<Square> victim, std::optional<IPiece> promotion);
    void MoveCastlingRook(Square kingTarget);
    void HandleKingMoveCasleFlag(Color color);
    void HandleRookMoveOrCapture(Square square);

    Fen position_;
    std::optional<ChessEngine::PostMoveAdjustments> adjustments_;
};

}  // namespace ChessEngine
