#pragma once

#include "board/squares/SquareManager.h"
#include "runtime/render/Sprite.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

/// Keeps the letters and numbers on the frame true to the side from which the board is seen, and the balance strip
/// under the board of the frame's material.
class FrameScript : public Component {
public:
    /// Named after the side that sits at the bottom.
    Sprite white;
    Sprite black;
    Sprite balanceRail;

    void OnFlipped(bool isFlipped) { Object().Picture(isFlipped ? black : white); }

    void OnStart() override;
};

}  // namespace quillaby
