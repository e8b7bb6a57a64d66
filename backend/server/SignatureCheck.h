#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/settings/Deployment.h"

namespace quillaby::backend {

/// What a request offers as proof that the game made it.
struct SignedRequest {
    std::string timestamp;
    std::string signature;
    std::string nonce;
    std::string_view body;
};

/// Tells whether a request was signed with this deployment's values.
///
/// The timestamp's age does not count: a child's tablet may have any idea of the time, and a repeated update is
/// harmless.
class SignatureCheck {
public:
    explicit SignatureCheck(Deployment deployment) : deployment_(std::move(deployment)) {}

    bool Accepts(const SignedRequest& request) const;

private:
    static constexpr std::size_t BLOCK = 16;
    static constexpr std::size_t NONCE_LENGTH = 6;

    bool FitsUnder(std::string_view iv, const SignedRequest& request) const;

    /// Empty when the text was not enciphered with the key.
    std::string Decipher(std::string_view iv, std::string_view base64) const;

    Deployment deployment_;
};

}  // namespace quillaby::backend
