/*
 * Supplies the ending of a puzzle's source line, the lookup of authoring fields and the guarded
 * start of a position.
 */
#include "board/authoring/PuzzleLine.h"

#include <stdexcept>

#include <fmt/format.h>

#include "app/GameMode.h"
#include "board/BoardManager.h"
#include "chess/Board.h"
#include "runtime/base/Text.h"
#include "runtime/scene/World.h"
#include "ui/popups/PopupManager.h"

namespace quillaby::PuzzleLine {

std::string Ending(const BoardManager& board) {
    const auto arrows = board.squareManager->GetArrowStrings();
    // Arrows A and B give ").AddArrows("A","B")); where the first quote closes the move string.
    // Without arrows only that quote and the closing brackets remain.
    return arrows.empty() ? "\"));" : fmt::format("\").AddArrows(\"{}\"));", Text::Join(arrows, "\",\""));
}

InputField& Field(std::string_view name) {
    const SceneObject* object = World::Instance().FindNamed(name, Search::All);
    if (!object) throw std::logic_error(fmt::format("Authoring needs the field \"{}\"", name));
    return object->Get<InputField>();
}

bool StartFrom(BoardManager& board, std::string_view fen) {
    try {
        board.NewGame(GameMode::Build, fen.empty() ? ChessEngine::Board::START_FEN : fen);
        return true;
    } catch (const std::invalid_argument& error) {
        // Only a malformed position is turned into a message; any other exception passes on to the
        // caller.
        PopupManager::Instance().ShowMessage("NEW_PUZZLE", error.what());
        return false;
    }
}

}  // namespace quillaby::PuzzleLine
