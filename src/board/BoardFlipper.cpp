#include "board/BoardFlipper.h"

#include "board/BoardManager.h"
#include "board/captures/CapturePieceController.h"
#include "board/decorations/FrameScript.h"
#include "board/squares/SquareManager.h"
#include "runtime/scene/World.h"
#include "ui/sound/Sound.h"
#include "ui/sound/SoundManager.h"

namespace quillaby {

Routine BoardFlipper::doFlip() {
    SoundManager::Play(Sound::FlipBoard);
    SetTurning(true);
    co_await Seconds{FLIP_TIME};

    manager_.mover.Hurry();  // captured pieces reach their cases before those change sides
    SquareManager::Flip();
    CapturePieceController::FlipCases();
    manager_.Rebuild();
    World::Instance().FindTagged("Frame")->Get<FrameScript>().OnFlipped(SquareManager::isFlipped());
    ShowBoard();
}

// The board is made invisible rather than inactive, so that whatever is under way on it goes on.
void BoardFlipper::SetTurning(bool turning) {
    if (manager_.flipping->IsActive() == turning) return;
    manager_.flipping->SetActive(turning);
    World& world = World::Instance();
    for (SceneObject* part : {world.FindTagged("Frame"), world.FindNamed("CaseLeft"), world.FindNamed("CaseRight"),
                              &manager_.squareManager->Object(), &manager_.pieceManager->Object()}) {
        part->opacity = turning ? 0 : 1;
    }
}

}  // namespace quillaby
