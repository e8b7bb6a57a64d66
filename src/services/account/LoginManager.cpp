#include "services/account/LoginManager.h"

#include "app/Game.h"
#include "app/SceneChanger.h"
#include "core/EDebug.h"
#include "core/EventManager.h"
#include "runtime/base/Random.h"
#include "runtime/host/Host.h"
#include "services/account/UserSettingsManager.h"
#include "services/backend/DeviceManager.h"
#include "services/backend/ErrorFactory.h"
#include "services/outreach/AttributionManager.h"

namespace quillaby {

void LoginManager::Init(ProgressStore& progress) {
    if (progress_) return;
    progress_ = progress;
    token_ = Host::Current().preferences.Get(PrefKeys::REFRESH_TOKEN).value_or("");
    // The answer may never come, and no save may put a model that was never loaded in place of the stored one.
    progress.LoadProgress();
    // An answer that comes after the child has logged in or out by hand speaks of a login that is over.
    const auto stillAsked = [this, asked = token_] { return token_ == asked; };
    UserSettingsManager::Instance().FetchSettings(
        [this, stillAsked](const auto& response) {
            if (stillAsked()) OnTokenLogin(response);
        },
        [this, stillAsked](const Error& error) {
            if (stillAsked() && error.IsAuthenticationError()) OnTokenRefused();
        });
}

void LoginManager::OnTokenLogin(const AuthenticationResponse& response) {
    SetUserData(response);
    SetLoggedIn(true);
    progress_->ProcessProgress(response);
}

void LoginManager::OnTokenRefused() {
    SetLoggedIn(false);
    if (!HasToken()) return;  // The device's own progress is on show already.
    ClearLoginData(true);
    SceneChanger::ShowLoginSPage();
}

void LoginManager::Login(const std::string& username, const std::string& password, HttpManager::OnSuccess onSuccess,
                         HttpManager::OnError onError, const Tracked* asker) {
    Login({username, password, DeviceManager::Instance().GetDeviceInfo(), true}, std::move(onSuccess),
          std::move(onError), asker);
}

void LoginManager::Login(const LoginRequest& login, HttpManager::OnSuccess onSuccess, HttpManager::OnError onError,
                         const Tracked* asker) {
    const auto fail = [onError = std::move(onError)](const Error& error) {
        OnError(error);
        if (onError) onError(error);
    };
    const auto goBack = WhileAlive(asker ? *asker : *this, SceneChanger::GoBackOrMain);
    // The name comes before the answer is taken in: the device keeps the account's copy under it from the first save,
    // and a relaunch with the token finds it there.
    const auto succeed = [this, login, fail, goBack, onSuccess = std::move(onSuccess)](const std::string& text) {
        try {
            const auto response = Json::FromText<AuthenticationResponse>(text);
            Game::Instance().GetGameData().UserData.Username = login.username;
            OnSuccess(response, login.rememberMe);
        } catch (const JsonError& unreadable) {
            return fail(ErrorFactory::GetError(unreadable.what()));
        }
        Game::Instance().SaveGameData();
        goBack();
        if (onSuccess) onSuccess(text);
    };
    ClearLoginData(false);
    HttpManager::Instance().Post("/api/authenticate", Json::ToText(login), succeed, fail);
}

void LoginManager::OnSuccess(const AuthenticationResponse& response, bool persistToken) {
    SetUserData(response);
    SetLoggedIn(true);
    Accept(response, persistToken);
    AttributionManager::Instance().LogLogin();

    if (response.settings.empty()) {
        UserSettingsManager::Instance().UpdateSettings();
    } else {
        UserSettingsManager::Instance().ProcessSettings(response);
    }
    if (response.progress.empty()) {
        progress_->SaveProgress(true);
    } else {
        progress_->ProcessProgress(response);
    }
}

void LoginManager::OnError(const Error& error) {
    Log::Error("Error Response: {}: {}", error.StatusCode, error.Message);
}

void LoginManager::Accept(const AuthenticationResponse& response, bool persistToken) {
    token_ = response.refreshToken;
    if (!persistToken) return;
    Host::Current().preferences.Set(PrefKeys::REFRESH_TOKEN, token_);
    Host::Current().preferences.Flush();
}

// The request still carries the token, so that the backend ends this login and no other.
void LoginManager::Logout() {
    SetLoggedIn(false);
    HttpManager::Instance().Post(
        "/cp/logout", "{}", [](const std::string&) { EDebug::Log("Logout Successful"); },
        [](const Error& error) { Log::Debug("ERROR {}", error.Message); });
    ClearLoginData(true);
}

void LoginManager::ClearLoginData(bool clearProgress) {
    token_.clear();
    userId_.clear();
    Game::Instance().GetGameData().UserData = {};
    Game::Instance().SaveGameData();
    Host::Current().preferences.Delete(PrefKeys::REFRESH_TOKEN);
    Host::Current().preferences.Flush();
    if (clearProgress) progress_->ResetProgress();
}

void LoginManager::SetLoggedIn(bool value) {
    isLogged_ = value;
    LoginStateChanged.Raise(value);
    EventManager::Instance().Publish(value ? EventManager::ON_LOGGED_IN : EventManager::ON_LOGGED_OUT, this, {value});
}

void LoginManager::SetHeaders(HttpRequest& request) {
    if (HasToken()) request.headers.emplace_back("Bearer-Token", token_);
    request.headers.emplace_back("Nonce", GetNonce(true));
}

const std::string& LoginManager::GetNonce(bool generateIfNull) {
    if (nonce_.empty() && generateIfNull) GenerateNonce();
    return nonce_;
}

void LoginManager::GenerateNonce() {
    nonce_ = std::to_string(Random::Range(100'000, 1'000'000));
}

}  // namespace quillaby
