#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillaby {

/// Ciphers and digests over raw bytes. A key that does not fit, or a cipher that the host lacks, throws.
class Crypto {
public:
    virtual ~Crypto() = default;

    virtual std::string Sha256(std::string_view bytes) = 0;

    /// AES in CBC mode with PKCS7 padding; the key's length chooses the variant.
    virtual std::string AesEncrypt(std::string_view key, std::string_view iv, std::string_view bytes) = 0;

    /// RSA with OAEP padding, under keys in DER form.
    virtual std::string RsaEncrypt(std::string_view publicKey, std::string_view bytes) = 0;
    virtual std::string RsaDecrypt(std::string_view privateKey, std::string_view bytes) = 0;

    /// Bytes that differ from launch to launch, whatever the run's seed.
    virtual std::string RandomBytes(std::size_t count) = 0;

    /// A random identifier in the 36-character lower-case form.
    std::string NewGuid();
};

}  // namespace quillaby
