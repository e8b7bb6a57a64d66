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
#include "ui/text/LocalizedRichText.h"

namespace quillaby::Computer {

Player::Player() : engine_(ChessEngine::Color::Black, Random::Generator()) {
    engine_.Depth = SEARCH_DEPTH;
}

void Player::Play(const ChessEngine::Board& board, BoardManager& manager) {
    stopping_.Stop();
    Start(PlayWithDelay(board, manager, moveTime));
    stopping_ = After(maxMoveTime, [this] { engine_.Stop(); });
}

Routine Player::PlayWithDelay(ChessEngine::Board board, Ref<BoardManager> manager, float delay) {
    co_await Seconds{delay};
    const std::string move = engine_.Play(board);
    if (move == ChessEngine::PlayEngine::RESIGN) {
        EndGame("YOU_WIN", *manager);
    } else if (move == ChessEngine::PlayEngine::STALEMATE) {
        EndGame("STALEMATE", *manager);
    } else {
        PlayMove(move, *manager);
    }
}

void Player::PlayMove(std::string move, BoardManager& manager) {
    if (ChessEngine::MoveString::ReachesLastRank(move)) move += 'q';
    Piece& piece = *manager.GetPiece(ChessEngine::MoveString::From(move).name());
    manager.moves.MoveRegister(move);
    manager.MovePiece(piece, manager.GetSquare(ChessEngine::MoveString::To(move).name()), [&manager] {
        manager.moves.DoPostMove();
        manager.ShowThreats({});
    });
}

void Player::EndGame(const char* headlineKey, BoardManager& manager) {
    const auto setHeadline = [headlineKey](SceneObject& dialog) {
        dialog.FindInChildren<LocalizedRichText>()->SetCurrntText(headlineKey);
    };
    const Action hide = [&manager] { manager.success->SetActive(false); };
    manager.Start(Judge::ShowResult(manager.success, setHeadline, hide, DIALOG_TIME));
}

}  // namespace quillaby::Computer
