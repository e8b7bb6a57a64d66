/*
 * Draws the frame for the current side at the start and gives the balance strip, if found, its
 * rail.
 */
#include "board/decorations/FrameScript.h"

#include "board/captures/PieceCalculatorScript.h"
#include "runtime/scene/World.h"

namespace quillaby {

void FrameScript::OnStart() {
    OnFlipped(SquareManager::isFlipped());
    if (auto* strip = World::Instance().Find<PieceCalculatorScript>(Search::All)) strip->frame->Picture(balanceRail);
}

}  // namespace quillaby
