/*
 * Decides whether a request's timestamp and signature decipher as this deployment's key demands.
 * Accepts tries two initialisation vectors, one made from the nonce and one fixed, and FitsUnder
 * runs the same checks under each. Decipher turns a failure into an empty string, which neither
 * check takes for a match.
 */
#include "backend/server/SignatureCheck.h"

#include <stdexcept>

#include "hosts/desktop/services/OpenSslCrypto.h"
#include "runtime/base/Text.h"

namespace quillaby::backend {
namespace {

bool IsDecimal(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

bool SignatureCheck::Accepts(const SignedRequest& request) const {
    if (request.nonce.size() != NONCE_LENGTH || !IsDecimal(request.nonce)) return false;
    std::string nonceIv = request.nonce;
    // The 6 digits are followed by 10 copies of the filler's first character to fill the 16 bytes.
    nonceIv.resize(BLOCK, deployment_.signingFiller.front());
    // The first request of a run is enciphered before the nonce that it carries exists.
    return FitsUnder(nonceIv, request) || FitsUnder(deployment_.signingIv, request);
}

bool SignatureCheck::FitsUnder(std::string_view iv, const SignedRequest& request) const {
    if (!IsDecimal(Decipher(iv, request.timestamp))) return false;
    if (request.body.empty() && request.signature.empty()) return true;
    // The hash covers the timestamp as it was sent, still enciphered, not its digits.
    const std::string signedText = std::string(request.body) + deployment_.signingSeparator + request.timestamp;
    return Decipher(iv, request.signature) == Text::Hex(OpenSslCrypto().Sha256(signedText));
}

std::string SignatureCheck::Decipher(std::string_view iv, std::string_view base64) const {
    try {
        return OpenSslCrypto::AesDecrypt(deployment_.signingKey, iv, Text::FromBase64(base64));
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace quillaby::backend
