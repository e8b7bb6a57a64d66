#pragma once

#include "puzzles/catalogue/PuzzleFactoryUtils.h"

/// Level 1, "Piece Moves": how each piece moves and captures, then where it starts. The child plays White, mostly
/// without kings.
namespace quillaby {

namespace RookMovesFactory {
PuzzleList GetPuzzles();
}  // namespace RookMovesFactory

namespace BishopMovesFactory {
PuzzleList GetPuzzles();
}  // namespace BishopMovesFactory

namespace QueenMovesFactory {
PuzzleList GetPuzzles();
}  // namespace QueenMovesFactory

namespace KingMovesFactory {
PuzzleList GetPuzzles();
}  // namespace KingMovesFactory

namespace KnightMovesFactory {
PuzzleList GetPuzzles();
}  // namespace KnightMovesFactory

namespace PawnMovePuzzleFactory {
PuzzleList GetPuzzles();
}  // namespace PawnMovePuzzleFactory

namespace BoardSetupPuzzlesFactory {
PuzzleList GetPuzzles();
}  // namespace BoardSetupPuzzlesFactory

namespace PieceMovesSubLevelFactory {
std::unique_ptr<SubLevel> GetRookMoves();
std::unique_ptr<SubLevel> GetBishopMoves();
std::unique_ptr<SubLevel> GetQueenMoves();
std::unique_ptr<SubLevel> GetKingMoves();
std::unique_ptr<SubLevel> GetKnightMoves();
std::unique_ptr<SubLevel> GetPawnMoves();
std::unique_ptr<SubLevel> GetBoardSetup();
}  // namespace PieceMovesSubLevelFactory

}  // namespace quillaby
