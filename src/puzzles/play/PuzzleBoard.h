#pragma once

#include <string>
#include <string_view>

#include "puzzles/status/CoinType.h"
#include "runtime/base/Color.h"
#include "runtime/base/Event.h"

namespace quillaby {

/// What a puzzle needs of the board on which it is shown. Squares are named ("e2") or counted from 0 at a1.
class PuzzleBoard {
public:
    virtual ~PuzzleBoard() = default;

    /// Starts a game in solving mode from that position.
    virtual void NewPuzzleGame(std::string_view fen) = 0;

    /// Plays a move string and, once it is registered with the rules, calls `done` if there is one.
    /// With `reply` the board goes on to judge the move as the child's.
    virtual void MakeMove(std::string_view move, bool reply, Action done) = 0;

    /// The position as the rules know it.
    virtual std::string GenerateFen() const = 0;

    /// The FEN letter of the piece that is drawn on a square, or '.'. While the child sets a board up, pieces move
    /// without the rules hearing of it.
    virtual char DrawnPiece(int x, int y) const = 0;

    /// Draws an arrow, or takes it away when the same one is there.
    virtual void ShowArrow(std::string_view from, std::string_view to, Color color) = 0;
    /// Takes every arrow away, whoever drew it.
    virtual void ClearArrows() = 0;

    /// Puts the hint marker on the piece standing there, or takes it off. An empty square gets none.
    virtual void TogglePointer(std::string_view square) = 0;
    virtual void Flash(int x, int y) = 0;

    /// The coin multiplier of the level that is being played.
    virtual float CurrentMultiplier() const = 0;
    virtual void ShowPuzzleWorthIndicator(CoinType coinType, double amount) = 0;
};

}  // namespace quillaby
