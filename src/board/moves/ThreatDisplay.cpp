/*
 * Shows a check as a coroutine: it marks the king, draws an arrow from each attacker, waits, and
 * then calls back. The mark, the arrows and the wait share DURATION, so they run out together. The
 * rules' board names the squares and the drawn board supplies the objects, so the move must have
 * been made on both before this starts.
 */
#include "board/moves/ThreatDisplay.h"

#include "board/BoardManager.h"
#include "board/decorations/KingScript.h"
#include "board/decorations/Lifetime.h"
#include "board/squares/Arrow.h"
#include "puzzles/solution/ArrowDef.h"
#include "runtime/base/Color.h"
#include "runtime/scene/World.h"

namespace quillaby {

Routine ThreatDisplay::ShowCheckOrMate(Action completion) {
    if (manager_.board.IsCheck()) {
        const ChessEngine::IPiece king = *manager_.board.getHeroKing();
        MarkKing(king);
        ShowArrows(king.GetKingAttackers(manager_.board, false), king);
        co_await Seconds{DURATION};
    }
    // Without a check no wait comes before this, so the callback runs in the same go.
    if (completion) completion();
}

void ThreatDisplay::MarkKing(const ChessEngine::IPiece& king) {
    SceneObject& drawn = manager_.GetPiece(king.square.name())->Object();
    // In a mate the king's own script takes the place of the mark; a king without one gets the
    // arrows alone.
    if (!manager_.board.IsCheckMate()) {
        SceneObject& mark = World::Instance().Instantiate(CHECK_TEMPLATE, &drawn).At({0, 0.5F});
        mark.name = "ThreatIndicator";
        mark.Add<Lifetime>(DURATION);
    } else if (auto* script = drawn.Find<KingScript>()) {
        script->ShowCheckMate();
    }
}

void ThreatDisplay::ShowArrows(const std::vector<ChessEngine::IPiece>& attackers, const ChessEngine::IPiece& king) {
    // Red when the player's own king is attacked, green when the opponent's is.
    const Color color = king.color == manager_.PlayerColor ? ArrowDef::RED : ArrowDef::GREEN;
    for (const ChessEngine::IPiece& attacker : attackers) {
        Arrow* arrow = manager_.squareManager->ShowArrow(attacker.square.name(), king.square.name(), color);
        if (arrow) arrow->DestroyAfter(DURATION);
    }
}

}  // namespace quillaby
