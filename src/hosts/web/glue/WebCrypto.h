/*
 * Passes hashing, AES and random bytes on to the page's `ciphers` object. Inputs cross as views of
 * the caller's own memory, and each result comes back as a byte string.
 */
#pragma once

#include <stdexcept>

#include "hosts/web/glue/Script.h"
#include "runtime/host/Crypto.h"

namespace quillaby {

/// The browser's own ciphers answer only later, and only on secure pages, so these come from a library. It has no RSA.
class WebCrypto : public Crypto {
public:
    explicit WebCrypto(const Script& page) : ciphers_(page["ciphers"]) {}

    std::string Sha256(std::string_view bytes) override {
        return ciphers_.call<std::string>("sha256", BytesFor(bytes));
    }

    std::string AesEncrypt(std::string_view key, std::string_view iv, std::string_view bytes) override {
        // Checked on this side because functions called through a Script never throw, so wrong
        // lengths must be turned away before the call. An IV of 12 bytes, for example, ends here.
        if ((key.size() != 16 && key.size() != 24 && key.size() != 32) || iv.size() != 16) {
            throw std::invalid_argument("AES takes a key of 16, 24 or 32 bytes and an IV of 16");
        }
        return ciphers_.call<std::string>("aesEncrypt", BytesFor(key), BytesFor(iv), BytesFor(bytes));
    }

    // Callers must be ready for a std::runtime_error from both RSA methods, whatever the
    // arguments.
    std::string RsaEncrypt(std::string_view, std::string_view) override { throw std::runtime_error(NO_RSA); }
    std::string RsaDecrypt(std::string_view, std::string_view) override { throw std::runtime_error(NO_RSA); }

    std::string RandomBytes(std::size_t count) override { return ciphers_.call<std::string>("randomBytes", count); }

private:
    static constexpr const char* NO_RSA = "There is no RSA in a browser";

    Script ciphers_;
};

}  // namespace quillaby
