#pragma once

#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "chess/Board.h"
#include "puzzles/Puzzle.h"

namespace quillaby {

/// A board without a screen: it plays by the rules, drives a puzzle's player as the board scene does, and notes what
/// it was asked to show.
class PuzzleTable : public PuzzleBoard {
public:
    using Notes = std::vector<std::string>;

    ChessEngine::Board board{ChessEngine::Board::START_FEN};
    double worth = 0;
    int callbacks = 0;
    /// With this set, a reply stays on its way until the test calls `arrival`.
    bool repliesGlide = false;
    Action arrival;

    void Show(Puzzle& puzzle) {
        player_ = puzzle.Reset().GetPlayer();
        player_->ShowNext(*this, puzzle);
    }

    /// Makes the child's move and whatever the verdict brings. The empty move judges the pieces as they stand.
    MoveResult Play(std::string_view move) {
        if (!move.empty()) board.move(move);
        const MoveResult result = player_->CheckMove(*this, board, move);
        if (result == MoveResult::Wrong) player_->TakeBack(*this);
        if (result == MoveResult::Correct || result == MoveResult::WrongContinued) {
            player_->Reply(*this, board, result == MoveResult::Correct, [this] { ++callbacks; });
        }
        return result;
    }

    /// The arrows, pointers and flashes since the last call.
    Notes TakeShown() { return std::exchange(shown_, {}); }

    void NewPuzzleGame(std::string_view fen) override { board = ChessEngine::Board(fen); }
    void MakeMove(std::string_view move, bool, Action done) override {
        board.move(move);
        arrival = std::move(done);
        if (!repliesGlide) arrival();
    }
    std::string GenerateFen() const override { return board.GetFen(); }
    char DrawnPiece(int x, int y) const override { return board.getPiece(x, y).letter; }
    void ShowArrow(std::string_view from, std::string_view to, Color color) override {
        shown_.push_back(fmt::format("{} {}{}", color == ArrowDef::GREEN ? "arrow" : "warning", from, to));
    }
    void ClearArrows() override { shown_.emplace_back("no arrows"); }
    void TogglePointer(std::string_view square) override { shown_.push_back(fmt::format("pointer {}", square)); }
    void Flash(int x, int y) override { shown_.push_back("flash " + ChessEngine::Square(x, y).name()); }
    float CurrentMultiplier() const override { return 50; }
    void ShowPuzzleWorthIndicator(CoinType, double amount) override { worth = amount; }

private:
    Ref<PuzzlePlayer> player_;
    Notes shown_;
};

}  // namespace quillaby
