/*
 * Searches a node's children, draws hints from its move and writes the tree below it as text.
 */
#include "puzzles/solution/Move.h"

#include "chess/moves/MoveString.h"
#include "puzzles/play/PuzzleBoard.h"
#include "puzzles/solution/ArrowDef.h"
#include "runtime/base/Json.h"

namespace quillaby {

// The pointer leads into the child list, so a later `SetNext` on this node can invalidate it.
const Move* Move::FindMove(std::string_view move) const {
    for (const Move& child : next_) {
        if (child.Test(move)) return &child;
    }
    return nullptr;
}

void Move::ShowHint(PuzzleBoard& board, HintType hintType) const {
    const auto from = ChessEngine::MoveString::From(move_);
    const auto to = ChessEngine::MoveString::To(move_);
    // A move text that does not name two squares on the board gives no hint.
    if (!from.IsOnBoard() || !to.IsOnBoard()) return;
    if (hintType == HintType::Pointer) board.TogglePointer(from.name());
    // The colour is fixed, so a second call asks for the very same arrow, which the board then
    // takes away.
    if (hintType == HintType::Arrows) board.ShowArrow(from.name(), to.name(), ArrowDef::GREEN);
}

std::string Move::ToJson() const {
    try {
        return Json::ToText(*this);
    } catch (const std::exception& exception) {
        // A failure is logged and answered with the bare move text, so the result is not always
        // JSON.
        Log::Exception(exception);
        return move_;
    }
}

void Move::Fields(JsonFields& field) {
    field("move", move_);
    field("player", player_);
    field("next", next_);
}

}  // namespace quillaby
