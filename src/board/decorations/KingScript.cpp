/*
 * Swaps a king's picture for the mated one and back, and the stars follow.
 */
#include "board/decorations/KingScript.h"

#include "runtime/render/SpriteRenderer.h"
#include "ui/sound/Sound.h"
#include "ui/sound/SoundManager.h"

namespace quillaby {

void KingScript::ShowCheckMate() {
    RememberLook();
    SoundManager::Play(Sound::Mate);
    Show(checkmate);
}

void KingScript::Reset() {
    Show(original_);
}

void KingScript::RememberLook() {
    const Sprite shown = Object().Get<SpriteRenderer>().sprite;
    // The mated look is not remembered, so showing it twice still lets Reset restore the ordinary
    // one.
    if (shown != checkmate) original_ = shown;
}

void KingScript::Show(Sprite look) {
    Object().Picture(look);
    if (stars) stars->SetActive(look == checkmate);
}

}  // namespace quillaby
