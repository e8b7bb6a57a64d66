#pragma once

#include <string>
#include <string_view>

namespace quillaby {

/// RSA with OAEP padding under the deployment's key pair, with cipher texts in base64. A missing key throws.
class RSAEncryptor {
public:
    static std::string Encrypt(std::string_view text);
    static std::string Decryption(std::string_view text);

    static bool CompareBytearrays(std::string_view a, std::string_view b) { return a == b; }
};

}  // namespace quillaby
