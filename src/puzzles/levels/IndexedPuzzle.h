#pragma once

namespace quillaby {

class Puzzle;

/// A puzzle with its place in its sub-level, for lists that are sorted in another order.
struct IndexedPuzzle {
    int Index = 0;
    quillaby::Puzzle* Puzzle = nullptr;
};

}  // namespace quillaby
