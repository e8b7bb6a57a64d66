#pragma once

#include <string_view>

namespace quillaby {

/// The verdict on one of the child's moves.
enum class MoveResult {
    Correct = 0,         ///< The line goes on with the opponent's reply.
    Wrong = 1,           ///< The move is in no line and is taken back.
    WrongContinued = 2,  ///< A tempting try: the reply shows why it fails, and the puzzle starts again.
    PuzzleSolved = 3,
};

namespace MoveResultExtentions {

constexpr std::string_view ToString(MoveResult val) {
    switch (val) {
        case MoveResult::Correct: return "Correct";
        case MoveResult::Wrong: return "Wrong";
        case MoveResult::WrongContinued: return "WrongContinued";
        case MoveResult::PuzzleSolved: return "PuzzleSolved";
    }
    return "";
}

}  // namespace MoveResultExtentions
}  // namespace quillaby
