#pragma once

#include "puzzles/catalogue/PuzzleFactoryUtils.h"

/// Level 8, "Strategy And Endgames": ideas that take more than a pattern to see. The child plays Black.
namespace quillaby {

namespace StrategyAndEndingPuzzlesFactory {

PuzzleList GetHangingPieces();
PuzzleList GetUnderpromotion();
PuzzleList GetShortDiagonal();
PuzzleList GetIntermediateMove();
PuzzleList GetOverloadPuzzles();
PuzzleList GetDistraction();
PuzzleList GetTraps();
PuzzleList GetQuietMoves();
PuzzleList GetBlock();

using PuzzleFactoryUtils::GetSubLevel;
SubLevelList GetSubLevels();

}  // namespace StrategyAndEndingPuzzlesFactory

}  // namespace quillaby
