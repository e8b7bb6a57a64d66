/*
 * Passes the pointer's moves over a menu's close and back buttons on to the menu as animator
 * switches, with the cursor and sounds to match.
 */
#include "menus/frame/MenuButtons.h"

#include "ui/sound/SoundManager.h"

namespace quillaby {

void Xbutton::OnHover() {
    CursorManager::Instance().SetSelect();
    GetMenuScript().MouseEnterX();
}

void Xbutton::OnExit() {
    CursorManager::Instance().SetDefault();
    GetMenuScript().MouseExitX();
}

void Xbutton::OnPress() {
    SoundManager::PlayOnMouseDown();
}

void Xbutton::OnRelease() {
    SoundManager::PlayOnMouseUp();
    // Only starts the closing animation; the menu stays until OnMenuClosed destroys it.
    GetMenuScript().CloseMenu();
}

void MenuPreviousPageBtn::OnEnter() {
    Pointable::OnEnter();
    menu->SetAnimatorBool(MenuScript::MOUSE_OVER_BACK_BUTTON, true);
}

void MenuPreviousPageBtn::OnExit() {
    Pointable::OnExit();
    menu->SetAnimatorBool(MenuScript::MOUSE_OVER_BACK_BUTTON, false);
}

}  // namespace quillaby
