#pragma once

#include <string>

#include "chess/Board.h"
#include "chess/players/PieceCapturingPlayEngine.h"
#include "runtime/scene/Component.h"

namespace quillaby {

class BoardManager;

namespace Computer {

/// The opponent of free play, who has the black pieces.
class Player : public Component {
public:
    /// The seconds before it starts to think, and after which it is told to stop.
    float moveTime = 0;
    float maxMoveTime = 5;

    Player();

    /// Answers the position with a move on the board, or with the dialog that ends the game.
    void Play(const ChessEngine::Board& board, BoardManager& manager);

private:
    static constexpr int SEARCH_DEPTH = 2;
    static constexpr float DIALOG_TIME = 5;

    Routine PlayWithDelay(ChessEngine::Board board, Ref<BoardManager> manager, float delay);
    static void PlayMove(std::string move, BoardManager& manager);
    static void EndGame(Ref<SceneObject> dialog, BoardManager& manager);

    ChessEngine::PieceCapturingPlayEngine engine_;
    RoutineHandle stopping_;
};

}  // namespace Computer
}  // namespace quillaby
