#pragma once

#include "menus/frame/MenuScript.h"
#include "ui/CursorManager.h"

namespace quillaby {

/// Closes the menu whose child it is.
class Xbutton : public Component {
public:
    MenuScript& GetMenuScript() const { return Object().Parent()->Get<MenuScript>(); }

    void OnHover() override;
    void OnExit() override;
    void OnPress() override;
    void OnRelease() override;
};

/// Turns its menu back to the page before.
class MenuPreviousPageBtn : public Pointable {
public:
    Ref<MenuScript> menu;

    void OnEnter() override;
    void OnExit() override;
    void OnRelease() override { menu->ShowPreviousPage(); }
};

}  // namespace quillaby
