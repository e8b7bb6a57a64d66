#pragma once

#include <string>
#include <string_view>

#include "runtime/controls/InputField.h"

namespace quillaby {

class BoardManager;

/// What the two writers of puzzles share.
namespace PuzzleLine {

constexpr std::string_view OPENING = "result.Add(new Puzzle(";

/// What follows the moves: the closing quote, and the arrows that are on the board.
std::string Ending(const BoardManager& board);

/// The text field on the object of that name, shown or not. Throws when the scene has none.
InputField& Field(std::string_view name);

/// Starts authoring from a FEN, or from the start position when it is empty. A text that is no position is refused
/// with a message, and changes nothing.
bool StartFrom(BoardManager& board, std::string_view fen);

}  // namespace PuzzleLine

}  // namespace quillaby
