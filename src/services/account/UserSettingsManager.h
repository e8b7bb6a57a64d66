#pragma once

#include <functional>
#include <string>

#include "runtime/base/PerRun.h"
#include "services/account/AuthenticationResponse.h"
#include "services/backend/HttpManager.h"

namespace quillaby {

/// Keeps the settings record in step with the account's copy.
class UserSettingsManager {
public:
    static constexpr const char* SETTINGS_PATH = "/api/settings";

    static UserSettingsManager& Instance() { return PerRun<UserSettingsManager>(); }

    /// The account's settings have been applied by the time `onSuccess` runs. An answer that cannot be read, such as
    /// one cut short on its way, is a failure.
    void FetchSettings(std::function<void(const AuthenticationResponse&)> onSuccess,
                       HttpManager::OnError onError) const;
    /// Settings that cannot be read are logged and change nothing, so that the login goes on.
    void ProcessSettings(const AuthenticationResponse& response) const;

    /// Stores the settings on the device and, while somebody is logged in, uploads them.
    void SaveGameData() const;

    /// Uploads without storing. A backend that no longer knows the token logs the user out.
    void UpdateSettings() const;
    void UpdateSettings(std::string json) const;
};

}  // namespace quillaby
