#pragma once

#include <string>

#include "runtime/base/Json.h"

namespace quillaby {

/// The backend's answer to a login, and to a fetch of the settings or the progress.
struct AuthenticationResponse {
    std::string refreshToken;
    /// The account's two documents as JSON, or empty while it has none.
    std::string settings;
    std::string progress;
    std::string profileId;

    void Fields(JsonFields& field) {
        field("refreshToken", refreshToken);
        field("settings", settings);
        field("progress", progress);
        field("profileId", profileId);
    }
};

}  // namespace quillaby
