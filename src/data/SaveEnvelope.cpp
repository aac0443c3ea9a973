/*
 * Turns save content into encrypted file bytes and back. Seal draws a random IV, derives the key
 * from the password and that IV, encrypts, and puts the IV in front of the result. Open takes the
 * IV from the front, derives the same key again and decrypts the rest. Both go through Cipher, and
 * a failure comes back as nullopt with a text in the optional error argument.
 */
#include "data/SaveEnvelope.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace lumora {
namespace {

constexpr size_t kBlock = 16;

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

void SetError(std::string* error, const std::string& what) {
    if (!error) return;
    *error = what;
    if (unsigned long code = ERR_get_error()) {
        char buf[256];
        ERR_error_string_n(code, buf, sizeof buf);
        *error += std::string(" (") + buf + ")";
    }
    // Only the oldest queued error goes into the text; the rest is dropped so that a later failure
    // does not report a leftover from this one.
    ERR_clear_error();
}

// One pass of AES-128-CBC over `in`; `encrypt` pads, decrypt checks and strips the padding.
std::optional<std::string> Cipher(bool encrypt, const SaveEnvelope::Key& key, const uint8_t* iv,
                                  const uint8_t* in, size_t inSize, std::string* error) {
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) {
        SetError(error, "cannot create a cipher context");
        return std::nullopt;
    }
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv, encrypt ? 1 : 0) != 1) {
        SetError(error, "cannot start AES-128-CBC");
        return std::nullopt;
    }
    // Padding adds 1 to 16 bytes, so one extra block is enough: 20 bytes of content become 32, and
    // 32 become 48.
    std::string out(inSize + kBlock, '\0');
    int n1 = 0;
    int n2 = 0;
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    // Final continues where Update stopped. Encrypting 20 bytes gives n1 = 16 and n2 = 16; when
    // decrypting, Final is the step that checks the padding.
    if (EVP_CipherUpdate(ctx.get(), outBytes, &n1, in, static_cast<int>(inSize)) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), outBytes + n1, &n2) != 1) {
        SetError(error, encrypt ? "encryption failed" : "the content does not decrypt (wrong password or damaged file)");
        return std::nullopt;
    }
    out.resize(static_cast<size_t>(n1 + n2));
    return out;
}

}  // namespace

SaveEnvelope::Key SaveEnvelope::DeriveKey(const std::string& password, const uint8_t* salt, size_t saltSize) {
    Key key{};
    PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt, static_cast<int>(saltSize),
                      kIterations, EVP_sha1(), static_cast<int>(key.size()), key.data());
    return key;
}

std::optional<std::string> SaveEnvelope::Seal(const std::string& content, const std::string& password,
                                              std::string* error) {
    uint8_t iv[kIvSize];
    if (RAND_bytes(iv, sizeof iv) != 1) {
        SetError(error, "no random bytes for the IV");
        return std::nullopt;
    }
    const Key key = DeriveKey(password, iv, sizeof iv);
    auto body = Cipher(true, key, iv, reinterpret_cast<const uint8_t*>(content.data()), content.size(), error);
    if (!body) return std::nullopt;
    std::string out(reinterpret_cast<const char*>(iv), sizeof iv);
    out += *body;
    return out;
}

std::optional<std::string> SaveEnvelope::Open(const std::string& bytes, const std::string& password,
                                              std::string* error) {
    // The smallest sealed file is 32 bytes, the IV plus one block of pure padding for empty
    // content. A file of 40 bytes leaves 24 after the IV, which is not a multiple of 16, and is
    // refused.
    if (bytes.size() < kIvSize + kBlock || (bytes.size() - kIvSize) % kBlock != 0) {
        if (error)
            *error = "the file is " + std::to_string(bytes.size()) +
                     " bytes long, which is no IV followed by whole cipher blocks (truncated or not a save file)";
        return std::nullopt;
    }
    const auto* iv = reinterpret_cast<const uint8_t*>(bytes.data());
    const Key key = DeriveKey(password, iv, kIvSize);
    return Cipher(false, key, iv, iv + kIvSize, bytes.size() - kIvSize, error);
}

}  // namespace lumora
