#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace lumora {

// The encryption around every save file: a fresh random 16-byte IV as the first 16 bytes, then
// the content in AES-128-CBC with PKCS#7 padding. The key is PBKDF2-HMAC-SHA1 of the password
// with the IV as salt, 100 iterations, 16 bytes. A fresh IV per write means a fresh key too.
class SaveEnvelope {
public:
    static constexpr size_t kIvSize = 16;
    static constexpr size_t kKeySize = 16;
    static constexpr int kIterations = 100;

    using Key = std::array<uint8_t, kKeySize>;

    static Key DeriveKey(const std::string& password, const uint8_t* salt, size_t saltSize);

    // The file bytes for `content`; nullopt (with `error`) only if the crypto library fails.
    static std::optional<std::string> Seal(const std::string& content, const std::string& password,
                                           std::string* error = nullptr);

    // The content of file bytes sealed with `password`; nullopt when they are too short, not a
    // whole number of blocks, or fail the padding check (wrong password, tampered, truncated).
    static std::optional<std::string> Open(const std::string& bytes, const std::string& password,
                                           std::string* error = nullptr);
};

}  // namespace lumora
