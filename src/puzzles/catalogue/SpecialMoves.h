#pragma once

#include "puzzles/catalogue/PuzzleFactoryUtils.h"

/// Level 4, "Special Moves": castling, promotion, helping and stopping pawns, en passant. The child plays Black.
namespace quillaby {

namespace SpecialMovesPuzzleFactory {
PuzzleList GetCastlePuzzles();
PuzzleList GetPromotionPuzzles();
PuzzleList GetPassedPawn();
PuzzleList GetProtectingPawn();
PuzzleList GetBlockDangerousPawnRook();
PuzzleList GetBlockDangerousPawnBishop();
PuzzleList GetBlockDangerousPawnKnight();
PuzzleList GetEnPassant();
}  // namespace SpecialMovesPuzzleFactory

namespace SpecialMovesSubLevelFactory {
std::unique_ptr<SubLevel> GetCastle();
std::unique_ptr<SubLevel> GetPromotion();
std::unique_ptr<SubLevel> GetPassedPawn();
std::unique_ptr<SubLevel> GetProtectingPawn();
std::unique_ptr<SubLevel> GetBlockDangerousPawnWithRook();
std::unique_ptr<SubLevel> GetBlockDangerousPawnWithBishop();
std::unique_ptr<SubLevel> GetBlockDangerousPawnWithKnight();
std::unique_ptr<SubLevel> GetEnPassant();
}  // namespace SpecialMovesSubLevelFactory

}  // namespace quillaby
