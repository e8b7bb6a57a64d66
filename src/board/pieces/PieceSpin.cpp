/*
 * Spins a character piece by showing its eight facings in turn, from the front round by the west.
 * Nothing turns until StartSpin, which also shifts the piece by HOP.
 */
#include "board/pieces/PieceSpin.h"

#include <array>

#include "board/pieces/Animation.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

void PieceSpin::StartSpin() {
    Object().SetPosition(Object().Position() + HOP);
    isSpinning_ = true;
}

void PieceSpin::OnUpdate() {
    // Waits velocity_ frames between pictures, so a larger value spins more slowly: at 3, the
    // picture changes on every fourth frame.
    if (!isSpinning_ || velocityCounter_++ < velocity_) return;
    velocityCounter_ = 0;
    ShowNextSprite();
}

void PieceSpin::ShowNextSprite() {
    const auto* look = Object().Find<Animation>();
    if (!look) return;
    const std::array spinOrder{look->s, look->sw, look->w, look->nw, look->n, look->ne, look->e, look->se};
    if (!spinOrder[next_]) return;
    Object().Picture(spinOrder[next_]);
    // Wraps from 7, `se`, back to 0, `s`.
    next_ = (next_ + 1) % spinOrder.size();
}

}  // namespace quillaby
