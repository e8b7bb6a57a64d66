#include "services/account/UserSettingsManager.h"

#include "app/Game.h"
#include "services/account/LoginManager.h"
#include "services/backend/ErrorFactory.h"
#include "services/backend/Payload.h"

namespace quillaby {

void UserSettingsManager::FetchSettings(std::function<void(const AuthenticationResponse&)> onSuccess,
                                        HttpManager::OnError onError) const {
    const auto apply = [this, onSuccess = std::move(onSuccess), onError](const std::string& text) {
        AuthenticationResponse response;
        try {
            response = Json::FromText<AuthenticationResponse>(text);
        } catch (const JsonError& unreadable) {
            if (onError) onError(ErrorFactory::GetError(unreadable.what()));
            return;
        }
        ProcessSettings(response);
        if (onSuccess) onSuccess(response);
    };
    HttpManager::Instance().Get(SETTINGS_PATH, apply, std::move(onError));
}

// The user name in the record says whose login, and whose progress on the device, this is: the account's copy of the
// settings only fills it in where the device has none.
void UserSettingsManager::ProcessSettings(const AuthenticationResponse& response) const {
    if (response.settings.empty()) return;
    Game& game = Game::Instance();
    std::string username = game.GetGameData().UserData.Username;
    game.LoadGameData(response.settings, false);
    if (!username.empty()) game.GetGameData().UserData.Username = std::move(username);
    game.RefeshApp();
}

void UserSettingsManager::SaveGameData() const {
    Game::Instance().SaveGameData();
    if (LoginManager::Instance().IsLoggedIn()) UpdateSettings();
}

void UserSettingsManager::UpdateSettings() const {
    UpdateSettings(Json::ToText(Game::Instance().GetGameData().Round()));
}

void UserSettingsManager::UpdateSettings(std::string json) const {
    HttpManager::Instance().Put(SETTINGS_PATH, Json::ToText(Payload{std::move(json)}), {}, [](const Error& error) {
        if (error.IsUnauthorized()) LoginManager::Instance().Logout();
    });
}

}  // namespace quillaby
