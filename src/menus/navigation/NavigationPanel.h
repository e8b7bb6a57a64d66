#pragma once

#include <string>

#include "menus/navigation/MenuOpeners.h"

namespace quillaby {

/// Opens the menus of the board's scene. Neither of its buttons acts while something covers it.
class NavigationPanel : public Component {
public:
    std::string settingsTemplate = SETTINGS_MENU_TEMPLATE;
    /// The object on which the builder makes its puzzles.
    Ref<SceneObject> ChessBoard;

    void ShowSettingsPanel(const SceneObject& button);
    /// Opens the puzzle builder, or takes the open one away.
    void ShowBuildPanel(const SceneObject& button);

private:
    SingleMenu settingsMenu_;
    Ref<SceneObject> build_;
};

}  // namespace quillaby
