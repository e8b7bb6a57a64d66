#pragma once

#include "board/walkme/PieceWalkMe.h"

namespace quillaby {

/// Points to a piece's squares line by line, or round the clock for a knight, and plays its moves by the rules.
class GeneralPieceWalkMe : public PieceWalkMe {
public:
    void Sort(ChessEngine::Square from, Squares& squares) const override;
};

}  // namespace quillaby
