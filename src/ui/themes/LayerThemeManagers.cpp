/*
 * Supplies the shared theme code with the data for four layers: a name for the log, the settings
 * field to write, the start of the warning, and the themes with their paths. The order of each
 * list matters, because the first entry also serves any name that is not found. The constructors
 * add no other logic.
 */
#include "ui/themes/LayerThemeManagers.h"

namespace quillaby {

// A name such as "Stone" matches neither entry and gets the wooden frame's path.
BoardFrameThemeManager::BoardFrameThemeManager()
    : AbstractThemeManager({"BoardFrameThemeManager",
                            &ThemeSettings::Frame,
                            "Non existent theme requested: ",
                            {{THEME_WOODEN, "Prefab/Board/Backgrounds/BoardFrame2"},
                             {THEME_METAL, "Prefab/Board/Backgrounds/BoardFrame1"}}}) {}

BackgoundThemeManager::BackgoundThemeManager()
    : AbstractThemeManager({"BackgoundThemeManager",
                            &ThemeSettings::Background,
                            "Non existent theme requested: ",
                            {{THEME_COLUMNS, "Prefab/Board/Backgrounds/Background2"},
                             {THEME_ARCHS, "Prefab/Board/Backgrounds/Background1"}}}) {}

// Names are compared with their case, so "classic1" is not found and gets the Egypt1 pieces.
PiecesThemeManager::PiecesThemeManager()
    : AbstractThemeManager({"PiecesThemeManager",
                            &ThemeSettings::Pieces,
                            "Requested non-existent theme: ",
                            {{THEME_EGYPT_1, "Prefab/Board/PiecesEgypt01"},
                             {THEME_EGYPT_TORSO, "Prefab/Board/PiecesEgyptTorso"},
                             {THEME_CLASSIC1, "Prefab/Board/PiecesClassic"}}}) {}

SquaresThemeManager::SquaresThemeManager()
    : AbstractThemeManager({"SquaresThemeManager",
                            &ThemeSettings::Squares,
                            "Requested non-existent theme: ",
                            {{THEME_LIGHT, "Prefab/Board/Squares/set02/SquareManage2"},
                             {THEME_DARK, "Prefab/Board/Squares/set01/SquareManager01"}}}) {}

}  // namespace quillaby
