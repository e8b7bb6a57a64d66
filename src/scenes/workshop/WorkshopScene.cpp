/*
 * Builds the settings menu and the workshop scene that holds it. BuildSettingsMenu puts one
 * Settings object on the root, then makes each page with its title and bar and passes it to the
 * function that fills it. The sound and options pages share that Settings object, while the theme
 * page is not given it.
 */
#include "scenes/workshop/WorkshopScene.h"

#include <array>

#include "menus/navigation/MenuOpeners.h"
#include "menus/navigation/MenuScenes.h"
#include "menus/settings/SettingsDisplays.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Stagecraft.h"
#include "scenes/menus/MenuFrame.h"
#include "scenes/menus/PageParts.h"
#include "scenes/workshop/SettingsPages.h"

namespace quillaby {
namespace {

struct SettingsTab {
    const char* name;
    const char* titleKey;
    const char* symbol;
};

// A place in this list is the page's number, and BuildSettingsMenu pairs 0, 1 and 2 with their
// contents by hand, so a reorder must change both.
constexpr std::array<SettingsTab, 3> SETTINGS_TABS{{
    {"Sound", "SETTINGS", "sound"},
    {"Themes", "BOARD_LOOK", "board"},
    {"Options", "ADVANCED_SETTINGS", "options"},
}};

/// A button for every page, such as "ThemesTab", between two that turn to the neighbouring pages.
void AddPageBar(MenuScript& menu, SceneObject& page, int current) {
    constexpr int COUNT = static_cast<int>(SETTINGS_TABS.size());
    const auto turnTo = [&menu](int index) {
        // Adding COUNT before the remainder lets the bar wrap: left of page 0 is (-1 + 3) % 3 = 2,
        // right of page 2 is 6 % 3 = 0.
        return [&menu, index] { menu.ShowPage((index + COUNT) % COUNT, false); };
    };
    SceneObject& object = page.Child("Bar").At({0, -3.8F});
    for (int index = 0; index < COUNT; ++index) {
        const SettingsTab& tab = SETTINGS_TABS.at(index);
        // Centred for three tabs, at -1.4, 0 and 1.4; a fourth would land on the right arrow at
        // 2.8.
        const Vec2 position{1.4F * static_cast<float>(index - 1), 0};
        auto& button = AddRoundButton(object, fmt::format("{}Tab", tab.name), tab.symbol, position, turnTo(index));
        if (index == current) button.Object().Child("Marker").Picture("ui/button/ring");
    }

    auto& bar = object.Add<BarScript>();
    bar.ShowButtons = true;
    bar.leftButton = AddRoundButton(object, "Left", "previous", {-2.8F, 0}, turnTo(current - 1)).Object().Scaled(0.72F);
    bar.rightButton = AddRoundButton(object, "Right", "next", {2.8F, 0}, turnTo(current + 1)).Object().Scaled(0.72F);
}

SceneObject& AddSettingsPage(MenuScript& menu, int index) {
    const SettingsTab& tab = SETTINGS_TABS.at(index);
    SceneObject& page = AddTitledPage(menu, index, tab.name, tab.titleKey);
    AddPageBar(menu, page, index);
    return page;
}

void BuildSettingsMenu(SceneObject& root) {
    MenuScript& menu = BuildMenuFrame(root);
    auto& settings = root.Add<Settings>();
    FillSoundPage(AddSettingsPage(menu, 0), settings);
    FillThemePage(AddSettingsPage(menu, 1));
    FillOptionsPage(AddSettingsPage(menu, 2), settings);
}

void BuildWorkshop(SceneObject& scene) {
    AddScenery(scene, "backdrop/workshop");
    AddSceneSounds(scene, Sound::WorkshopEnter, BackgroundSound::Workshop);
    // The right side of an assignment is evaluated first, so the menu exists before WorkshopScript
    // is added.
    scene.Child("Workshop").Add<WorkshopScript>().menu = scene.Child("Menu", BuildSettingsMenu);
}

}  // namespace

void DescribeWorkshop(Resources& resources) {
    resources.AddTemplate(SETTINGS_MENU_TEMPLATE, BuildSettingsMenu);
    resources.AddScene("Workshop", BuildWorkshop);
}

}  // namespace quillaby
