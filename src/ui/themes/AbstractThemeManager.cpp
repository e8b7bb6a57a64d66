/*
 * Swaps one layer of the board for the one a theme's name stands for. The old instance goes first,
 * then the new one is made, the settings take the name, and listeners are told. Outside the board
 * scene the last two steps still happen, with a null layer.
 */
#include "ui/themes/AbstractThemeManager.h"

#include "app/Game.h"
#include "runtime/scene/World.h"

namespace quillaby {

void AbstractThemeManager::ApplyTheme(const std::string& themeName) {
    try {
        ClearBeforeChange();
        current_ = IsBoardShown() ? &World::Instance().Instantiate(GetTemplate(themeName)) : nullptr;
    } catch (const std::exception& exception) {
        Log::Error("{}: Failed to load a theme {} ({})", category_.managerName, themeName, exception.what());
        return;
    }
    // An exception has returned by now, so a failed change is neither stored nor announced.
    Game::Instance().GetGameData().ThemeSettings.*category_.setting = themeName;
    Changed.Raise({themeName, current_});
}

std::string_view AbstractThemeManager::GetTemplate(std::string_view themeName) const {
    for (const Theme& theme : category_.themes) {
        if (theme.name == themeName) return theme.path;
    }
    Log::Warning("{}{}", category_.warning, themeName);
    return category_.themes.front().path;
}

bool AbstractThemeManager::IsBoardShown() {
    return World::Instance().SceneName() == "BoardScene";
}

void AbstractThemeManager::ClearBeforeChange() {
    if (!current_) return;
    // Clearing comes before the destruction, while the component on the layer still exists.
    if (auto* layer = current_->Find<ClearableLayer>()) layer->Clear();
    current_->Destroy();
}

}  // namespace quillaby
