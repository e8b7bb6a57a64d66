/*
 * Waits, lets the engine choose, and then either moves a piece or shows a closing dialog. Play
 * starts the routine and a timer that tells the engine to stop; PlayWithDelay sorts the engine's
 * answer.
 */
#include "board/play/Player.h"

#include "board/BoardManager.h"
#include "board/pieces/Piece.h"
#include "board/play/Judge.h"
#include "chess/Color.h"
#include "chess/moves/MoveString.h"
#include "chess/players/PlayEngine.h"
#include "runtime/base/Event.h"
#include "runtime/base/Random.h"
#include "runtime/scene/SceneObject.h"
#include "ui/sound/Sound.h"
#include "ui/sound/SoundManager.h"

namespace quillaby::Computer {

Player::Player() : engine_(ChessEngine::Color::Black, Random::Generator()) {
    engine_.Depth = SEARCH_DEPTH;
}

void Player::Play(const ChessEngine::Board& board, BoardManager& manager) {
    // The timer of the previous move could otherwise cut into this one.
    stopping_.Stop();
    Start(PlayWithDelay(board, manager, moveTime));
    // Counts from this call, so the delay uses up part of it: with moveTime at 1, 4 of the 5
    // seconds are left.
    stopping_ = After(maxMoveTime, [this] { engine_.Stop(); });
}

// The board is taken by value, since the routine goes on after Play has returned and the caller's
// board may have changed.
Routine Player::PlayWithDelay(ChessEngine::Board board, Ref<BoardManager> manager, float delay) {
    co_await Seconds{delay};
    const std::string move = engine_.Play(board);
    // The computer gives up, so the child has won.
    if (move == ChessEngine::PlayEngine::RESIGN) {
        EndGame(manager->success, *manager);
    } else if (move == ChessEngine::PlayEngine::STALEMATE) {
        SoundManager::Play(Sound::GameDraw);
        EndGame(manager->draw, *manager);
    } else {
        PlayMove(move, *manager);
    }
}

void Player::PlayMove(std::string move, BoardManager& manager) {
    // "e2e1" becomes "e2e1q", so a promotion is to a queen.
    if (ChessEngine::MoveString::ReachesLastRank(move)) move += 'q';
    Piece& piece = *manager.GetPiece(ChessEngine::MoveString::From(move).name());
    manager.moves.MoveRegister(move);
    manager.MovePiece(piece, manager.GetSquare(ChessEngine::MoveString::To(move).name()), [&manager] {
        manager.moves.DoPostMove();
        manager.ShowThreats({});
    });
}

// The position stays, and a new game is the child's to start.
void Player::EndGame(Ref<SceneObject> dialog, BoardManager& manager) {
    const Action hide = [dialog] { dialog->SetActive(false); };
    manager.Start(Judge::ShowResult(dialog, {}, hide, DIALOG_TIME));
}

}  // namespace quillaby::Computer
