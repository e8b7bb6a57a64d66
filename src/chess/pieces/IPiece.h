#pragma once

#include <string>
#include <vector>

#include "chess/Color.h"
#include "chess/Square.h"
#include "chess/pieces/AbstractPiece.h"

namespace ChessEngine {

/// A piece as the engine's callers see it: a FEN letter on a square. It is a small value, a snapshot that does not
/// follow later moves; ask the board again after one.
struct IPiece {
    /// The letter of the placeholder on an empty square.
    static constexpr char NONE = '.';

    char letter = NONE;
    Color color = Color::None;
    Square square;

    constexpr IPiece() = default;
    constexpr explicit IPiece(char fenLetter, Square place = {})
        : letter(fenLetter), color(ColorOf(fenLetter)), square(place) {}

    constexpr const AbstractPiece& Kind() const {
        switch (color == Color::White ? letter - 'A' + 'a' : letter) {
            case 'k': return King;
            case 'q': return Queen;
            case 'r': return Rook;
            case 'b': return Bishop;
            case 'n': return Knight;
            case 'p': return Pawn;
            default: return PieceNone;
        }
    }

    bool Is(const AbstractPiece& kind) const { return &Kind() == &kind; }
    constexpr bool IsNone() const { return letter == NONE; }
    constexpr bool isVilain(Color other) const { return color != Color::None && other == Opposite(color); }
    std::string ToString() const { return {letter}; }

    /// The legal targets; none when it is not this piece's turn. A king that may castle lists the square it passes
    /// twice, as a step and as half of the castling.
    std::vector<Square> getValidMoves(const Board& board) const;

    bool CanAttackSquare(Square target, const Board& board) const;
    bool CanAttackSquare(Square target, const Placement& placement) const;

    /// The pieces of the side not to move that attack this piece's square, in scanning order.
    std::vector<IPiece> GetKingAttackers(const Board& board, bool breakOnFirstMatch) const;
    bool IsUnderCheck(const Board& board) const;

    /// Whether the king of the side to move is attacked once the piece on `original` has gone to `current`, taking
    /// with it a pawn that it takes en passant.
    static bool willBeCheckIfIMove(const Board& board, Square original, Square current);

    /// Plays a legal move bare, without en passant, castling or promotion, and passes the turn.
    bool MakeMove(Square from, Square to, Board& board);

private:
    static constexpr Color ColorOf(char fenLetter) {
        if (fenLetter == NONE) return Color::None;
        return fenLetter >= 'a' ? Color::Black : Color::White;
    }

    void Walk(const Board& board, const Pattern& pattern, Direction direction, std::vector<Square>& targets) const;
};

}  // namespace ChessEngine
