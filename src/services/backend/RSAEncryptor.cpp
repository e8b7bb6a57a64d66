#include "services/backend/RSAEncryptor.h"

#include "core/settings/Deployment.h"
#include "runtime/base/Text.h"
#include "runtime/host/Host.h"

namespace quillaby {

std::string RSAEncryptor::Encrypt(std::string_view text) {
    return Text::Base64(Host::Current().crypto.RsaEncrypt(Text::FromBase64(Deployment::Instance().rsaPublicKey), text));
}

std::string RSAEncryptor::Decryption(std::string_view text) {
    const std::string key = Text::FromBase64(Deployment::Instance().rsaPrivateKey);
    return Host::Current().crypto.RsaDecrypt(key, Text::FromBase64(text));
}

}  // namespace quillaby
