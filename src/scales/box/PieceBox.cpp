/*
 * Opens and closes the box in two stages. Open and Close announce the start, play the sound and
 * set the animator's flag; isOpen_ changes only in OnBoxOpened and OnBoxClosed, so until then it
 * keeps its former value.
 */
#include "scales/box/PieceBox.h"

#include "runtime/animation/Animator.h"
#include "ui/sound/SoundManager.h"

namespace quillaby {

void PieceBox::Open() {
    BoxStartOpen.Raise();
    // The pieces are shown before the animation is set off, so the case is not empty as it opens.
    boxCase->ShowAvailable();
    SoundManager::Play(Sound::CaseOpen);
    Object().Get<Animator>().SetBool(OPEN_CASE, true);
}

void PieceBox::Close() {
    BoxStartClose.Raise();
    SoundManager::Play(Sound::CaseClose);
    Object().Get<Animator>().SetBool(OPEN_CASE, false);
}

void PieceBox::OnBoxOpened() {
    isOpen_ = true;
    BoxOpened.Raise();
}

void PieceBox::OnBoxClosed() {
    isOpen_ = false;
    // The case is told first, so listeners to BoxClosed run after it has dealt with the closing.
    boxCase->OnBoxClosed();
    BoxClosed.Raise();
}

}  // namespace quillaby
