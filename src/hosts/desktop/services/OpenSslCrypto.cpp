/*
 * Hashes, enciphers and draws random bytes with OpenSSL, taking and returning raw bytes in
 * strings. Both AES directions share one function, as do both RSA directions, and the public
 * methods only choose the direction and decode the key. Failures become exceptions through one
 * check, which also empties OpenSSL's error queue.
 */
#include "hosts/desktop/services/OpenSslCrypto.h"

#include <stdexcept>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/sha.h>
#include <openssl/x509.h>

#include "hosts/desktop/Handle.h"

namespace quillaby {
namespace {

using RsaKey = Handle<EVP_PKEY, EVP_PKEY_free>;

const unsigned char* Input(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Output(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void Require(bool succeeded, const char* complaint) {
    if (succeeded) return;
    ERR_clear_error();  // The queue is shared with TLS connections, which would take the error for their own.
    throw std::runtime_error(complaint);
}

const EVP_CIPHER* AesVariant(std::size_t keyLength) {
    switch (keyLength) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: throw std::runtime_error("An AES key has 16, 24 or 32 bytes");
    }
}

// The values are those that EVP_CipherInit_ex expects for its direction.
enum AesDirection { Decipher = 0, Encipher = 1 };

std::string ApplyAes(AesDirection direction, std::string_view key, std::string_view iv, std::string_view bytes) {
    constexpr std::size_t BLOCK = 16;
    const EVP_CIPHER* variant = AesVariant(key.size());
    // OpenSSL gets only a pointer to the vector and reads a full block from it, so a shorter one
    // would be read past its end.
    Require(iv.size() == BLOCK, "An AES initialisation vector has 16 bytes");

    const Handle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
    // Padding adds 1 to 16 bytes, so one spare block is enough. Enciphering 5 bytes gives a body
    // of 0 and a tail of 16; enciphering 16 bytes gives 16 and 16, which fills the buffer of 32.
    std::string result(bytes.size() + BLOCK, '\0');
    int body = 0;
    int tail = 0;
    // The steps stop at the first failure. When deciphering, incomplete blocks and wrong padding
    // show up only in the final step.
    Require(
        context && EVP_CipherInit_ex(context.get(), variant, nullptr, Input(key), Input(iv), direction) > 0 &&
            EVP_CipherUpdate(context.get(), Output(result), &body, Input(bytes), static_cast<int>(bytes.size())) > 0 &&
            EVP_CipherFinal_ex(context.get(), Output(result) + body, &tail) > 0,
        "The data does not fit the AES key");
    result.resize(body + tail);
    return result;
}

/// OpenSSL enciphers and deciphers through two pairs of functions of the same shape.
std::string ApplyRsa(const RsaKey& key, decltype(EVP_PKEY_encrypt_init) begin, decltype(EVP_PKEY_encrypt) apply,
                     std::string_view bytes) {
    // A key that could not be decoded arrives here as null.
    Require(key != nullptr, "The RSA key is not in DER form");
    const Handle<EVP_PKEY_CTX, EVP_PKEY_CTX_free> context(EVP_PKEY_CTX_new(key.get(), nullptr));
    Require(
        context && begin(context.get()) > 0 && EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING) > 0,
        "The key is not an RSA key");
    // The length goes in as the room available and comes back as the bytes written. A 2048-bit key
    // has room for 256 bytes: enciphering fills them all, deciphering gives back less. OAEP with
    // its default SHA-1 takes 42 of them, so at most 214 bytes can be enciphered at once.
    auto length = static_cast<std::size_t>(EVP_PKEY_get_size(key.get()));
    std::string result(length, '\0');
    Require(apply(context.get(), Output(result), &length, Input(bytes), bytes.size()) > 0,
            "The data does not fit the RSA key");
    result.resize(length);
    return result;
}

}  // namespace

std::string OpenSslCrypto::Sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    Require(SHA256(Input(bytes), bytes.size(), Output(digest)) != nullptr, "SHA-256 is not available");
    return digest;
}

std::string OpenSslCrypto::AesEncrypt(std::string_view key, std::string_view iv, std::string_view bytes) {
    return ApplyAes(Encipher, key, iv, bytes);
}

std::string OpenSslCrypto::AesDecrypt(std::string_view key, std::string_view iv, std::string_view bytes) {
    return ApplyAes(Decipher, key, iv, bytes);
}

std::string OpenSslCrypto::RsaEncrypt(std::string_view publicKey, std::string_view bytes) {
    // The decoder moves the pointer that it is given, hence a local one.
    const unsigned char* der = Input(publicKey);
    const RsaKey key(d2i_PUBKEY(nullptr, &der, std::ssize(publicKey)));
    return ApplyRsa(key, EVP_PKEY_encrypt_init, EVP_PKEY_encrypt, bytes);
}

std::string OpenSslCrypto::RsaDecrypt(std::string_view privateKey, std::string_view bytes) {
    const unsigned char* der = Input(privateKey);
    // Recognises the kind of private key from its DER structure.
    const RsaKey key(d2i_AutoPrivateKey(nullptr, &der, std::ssize(privateKey)));
    return ApplyRsa(key, EVP_PKEY_decrypt_init, EVP_PKEY_decrypt, bytes);
}

std::string OpenSslCrypto::RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Output(bytes), static_cast<int>(count)) > 0, "The system has no random numbers");
    return bytes;
}

}  // namespace quillaby
