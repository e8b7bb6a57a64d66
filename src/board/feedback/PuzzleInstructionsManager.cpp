/*
 * Looks up the key of the explanation, from the puzzle outwards to its level.
 */
#include "board/feedback/PuzzleInstructionsManager.h"

#include "app/Game.h"
#include "puzzles/Puzzle.h"
#include "puzzles/levels/Level.h"
#include "puzzles/levels/SubLevel.h"

namespace quillaby {

std::string PuzzleInstructionsManager::GetKey() const {
    Level* level = Game::Instance().CurrentLevel;
    const SubLevel* subLevel = level ? level->GetCurrentSublevel() : nullptr;
    const Puzzle* puzzle = subLevel ? subLevel->GetCurrentPuzzle() : nullptr;
    // A missing level, sub-level or puzzle ends up as null here, so the lines below may use all
    // three.
    if (!puzzle) return {};
    if (!puzzle->Instructions.empty()) return puzzle->Instructions;
    return subLevel->Instructions.empty() ? level->Instructions : subLevel->Instructions;
}

}  // namespace quillaby
