/*
 * Declares a manager for each of four board layers, which differ only in the theme names they
 * offer and in the data their constructors hand to the base.
 */
#pragma once

#include "ui/themes/AbstractThemeManager.h"

namespace quillaby {

class BoardFrameThemeManager : public AbstractThemeManager {
public:
    // The settings hold this text itself, so if it is altered, a name they already hold no longer
    // matches and gets the fallback.
    static constexpr const char* THEME_WOODEN = "Wooden";
    static constexpr const char* THEME_METAL = "Metal";

    BoardFrameThemeManager();
};

class BackgoundThemeManager : public AbstractThemeManager {
public:
    static constexpr const char* THEME_COLUMNS = "Columns";
    static constexpr const char* THEME_ARCHS = "Archs";

    BackgoundThemeManager();
};

class PiecesThemeManager : public AbstractThemeManager {
public:
    static constexpr const char* THEME_EGYPT_1 = "Egypt1";
    static constexpr const char* THEME_EGYPT_TORSO = "EgyptTorso";
    static constexpr const char* THEME_CLASSIC1 = "Classic1";

    PiecesThemeManager();
};

class SquaresThemeManager : public AbstractThemeManager {
public:
    static constexpr const char* THEME_LIGHT = "Light";
    static constexpr const char* THEME_DARK = "Dark";

    SquaresThemeManager();
};

}  // namespace quillaby
