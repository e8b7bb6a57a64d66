#pragma once

#include <string>

#include "runtime/base/Json.h"

namespace quillaby {

struct LoginRequest {
    std::string username;
    std::string password;
    std::string deviceId;
    /// Whether the device keeps the token for its next launches.
    bool rememberMe = false;

    void Fields(JsonFields& field) {
        field("username", username);
        field("password", password);
        field("deviceId", deviceId);
        field("rememberMe", rememberMe);
    }
};

}  // namespace quillaby
