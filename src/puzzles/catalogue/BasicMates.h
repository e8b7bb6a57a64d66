#pragma once

#include "puzzles/catalogue/PuzzleFactoryUtils.h"

/// Level 3, "Basic Checks And Mates": giving check, answering it, and mate with each piece. The child plays White.
namespace quillaby {

namespace BasicMatesPuzzleFactory {
PuzzleList GetChecksPuzzles();
PuzzleList GetChecksWithCapture();
PuzzleList GetCheckDefencePuzzles();
PuzzleList GetRookMates();
PuzzleList GetBishopPuzzles();
PuzzleList GetQueenPuzzles();
PuzzleList GetKnightPuzzles();
PuzzleList GetPawnPuzzles();
}  // namespace BasicMatesPuzzleFactory

namespace BasicMatesSubLevelFactory {
std::unique_ptr<SubLevel> GetChecks();
std::unique_ptr<SubLevel> GetChecksWithCapture();
std::unique_ptr<SubLevel> GetCheckDefense();
std::unique_ptr<SubLevel> GetRookMates();
std::unique_ptr<SubLevel> GetBishopMates();
std::unique_ptr<SubLevel> GetQueenMates();
std::unique_ptr<SubLevel> GetKnightMates();
std::unique_ptr<SubLevel> GetPawnMates();
}  // namespace BasicMatesSubLevelFactory

}  // namespace quillaby
