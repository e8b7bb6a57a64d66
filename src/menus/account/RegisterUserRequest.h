#pragma once

#include <string>
#include <vector>

#include "runtime/base/Json.h"

namespace quillaby {

/// What is wrong with a form, if anything.
struct ValidationResult {
    static constexpr int OK = 0;
    static constexpr int ERROR = 1;

    int Result = OK;

    /// The keys of the texts for the user.
    std::vector<std::string> Messages;

    static ValidationResult ok() { return {}; }
    static ValidationResult error(std::string message) { return ok().Failed(std::move(message)); }
    ValidationResult& Failed(std::string message);
};

struct RegisterUserRequest {
    std::string username;
    std::string email;
    std::string password;

    void Fields(JsonFields& field) {
        field("username", username);
        field("email", email);
        field("password", password);
    }
};

}  // namespace quillaby
