#pragma once

#include "puzzles/catalogue/PuzzleFactoryUtils.h"

/// Level 2, "Game Basics": what the pieces are worth, on the balance and then in choosing a capture. The child plays
/// Black.
namespace quillaby {

namespace GameBasicsPuzzleFactory {
PuzzleList GetScalesPuzzles();
PuzzleList GetRookCapturesPuzzles();
PuzzleList GetBishopCapturePuzzles();
PuzzleList GetQueenCapturePuzzles();
PuzzleList GetKingCapturePuzzles();
PuzzleList GetKnightCapturePuzzles();
PuzzleList GetPawnCaptures();
PuzzleList GetMiscCaptures();
}  // namespace GameBasicsPuzzleFactory

namespace GameBasicsSubLevelFactory {
std::unique_ptr<SubLevel> GetScales();
std::unique_ptr<SubLevel> GetRookCaptures();
std::unique_ptr<SubLevel> GetBishopCaptures();
std::unique_ptr<SubLevel> GetQueenCaptures();
std::unique_ptr<SubLevel> GetKingCaptures();
std::unique_ptr<SubLevel> GetKnightCaptures();
std::unique_ptr<SubLevel> GetPawnCaptures();
std::unique_ptr<SubLevel> GetCapturesSummary();
}  // namespace GameBasicsSubLevelFactory

}  // namespace quillaby
