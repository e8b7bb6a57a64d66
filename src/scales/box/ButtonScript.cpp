/*
 * Passes taps on to the box and shows an open or close hint while the pointer is over the button.
 * The hint follows the box's own events, so it changes when the box has finished opening or
 * closing. A running press_ holds the hints back.
 */
#include "scales/box/ButtonScript.h"

#include "runtime/render/Renderer.h"
#include "ui/CursorManager.h"

namespace quillaby {

void ButtonScript::Toggle() {
    PressButtonEffect();
    pieceBox->Toggle();
}

void ButtonScript::PressButtonEffect() {
    // A second tap within the 0.3 seconds starts the time anew; otherwise the first routine would
    // bring the picture back too early.
    press_.Stop();
    press_ = Start(buttonPress());
}

void ButtonScript::ShowSelect(bool isOpen) {
    if (IsPressed()) return;

    CursorManager::Instance().SetSelect();
    selectOpen->SetActive(!isOpen);
    selectClose->SetActive(isOpen);
}

void ButtonScript::ShowSelectIfOver(bool isOpen) {
    // The box can also change while the pointer is elsewhere, and then neither hint nor cursor may
    // appear.
    if (isOver_) ShowSelect(isOpen);
}

void ButtonScript::HideSelect() {
    CursorManager::Instance().SetDefault();
    selectOpen->SetActive(false);
    selectClose->SetActive(false);
}

void ButtonScript::OnStart() {
    pieceBox->BoxOpened.Subscribe(*this, &ButtonScript::OnBoxOpened);
    pieceBox->BoxClosed.Subscribe(*this, &ButtonScript::OnBoxClosed);
}

void ButtonScript::OnEnter() {
    isOver_ = true;
    ShowSelect();
}

void ButtonScript::OnExit() {
    isOver_ = false;
    HideSelect();
}

Routine ButtonScript::buttonPress() {
    Object().Get<Renderer>().SetEnabled(false);
    HideSelect();
    co_await Seconds{PRESS_TIME};
    Object().Get<Renderer>().SetEnabled(true);
}

}  // namespace quillaby
