#include "services/backend/SecurityUtils.h"

#include "core/settings/Deployment.h"
#include "runtime/base/Text.h"
#include "runtime/host/Host.h"
#include "services/account/LoginManager.h"

namespace quillaby {

std::string SecurityUtils::Encrypt(std::string_view plainText) {
    try {
        return Text::Base64(Host::Current().crypto.AesEncrypt(Deployment::Instance().signingKey, GetIV(), plainText));
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        return std::string(plainText);
    }
}

std::string SecurityUtils::GetHash(std::string_view input, std::string_view salt) {
    const std::string joined = fmt::format("{}{}{}", input, Deployment::Instance().signingSeparator, salt);
    return Text::Hex(Host::Current().crypto.Sha256(joined));
}

std::string SecurityUtils::GetIV() {
    const std::string& nonce = LoginManager::Instance().GetNonce(false);
    return nonce.empty() ? Deployment::Instance().signingIv : pad(nonce);
}

std::string SecurityUtils::pad(std::string input, std::size_t minLen) {
    if (input.size() < minLen) input.resize(minLen, Deployment::Instance().signingFiller.front());
    return input;
}

}  // namespace quillaby
