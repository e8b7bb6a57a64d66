/*
 * Checks the digest and the ciphers against fixed results, round trips and input that has to be
 * refused.
 */
#include <gtest/gtest.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include "hosts/desktop/Handle.h"
#include "hosts/desktop/services/OpenSslCrypto.h"
#include "runtime/base/Text.h"

namespace quillaby {

TEST(OpenSslCrypto, DigestsAndEnciphersAsTheStandardsSay) {
    OpenSslCrypto crypto;
    EXPECT_EQ(Text::Hex(crypto.Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

    const std::string iv = "0123456789abcdef";
    // The doubled text makes a key of 32 bytes, which means AES-256. Sixteen letters fill one
    // block exactly, and the result is still 32 bytes long because the padding adds a whole block.
    EXPECT_EQ(Text::Base64(crypto.AesEncrypt(iv + iv, iv, "sixteen letters!")),
              "ISq5hV8jgn6LrF0AFLAlea+f5BoSFaV9ulH4aqIN29w=");
    EXPECT_THROW(crypto.AesEncrypt("short", iv, "text"), std::runtime_error);
    EXPECT_THROW(crypto.AesEncrypt(iv, "short", "text"), std::runtime_error);
}

TEST(OpenSslCrypto, RsaGoesThereAndBackAndRefusesWhatDoesNotFit) {
    const Handle<EVP_PKEY, EVP_PKEY_free> pair(EVP_RSA_gen(1024));
    // The writer is called twice: with null it only returns the length, then it writes through
    // `out`, which it moves forward.
    const auto der = [&](auto write) {
        std::string bytes(write(pair.get(), nullptr), '\0');
        auto* out = reinterpret_cast<unsigned char*>(bytes.data());
        write(pair.get(), &out);
        return bytes;
    };
    OpenSslCrypto crypto;
    std::string sealed = crypto.RsaEncrypt(der(i2d_PUBKEY), "check");
    EXPECT_EQ(crypto.RsaDecrypt(der(i2d_PrivateKey), sealed), "check");

    sealed[5] ^= 1;
    EXPECT_THROW(crypto.RsaDecrypt(der(i2d_PrivateKey), sealed), std::runtime_error);
    // The 1024-bit key works on 128 bytes, part of which go to padding.
    EXPECT_THROW(crypto.RsaEncrypt(der(i2d_PUBKEY), std::string(87, 'x')), std::runtime_error);
    EXPECT_THROW(crypto.RsaEncrypt("no key", "check"), std::runtime_error);
}

}  // namespace quillaby
