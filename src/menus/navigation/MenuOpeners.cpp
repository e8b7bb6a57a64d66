/*
 * Makes menus from templates: `Open` does nothing while `menu_` still refers to one, whereas each
 * release of a `GearWheel` makes another.
 */
#include "menus/navigation/MenuOpeners.h"

#include "menus/frame/MenuScript.h"
#include "runtime/scene/World.h"

namespace quillaby {

void SingleMenu::Open(std::string_view templatePath) {
    if (menu_) return;
    menu_ = World::Instance().Instantiate(templatePath);
    menu_->Get<MenuScript>().autoOpen = true;
    menu_->SetActive(true);
}

void GearWheel::OnRelease() {
    World::Instance().Instantiate(SETTINGS_MENU_TEMPLATE);
}

}  // namespace quillaby
