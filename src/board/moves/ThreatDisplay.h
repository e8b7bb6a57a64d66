#pragma once

#include <vector>

#include "chess/pieces/IPiece.h"
#include "runtime/base/Event.h"
#include "runtime/scene/Routine.h"

namespace quillaby {

class BoardManager;

/// Shows that the king of the side to move is in check, or mated, and by whom.
class ThreatDisplay {
public:
    static constexpr const char* CHECK_TEMPLATE = "Prefab/Board/Threats/Check/CheckThreat";
    static constexpr float DURATION = 2;

    explicit ThreatDisplay(BoardManager& manager) : manager_(manager) {}

    /// Calls back when the display is over, which is at once when there is nothing to show.
    Routine ShowCheckOrMate(Action completion);

private:
    void MarkKing(const ChessEngine::IPiece& king);
    void ShowArrows(const std::vector<ChessEngine::IPiece>& attackers, const ChessEngine::IPiece& king);

    BoardManager& manager_;
};

}  // namespace quillaby
