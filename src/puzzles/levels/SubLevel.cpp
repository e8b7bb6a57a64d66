/*
 * Fills a lesson with puzzles and moves its cursor over them. The searches move the cursor through
 * `MoveTo`, which changes it only for an index that holds a puzzle, so a failed search leaves it
 * where it was.
 */
#include "puzzles/levels/SubLevel.h"

#include <algorithm>

namespace quillaby {

SubLevel& SubLevel::AddPuzzle(std::unique_ptr<Puzzle> puzzle) {
    // This comes before the move below, which leaves `puzzle` null.
    Status.Add(puzzle->Status);
    puzzles_.push_back(std::move(puzzle));
    return *this;
}

SubLevel& SubLevel::SetPuzzles(PuzzleList puzzles) {
    for (auto& puzzle : puzzles) AddPuzzle(std::move(puzzle));
    return *this;
}

std::vector<Puzzle*> SubLevel::GetPuzzles(const PuzzleFilter& predicate) const {
    std::vector<Puzzle*> matching;
    for (const auto& puzzle : puzzles_) {
        if (predicate(*puzzle)) matching.push_back(puzzle.get());
    }
    return matching;
}

Puzzle* SubLevel::GetNextUnsolved() {
    if (Puzzle* unsolved = MoveToFirst([](const Puzzle& puzzle) { return !puzzle.Status.IsCompleted(); }))
        return unsolved;
    // The failed search above left the cursor alone, so this one starts at the same puzzle.
    return MoveToFirst([](const Puzzle& puzzle) { return puzzle.Status.bestRate < PuzzleStatus::MAX_RATE; });
}

Puzzle* SubLevel::MoveTo(int index) {
    if (!Holds(index)) return nullptr;
    currentPuzzlePointer_ = index;
    return GetCurrentPuzzle();
}

Puzzle* SubLevel::MoveToFirst(const PuzzleFilter& wanted) {
    // The cursor can be -1, hence the lower bound of 0. With the cursor on 2, an unsolved puzzle
    // at 1 is passed over.
    for (int index = std::max(currentPuzzlePointer_, 0); Holds(index); ++index) {
        if (wanted(GetPuzzle(index))) return MoveTo(index);
    }
    return nullptr;
}

}  // namespace quillaby
