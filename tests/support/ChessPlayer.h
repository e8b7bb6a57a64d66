#pragma once

#include <string>
#include <string_view>

#include "board/BoardManager.h"
#include "board/play/Player.h"
#include "chess/Square.h"
#include "puzzles/Puzzle.h"
#include "puzzles/levels/Level.h"
#include "puzzles/levels/SubLevel.h"
#include "runtime/base/Geometry.h"
#include "support/Player.h"

namespace quillaby {

/// A player who knows the board: it reads the drawn pieces, and moves them by pointer alone.
class ChessPlayer : public Player {
public:
    enum class Hand { Drags, Taps };

    /// How `Play` moves a piece.
    Hand hand = Hand::Drags;

    /// Starts the game on the board with a puzzle of the catalogue, as its tile would.
    void LaunchPuzzle(std::string_view id);

    BoardManager& Board() { return The<BoardManager>(); }
    Puzzle& CurrentPuzzle() { return Board().puzzlePlayer->GetPuzzle(); }
    /// The pieces that are seen on the squares, as the first field of a FEN.
    std::string DrawnBoard();
    /// The same of the rules' position.
    std::string RulesBoard();

    /// Whether the board is on the screen and waits for a move.
    bool IsAtRest();
    /// Also returns when the board has been left.
    void WaitForRest();

    Vec2 CenterOf(std::string_view square);
    void TapSquare(std::string_view square) { TapAt(CenterOf(square)); }
    using Player::Drag;
    void Drag(const char* from, const char* to) { Drag(CenterOf(from), CenterOf(to)); }

    /// Waits for its turn, and makes a move such as "Pe2e4" or "Pe7e8Q". It does not wait for what follows.
    void Play(std::string_view move);
    /// Plays the puzzle on the board to its end, and waits for the next one or for the board to be left.
    void SolvePuzzle();

private:
    void Carry(ChessEngine::Square from, ChessEngine::Square to);
    void PlayMainLine();
    void SetUpBoard(std::string_view targetFen);
};

}  // namespace quillaby
