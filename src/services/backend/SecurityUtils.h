#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillaby {

/// Signs requests with the values that the deployment shares with its backend.
class SecurityUtils {
public:
    static constexpr std::size_t MIN_LENGTH = 16;

    /// AES in base64. Should the cipher fail, that is logged and the text comes back as it is.
    static std::string Encrypt(std::string_view plainText);

    /// The hexadecimal SHA-256 of the two texts with the separator between them.
    static std::string GetHash(std::string_view input, std::string_view salt);

    /// The run's nonce, filled up; the deployment's own value while there is no nonce.
    static std::string GetIV();

    static std::string pad(std::string input, std::size_t minLen = MIN_LENGTH);
};

}  // namespace quillaby
