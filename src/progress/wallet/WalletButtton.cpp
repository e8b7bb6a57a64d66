/*
 * Toggles the wallet's panel, passing it the middle of the button's left edge as the position.
 */
#include "progress/wallet/WalletButtton.h"

#include "progress/wallet/WalletUIScript.h"
#include "runtime/render/SpriteRenderer.h"

namespace quillaby {

void WalletButtton::Toggle() const {
    const Rect bounds = Object().Get<SpriteRenderer>().Bounds();
    wallet->Toggle({bounds.min.x, bounds.Center().y});
}

}  // namespace quillaby
