#pragma once

#include <cstdint>
#include <string>

#include <fmt/core.h>

namespace quillaby {

/// Why a call to the backend failed.
struct Error {
    /// The key of the text for the user.
    std::string Key;
    /// The transport's own words.
    std::string Message;
    /// The HTTP status; 0 when no answer arrived.
    std::int64_t StatusCode = -1;

    bool IsUnauthorized() const { return StatusCode == 401; }
    bool IsAuthenticationError() const { return IsUnauthorized() || StatusCode == 403; }
    std::string ToString() const { return fmt::format("{} ({}): {}", Key, StatusCode, Message); }
};

}  // namespace quillaby
