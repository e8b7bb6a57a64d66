/*
 * Records the moves played in authoring mode and rewrites the whole source line after each of
 * them. The line is put together from the starting FEN, the move list and the arrows on the board
 * at that moment.
 */
#include "board/authoring/PuzzleBuilder.h"

#include <fmt/format.h>

#include "app/Game.h"
#include "app/GameMode.h"
#include "board/BoardManager.h"
#include "board/authoring/PuzzleLine.h"
#include "runtime/base/Text.h"
#include "runtime/host/Host.h"

namespace quillaby {

void PuzzleBuilder::BuildNewPuzzle() {
    const std::string fen = Text::Trim(PuzzleLine::Field("FEN").Value());
    if (!PuzzleLine::StartFrom(Manager(), fen)) return;
    // The old record is replaced only after the position was accepted; a refused FEN leaves the
    // previous puzzle intact.
    fen_ = fen;
    moves_.clear();
}

void PuzzleBuilder::SkipMove() {
    if (Game::Instance().GameMode != GameMode::Build) return;
    // After a move the turn has passed to the other side, so flipping it lets the same side move
    // again.
    Manager().board.flipColor();
    moves_ += " -";
    ShowPuzzleText();
}

void PuzzleBuilder::ShowPuzzleText() {
    const std::string line = fmt::format("{}\"\", \"{}\", \"{}{}", PuzzleLine::OPENING, fen_, Text::Trim(moves_),
                                         PuzzleLine::Ending(Manager()));
    PuzzleLine::Field("Result").SetValue(line);
    Host::Current().window.SetClipboard(line);
}

void PuzzleBuilder::OnStart() {
    Manager().MovePlayed.Subscribe(*this, &PuzzleBuilder::OnMovePlayed);
}

BoardManager& PuzzleBuilder::Manager() const {
    return ChessBoard->Get<BoardManager>();
}

void PuzzleBuilder::OnMovePlayed(const std::string& move) {
    // MovePlayed is raised in other modes too, and those moves must not enter the record.
    if (Game::Instance().GameMode != GameMode::Build) return;
    moves_ += ' ' + move;
    // Both branches end in ShowPuzzleText, so the field and the clipboard follow every move.
    autoSkip->IsSelected ? SkipMove() : ShowPuzzleText();
}

}  // namespace quillaby
