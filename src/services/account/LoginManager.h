#pragma once

#include <string>

#include "runtime/base/Event.h"
#include "runtime/base/PerRun.h"
#include "services/account/LoginRequest.h"
#include "services/account/ProgressStore.h"
#include "services/backend/HttpManager.h"

namespace quillaby {

struct PrefKeys {
    static constexpr const char* REFRESH_TOKEN = "REFRESH_KEY";
};

/// Who is logged in, and the three ways in which that changes: by the stored token, by a password, and by logging out.
class LoginManager : public Tracked {
public:
    /// Raised, like the two bus keys, whenever the state is set, changed or not.
    Event<bool> LoginStateChanged;

    static LoginManager& Instance() { return PerRun<LoginManager>(); }

    /// Shows the device's own progress and tries the stored token, once in a run. The other ways need it to have run.
    void Init(ProgressStore& progress);

    /// On success the account's settings and progress take over, or are sent to it when it has none, and the scene
    /// goes back, unless the login has an `asker` and that is gone by then: the child has moved on.
    void Login(const LoginRequest& login, HttpManager::OnSuccess onSuccess = {}, HttpManager::OnError onError = {},
               const Tracked* asker = nullptr);
    /// A login that the device remembers.
    void Login(const std::string& username, const std::string& password, HttpManager::OnSuccess onSuccess = {},
               HttpManager::OnError onError = {}, const Tracked* asker = nullptr);

    /// Leaves the device with an empty city.
    void Logout();
    void ClearLoginData(bool clearProgress);

    void SetLoggedIn(bool value);
    bool IsLoggedIn() const { return isLogged_; }
    /// The account's profile id, or empty.
    const std::string& GetUserId() const { return userId_; }

    void SetToken(std::string token) { token_ = std::move(token); }
    /// True without a login too, when the backend has not answered to the stored token.
    bool HasToken() const { return !token_.empty(); }

    void SetHeaders(HttpRequest& request);
    /// Six digits that stay the same for the run; empty until they are made.
    const std::string& GetNonce(bool generateIfNull);
    void GenerateNonce();

private:
    void OnTokenLogin(const AuthenticationResponse& response);
    void OnTokenRefused();
    void OnSuccess(const AuthenticationResponse& response, bool persistToken);
    static void OnError(const Error& error);
    void SetUserData(const AuthenticationResponse& response) { userId_ = response.profileId; }
    void Accept(const AuthenticationResponse& response, bool persistToken);

    Ref<ProgressStore> progress_;
    std::string token_;
    std::string userId_;
    std::string nonce_;
    bool isLogged_ = false;
};

}  // namespace quillaby
