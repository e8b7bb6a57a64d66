#pragma once

#include <string>
#include <string_view>

#include "runtime/scene/SceneObject.h"

namespace quillaby {

constexpr const char* SETTINGS_MENU_TEMPLATE = "Prefab/Menus/Settings/Menu";
constexpr const char* USER_MENU_TEMPLATE = "Prefab/Menus/User/Menu";

/// An opener's hold on its menu, of which there is never more than one.
class SingleMenu {
public:
    /// Opens a fresh menu, unless the last one is still there.
    void Open(std::string_view templatePath);

private:
    Ref<SceneObject> menu_;
};

class SettingsBtnScript : public Component {
public:
    std::string settingsTemplate = SETTINGS_MENU_TEMPLATE;

    void ShowSettingsPanel() { settingsMenu_.Open(settingsTemplate); }
    void OnRelease() override { ShowSettingsPanel(); }

private:
    SingleMenu settingsMenu_;
};

class UserButtonScript : public Component {
public:
    std::string userMenuTemplate = USER_MENU_TEMPLATE;

    void ShowMenu() { userMenu_.Open(userMenuTemplate); }
    void OnRelease() override { ShowMenu(); }

private:
    SingleMenu userMenu_;
};

/// A settings button that keeps no hold on its menu, whose veil is what stops a second tap.
class GearWheel : public Component {
public:
    void OnRelease() override;
};

}  // namespace quillaby
