#pragma once

#include "runtime/host/Crypto.h"

namespace quillaby {

class OpenSslCrypto : public Crypto {
public:
    std::string Sha256(std::string_view bytes) override;
    std::string AesEncrypt(std::string_view key, std::string_view iv, std::string_view bytes) override;
    std::string RsaEncrypt(std::string_view publicKey, std::string_view bytes) override;
    std::string RsaDecrypt(std::string_view privateKey, std::string_view bytes) override;
    std::string RandomBytes(std::size_t count) override;

    /// The way back from `AesEncrypt`, which only the backend takes. Throws when the padding does not fit.
    static std::string AesDecrypt(std::string_view key, std::string_view iv, std::string_view bytes);
};

}  // namespace quillaby
