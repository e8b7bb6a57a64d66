#pragma once

#include <string>

#include "runtime/scene/Component.h"

namespace quillaby {

class BoardManager;

/// What the board asks of the template in `Game::WalkMeTemplate`.
class WalkThrough : public Component {
public:
    /// The position that is demonstrated.
    std::string fen;

    /// Called once, before that position is drawn.
    virtual void StartWalkMe(BoardManager& boardManager) = 0;
};

}  // namespace quillaby
