/*
 * Lets navigation and the game raise events without knowing the popups, menu, themes or sound that
 * respond. The subscriptions are tied to the world's kept object rather than to a scene, so they
 * last through scene changes.
 */
#include "scenes/Wiring.h"

#include "app/Game.h"
#include "app/SceneChanger.h"
#include "menus/frame/MenuScript.h"
#include "runtime/base/Text.h"
#include "runtime/scene/World.h"
#include "services/outreach/AttributionManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/sound/VolumeManager.h"
#include "ui/themes/ThemeManager.h"

namespace quillaby {

void WireFolders() {
    const Tracked& run = World::Instance().Kept();

    SceneChanger& navigation = SceneChanger::Instance();
    navigation.Loading.Subscribe(run, [] { PopupManager::Instance().ShowLoading(); });
    navigation.Loading.Subscribe(run, [](const std::string& scene) {
        // A scene called "Main Menu" is logged as "load_MainMenu", with the unaltered name beside
        // it.
        AttributionManager::Instance().Log("load_" + Text::Replace(scene, " ", ""), scene);
    });
    navigation.Loaded.Subscribe(run, [] { PopupManager::Instance().HideLoading(); });
    navigation.LoginPageWanted.Subscribe(run, [] { MenuScript::SetFirstPage(MenuScript::LOGIN_PAGE_INDX); });

    Game::Instance().Refreshing.Subscribe(run, [] { ThemeManager::getInstance().ApplyTheme(); });
    Game::Instance().Refreshing.Subscribe(run, [] { VolumeManager::Instace().Reapply(); });
}

}  // namespace quillaby
