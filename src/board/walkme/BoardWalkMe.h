#pragma once

#include "board/walkme/PieceWalkMe.h"

namespace quillaby {

/// Only glides the pieces, as a hand sets up a board. The rules know nothing of it, so a flip starts it over.
class BoardWalkMe : public PieceWalkMe {
public:
    void Sort(ChessEngine::Square /*from*/, Squares& /*squares*/) const override {}

protected:
    Routine ShowPossibleMoves() override;

private:
    static constexpr float GLIDE_INTERVAL = 1;
};

}  // namespace quillaby
