#pragma once

#include "runtime/scene/Routine.h"

namespace quillaby {

class BoardManager;

/// Turns the board round. Only the view changes: the position and the child's side stay.
class BoardFlipper {
public:
    explicit BoardFlipper(BoardManager& manager) : manager_(manager) {}

    Routine doFlip();
    /// Shows the board again, also when the turn has been cut short.
    void ShowBoard() { SetTurning(false); }

private:
    static constexpr float FLIP_TIME = 0.15F;

    void SetTurning(bool turning);

    BoardManager& manager_;
};

}  // namespace quillaby
