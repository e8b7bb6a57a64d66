#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "puzzles/Puzzle.h"
#include "puzzles/status/SubLevelStatus.h"

namespace quillaby {

/// One lesson: puzzles in play order, and a cursor on the one that is being played.
class SubLevel {
public:
    /// Its key in the level and in stored progress.
    std::string Name;
    SubLevelStatus Status{*this};
    /// Keys of texts, or empty.
    std::string Instructions;
    std::string CaptionKey;
    /// The neighbours in the level; null at its ends.
    SubLevel* Previous = nullptr;
    SubLevel* Next = nullptr;

    explicit SubLevel(std::string_view name) : Name(name) {}

    SubLevel& AddPuzzle(std::unique_ptr<Puzzle> puzzle);
    /// Adds to the puzzles that are there.
    SubLevel& SetPuzzles(PuzzleList puzzles);

    const PuzzleList& GetPuzzles() const { return puzzles_; }
    std::vector<Puzzle*> GetPuzzles(const PuzzleFilter& predicate) const;
    Puzzle& GetPuzzle(int index) const { return *puzzles_.at(index); }

    double GetSuccessRate() const { return Status.GetSuccessRateWeighted(); }

    /// Null until the cursor has moved onto a puzzle.
    Puzzle* GetCurrentPuzzle() const {
        return Holds(currentPuzzlePointer_) ? &GetPuzzle(currentPuzzlePointer_) : nullptr;
    }
    bool IsNextPuzzle() const { return Holds(currentPuzzlePointer_ + 1); }
    /// Makes `GetNextPuzzle` give the puzzle at that index.
    void SetNextPuzzle(int puzzleIndx) { currentPuzzlePointer_ = puzzleIndx - 1; }

    /// These three move the cursor to the puzzle that they give. Where there is none, the cursor stays.
    Puzzle* GetNextPuzzle() { return MoveTo(currentPuzzlePointer_ + 1); }
    Puzzle* GetPreviousPuzzle() { return MoveTo(currentPuzzlePointer_ - 1); }
    /// From the current puzzle on: the first that was never solved, else the first that could be solved better.
    Puzzle* GetNextUnsolved();

private:
    bool Holds(int index) const { return index >= 0 && index < static_cast<int>(puzzles_.size()); }
    Puzzle* MoveTo(int index);
    Puzzle* MoveToFirst(const PuzzleFilter& wanted);

    PuzzleList puzzles_;
    int currentPuzzlePointer_ = -1;
};

/// Sub-levels in menu order.
using SubLevelList = std::vector<std::unique_ptr<SubLevel>>;

}  // namespace quillaby
