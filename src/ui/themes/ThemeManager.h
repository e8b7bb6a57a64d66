#pragma once

#include "runtime/base/PerRun.h"
#include "ui/themes/LayerThemeManagers.h"

namespace quillaby {

/// Dresses the board scene in the four layers that the settings name.
///
/// In any other scene a choice is only stored, and announced without a layer.
class ThemeManager {
public:
    static constexpr const char* BOARD_FRAME = "BoardFrame";
    static constexpr const char* BOARD_BACKGROUND = "BoardBackground";
    static constexpr const char* BOARD_SQUARES = "BoardSquares";
    static constexpr const char* BOARD_PIECES = "BoardPieces";

    BoardFrameThemeManager frame;
    BackgoundThemeManager background;
    SquaresThemeManager squares;
    PiecesThemeManager pieces;

    /// The squares or the pieces have been replaced, and the board is to be rebuilt on them.
    Event<> ThemeChanged;

    static ThemeManager& getInstance() { return PerRun<ThemeManager>(); }

    /// Null, with an error, for any key but the four.
    AbstractThemeManager* GetThemeManager(std::string_view key);

    /// Replaces all four layers. Outside the board scene it does nothing.
    void ApplyTheme();
    void ApplyTheme(const ThemeSettings& themeSettings);

    void ApplyBoardFrame(const std::string& themeName) { frame.ApplyTheme(themeName); }
    void ApplyBackground(const std::string& themeName) { background.ApplyTheme(themeName); }
    void ApplyPieces(const std::string& themeName, bool rebuild = true);
    void ApplySquares(const std::string& themeName, bool rebuild = true);

    /// Throws for a text that names no language.
    static void ChangeLanguage(std::string_view langName);
    static void ToggleLanguage();
    void ToggleTheme() { ApplyTheme(); }
};

}  // namespace quillaby
