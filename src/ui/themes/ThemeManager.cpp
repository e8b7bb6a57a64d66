/*
 * Passes theme choices on to the managers of the four layers, and tells the board when it has to
 * be rebuilt. A single layer is changed through its own method, while ApplyTheme goes through all
 * four with the names from the settings. Frame and background never raise ThemeChanged from here
 * by themselves.
 */
#include "ui/themes/ThemeManager.h"

#include "app/Game.h"
#include "ui/text/ChangeLanguage.h"

namespace quillaby {

AbstractThemeManager* ThemeManager::GetThemeManager(std::string_view key) {
    if (key == BOARD_FRAME) return &frame;
    if (key == BOARD_BACKGROUND) return &background;
    if (key == BOARD_SQUARES) return &squares;
    if (key == BOARD_PIECES) return &pieces;
    Log::Error("Failed to find a theme manager for key: {}", key);
    return nullptr;
}

void ThemeManager::ApplyTheme() {
    ApplyTheme(Game::Instance().GetGameData().ThemeSettings);
}

void ThemeManager::ApplyTheme(const ThemeSettings& themeSettings) {
    if (!AbstractThemeManager::IsBoardShown()) return;
    ApplyBoardFrame(themeSettings.Frame);
    ApplyBackground(themeSettings.Background);
    // With false here and for the squares, ThemeChanged is raised once at the end, when all four
    // layers have been dealt with, and not on a half-changed board.
    ApplyPieces(themeSettings.Pieces, false);
    ApplySquares(themeSettings.Squares, false);
    ThemeChanged.Raise();
}

void ThemeManager::ApplyPieces(const std::string& themeName, bool rebuild) {
    pieces.ApplyTheme(themeName);
    if (rebuild) ThemeChanged.Raise();
}

void ThemeManager::ApplySquares(const std::string& themeName, bool rebuild) {
    squares.ApplyTheme(themeName);
    if (rebuild) ThemeChanged.Raise();
}

void ThemeManager::ChangeLanguage(std::string_view langName) {
    Localized::Instance().SetLanguage(ParseLanguage(langName));
}

void ThemeManager::ToggleLanguage() {
    quillaby::ChangeLanguage::SwitchLanguage();
}

}  // namespace quillaby
