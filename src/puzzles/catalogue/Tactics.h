#pragma once

#include "puzzles/catalogue/PuzzleFactoryUtils.h"

/// Level 5, "Tactics": forks, pins, x-rays, discovered and double checks, the mill. The child plays White.
namespace quillaby {

namespace TacticsPuzzlesFactory {
PuzzleList GetFork1Puzzles();
PuzzleList GetFork2Puzzles();
PuzzleList GetPin1Puzzles();
PuzzleList GetPin2Puzzles();
PuzzleList GetXRayPuzzles();
PuzzleList GetDiscoveredCheckPuzzles();
PuzzleList GetDoubleCheckPuzzles();
PuzzleList GetMillPuzzles();
/// A mixed review, which no sub-level takes.
PuzzleList GetSummaryTactics();
}  // namespace TacticsPuzzlesFactory

namespace TacticsSubLevelFactory {
using PuzzleFactoryUtils::GetSubLevel;
SubLevelList GetSubLevels();
}  // namespace TacticsSubLevelFactory

}  // namespace quillaby
