#pragma once

#include <string_view>

#include "app/GameMode.h"
#include "core/settings/GameData.h"
#include "runtime/base/PerRun.h"
#include "runtime/scene/SceneObject.h"

namespace quillaby {

class Level;

/// Carries what one scene hands to the next, and owns the settings.
///
/// The settings record stays one object for the whole run: loading and resetting change its values, so a reference to
/// it or to one of its parts never goes stale.
class Game {
public:
    static constexpr const char* GAME_DATA = "GAME_DATA";

    Level* CurrentLevel;
    quillaby::GameMode GameMode = quillaby::GameMode::Game;

    /// The walk-through that the board is to show.
    Template WalkMeTemplate;

    /// The settings have been replaced, and whatever shows them should apply them again.
    Event<> Refreshing;

    Game();
    static Game& Instance() { return PerRun<Game>(); }

    /// Read from the store the first time, or again when forced, which drops unsaved changes.
    GameData& GetGameData(bool forceReload = false);

    void SaveGameData();

    /// Puts the backend's copy over the settings. A text that cannot be read is logged and changes nothing.
    GameData& LoadGameData(std::string_view json, bool refresh);

    /// Applies the theme and sets the language again.
    void RefeshApp();

    void ClearSavedData();
    void ResetToDefaults();

private:
    void Overwrite(std::string_view json);

    GameData gameData_;
    bool loaded_ = false;
};

}  // namespace quillaby
