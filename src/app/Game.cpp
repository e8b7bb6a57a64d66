/*
 * Fills one settings record in layers: defaults first, then a JSON text from the device's store or
 * from the caller written over them. GetGameData and LoadGameData share Overwrite, and loaded_
 * records that the defaults are in place. Since either call sets it, the store is read only by a
 * GetGameData that comes first or is forced.
 */
#include "app/Game.h"

#include "app/Localized.h"
#include "puzzles/levels/LevelFactory.h"
#include "runtime/base/Json.h"
#include "runtime/host/Host.h"

namespace quillaby {

Game::Game() : CurrentLevel(LevelFactory::GetLevel(LevelFactory::LEVEL1)) {}

GameData& Game::GetGameData(bool forceReload) {
    if (loaded_ && !forceReload) return gameData_;
    ResetToDefaults();
    Overwrite(Host::Current().preferences.Get(GAME_DATA).value_or(""));
    gameData_.Language = GameData::GetLanguageFromURLOrDefault(gameData_.Language);
    if (!gameData_.ThemeSettings.IsInitialized) gameData_.ThemeSettings = ThemeSettings::GetDefault();
    if (!gameData_.SoundSettings.IsInitialized) gameData_.SoundSettings = SoundSettings::GetDefault();
    return gameData_;
}

void Game::SaveGameData() {
    Preferences& preferences = Host::Current().preferences;
    // GetGameData reads the store first if nothing is loaded yet, so an early save does not
    // replace the stored record with bare defaults.
    preferences.Set(GAME_DATA, Json::ToText(GetGameData().Round()));
    preferences.Flush();
}

GameData& Game::LoadGameData(std::string_view json, bool refresh) {
    if (!loaded_) ResetToDefaults();
    Overwrite(json);
    if (refresh) RefeshApp();
    return gameData_;
}

void Game::RefeshApp() {
    Refreshing.Raise();
    Localized::Instance().SetLanguage(GetGameData().Language);
}

void Game::ClearSavedData() {
    Host::Current().preferences.Delete(GAME_DATA);
}

void Game::ResetToDefaults() {
    gameData_ = GameData::getDefault();
    loaded_ = true;
}

void Game::Overwrite(std::string_view json) {
    if (json.empty()) return;
    try {
        Json::Overwrite(json, gameData_);
    } catch (const JsonError& error) {
        Log::Error("The settings could not be read: {}", error.what());
    }
}

}  // namespace quillaby
