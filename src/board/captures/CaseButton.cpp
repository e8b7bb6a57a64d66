/*
 * Turns pointer events on a case's handle into sounds, cursor changes and an arrow, and passes a
 * tap on to the case. The case remains the owner of its open state.
 */
#include "board/captures/CaseButton.h"

#include <string>

#include "board/captures/PieceCase.h"
#include "runtime/base/Text.h"
#include "ui/CursorManager.h"
#include "ui/sound/Sound.h"
#include "ui/sound/SoundManager.h"

namespace quillaby {

bool CaseButton::IsCaseOpen() const {
    return pieceCase_->IsOpen();
}

void CaseButton::ShowOpen() {
    SoundManager::Play(Sound::CaseOpen);
    ShowArrow(true);
}

void CaseButton::ShowClose() {
    SoundManager::Play(Sound::CaseClose);
    ShowArrow(false);
}

void CaseButton::HideAll() {
    CursorManager::Instance().SetDefault();
    selectLeft->SetActive(false);
    selectRight->SetActive(false);
}

void CaseButton::OnStart() {
    pieceCase_ = Object().FindInParents<PieceCase>();
    // The side comes from the parent's name: "CaseRight" contains "right" once lowered, and any
    // name without it counts as left.
    isRightCase_ = Text::Lower(Object().Parent()->name).find("right") != std::string::npos;
}

void CaseButton::OnHover() {
    CursorManager::Instance().SetSelect();
    // A closed case can only go outward and an open one inward, hence the negation.
    ShowArrow(!IsCaseOpen());
}

void CaseButton::OnPress() {
    SoundManager::PlayOnMouseDown();
}

void CaseButton::OnRelease() {
    SoundManager::PlayOnMouseUp();
    pieceCase_->ToggleState();
}

void CaseButton::ShowArrow(bool outward) {
    // Outward means right for the right case and left for the left one. Opening the right case
    // compares true with true and lights the right arrow; closing it lights the left.
    selectRight->SetActive(outward == isRightCase_);
    selectLeft->SetActive(outward != isRightCase_);
}

}  // namespace quillaby
