#include "services/account/UserSettingsManager.h"

#include "app/Game.h"
#include "services/account/LoginManager.h"
#include "services/backend/Payload.h"

namespace quillaby {

void UserSettingsManager::FetchSettings(std::function<void(const AuthenticationResponse&)> onSuccess,
                                        HttpManager::OnError onError) const {
    const auto apply = [this, onSuccess = std::move(onSuccess)](const std::string& text) {
        const auto response = Json::FromText<AuthenticationResponse>(text);
        ProcessSettings(response);
        if (onSuccess) onSuccess(response);
    };
    HttpManager::Instance().Get(SETTINGS_PATH, apply, std::move(onError));
}

void UserSettingsManager::ProcessSettings(const AuthenticationResponse& response) const {
    if (!response.settings.empty()) Game::Instance().LoadGameData(response.settings, true);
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
