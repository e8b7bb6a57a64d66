#pragma once

#include "puzzles/catalogue/PuzzleFactoryUtils.h"

/// Level 7, "Draws": five lessons on draws, played as White, and four on endgames, played as Black.
namespace quillaby {

namespace DrawPuzzlesFactory {
PuzzleList GetPositionalDrawPuzzles();
PuzzleList GetPerpetualPuzzles();
PuzzleList GetBlunderStalematePuzzles();
PuzzleList GetForceStalematePuzzles();
PuzzleList GetDodgeStalematePuzzles();
PuzzleList GetSquarePuzzles();
PuzzleList GetEndgamePuzzles();
PuzzleList GetDominationPuzzles();
PuzzleList GetZugzwangPuzzles();
/// Positions without solutions, which no sub-level takes.
PuzzleList GetOppositionPuzzles();
}  // namespace DrawPuzzlesFactory

namespace DrawsSubLevelFactory {
using PuzzleFactoryUtils::GetSubLevel;
SubLevelList GetSubLevels();
}  // namespace DrawsSubLevelFactory

}  // namespace quillaby
