/*
 * Hands each choice made on the settings panel to the manager that puts it in force, and keeps
 * none of them itself. The sliders are filled from the volume manager and the game record, then
 * write back to them as they move. Going back to saved or default values runs through one helper,
 * which swaps the record, restores the user name and refreshes the app. That refresh fills the
 * sliders again.
 */
#include "menus/settings/Settings.h"

#include "app/Game.h"
#include "menus/frame/MenuScript.h"
#include "runtime/host/Host.h"
#include "services/account/UserSettingsManager.h"
#include "ui/sound/BackGroundMusicPlayer.h"
#include "ui/sound/VolumeManager.h"
#include "ui/themes/ThemeManager.h"

namespace quillaby {

void Settings::ChangeBackground(const std::string& name) {
    ThemeManager::getInstance().ApplyBackground(name);
}

void Settings::ChangeBoardFrame(const std::string& name) {
    ThemeManager::getInstance().ApplyBoardFrame(name);
}

void Settings::ChangePieces(const std::string& name) {
    ThemeManager::getInstance().ApplyPieces(name, true);
}

void Settings::ChangeSquares(const std::string& name) {
    ThemeManager::getInstance().ApplySquares(name, true);
}

void Settings::ChangeLanguage(std::string_view lang) {
    ThemeManager::ChangeLanguage(lang);
}

void Settings::ChangeMusic(int index) {
    BackGroundMusicPlayer::Instance().Play(index, true);
}

void Settings::ChangeResolution(std::string_view value) {
    Window& window = Host::Current().window;
    // A value other than these two leaves the window as it is.
    if (value == "4:3") window.SetResolution(640, 480, true);
    if (value == "16:9") window.SetResolution(1920, 1080, true);
}

void Settings::LoadGameData() {
    Replace([] { Game::Instance().GetGameData(true); });
}

void Settings::ClearSettings() {
    Game::Instance().ClearSavedData();
    Replace([] { Game::Instance().ResetToDefaults(); });
}

// The user name is kept in the record, but it is no setting: it says whose login, and whose progress, this is.
void Settings::Replace(const Action& replaceRecord) {
    Game& game = Game::Instance();
    // This has to be a copy, because the record it is read from is about to be replaced.
    const std::string username = game.GetGameData().UserData.Username;
    replaceRecord();
    // The record is fetched anew, so no reference is held across the replacement.
    game.GetGameData().UserData.Username = username;
    // This comes last, so that whatever the refresh redraws reads the new record with its name
    // already restored.
    game.RefeshApp();
}

void Settings::SaveGameData() const {
    Game::Instance().GetGameData().MoveSpeed = replySpeedSlider->Value();
    UserSettingsManager::Instance().SaveGameData();
}

void Settings::OnStart() {
    // The sliders are filled before the speed handler is attached, so this first fill cannot write
    // to the record.
    ShowValues();
    Game::Instance().Refreshing.Subscribe(*this, &Settings::ShowValues);
    replySpeedSlider->ValueChanged.Subscribe(*this,
                                             [](float seconds) { Game::Instance().GetGameData().MoveSpeed = seconds; });
    // Inside a menu the volume sliders are connected when it opens, and elsewhere at once.
    if (auto* menu = Object().FindInParents<MenuScript>()) {
        menu->MenuOpened.Subscribe(*this, &Settings::SetVolumeSettings);
    } else {
        SetVolumeSettings();
    }
}

void Settings::ShowValues() const {
    const VolumeManager& volumes = VolumeManager::Instace();
    soundSlider->SetValue(volumes.GetMasterVolume());
    musicSlider->SetValue(volumes.GetMusicVolume());
    ambientSlider->SetValue(volumes.GetAmbientVolume());
    replySpeedSlider->SetValue(Game::Instance().GetGameData().MoveSpeed);
}

void Settings::SetVolumeSettings() {
    // The volumes may have changed since the start, for instance through the sound buttons, so
    // they are read again before the handlers are attached.
    ShowValues();
    soundSlider->ValueChanged.Subscribe(*this, [](float value) { VolumeManager::Instace().SetMasterVolume(value); });
    musicSlider->ValueChanged.Subscribe(*this, [](float value) { VolumeManager::Instace().SetMusicVolume(value); });
    ambientSlider->ValueChanged.Subscribe(*this, [](float value) { VolumeManager::Instace().SetAmbientVolume(value); });
}

}  // namespace quillaby
