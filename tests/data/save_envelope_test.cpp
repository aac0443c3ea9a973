// The save files' encryption, checked against independent implementations of the same
// algorithms (the openssl command and Python's hashlib).
#include <gtest/gtest.h>

#include <string>

#include "data/ProcessRun.h"
#include "data/SaveEnvelope.h"
#include "data/SaveFixture.h"

namespace lumora::test {
namespace {

// Seals text and opens it again, then checks the same format from both sides with outside tools.
// In one direction the game writes a save, its first 16 bytes are taken as the IV and salt, Python
// derives the key, and openssl decrypts the rest. In the other, openssl encrypts a record and the
// game loads it. The hex helper links the two worlds, since the command lines take text while the
// files hold raw bytes.
std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    // The unsigned type keeps both indexes within 0 to 15: byte 0xA9 gives digits[10] and
    // digits[9], "a9". A signed char would make it negative and index before the table.
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Python's print ends its line with a newline, which would spoil the exact key comparison and the
// length check of 32.
std::string Trim(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

// The key as Python derives it. The password is letters and digits only and the salt is hex,
// so the fixed program text cannot be broken out of.
std::string PythonKeyHex(const std::string& password, const std::string& ivHex) {
    const std::string program = "import hashlib; print(hashlib.pbkdf2_hmac('sha1', b'" + password +
                                "', bytes.fromhex('" + ivHex + "'), 100, 16).hex())";
    auto r = RunProcess({"python3", "-c", program});
    EXPECT_EQ(r.exitCode, 0);
    return Trim(r.out);
}

class SaveEnvelopeTest : public SaveFixture {};

TEST_F(SaveEnvelopeTest, ContentRoundTripsAndDamageIsRefused) {
    const std::string pw = "Abc123Def456Ghi7";
    // The lengths sit around the 16-byte block edge: empty, one byte, one short of a block,
    // exactly a block, and many blocks.
    for (const std::string& content : {std::string(), std::string("x"), std::string(15, 'a'), std::string(16, 'b'),
                                      std::string(1000, 'c')}) {
        auto sealed = SaveEnvelope::Seal(content, pw);
        ASSERT_TRUE(sealed);
        // Padding is added even to a full block: 15 bytes seal to 16 + 16 = 32, 16 bytes to 16 +
        // 32 = 48, and 1000 bytes to 16 + 63 * 16 = 1024.
        EXPECT_EQ(sealed->size(), 16 + (content.size() / 16 + 1) * 16) << "IV, then PKCS#7-padded blocks";
        EXPECT_EQ(SaveEnvelope::Open(*sealed, pw), content);
        // Another password fails the padding check, or (one time in 256) yields garbage that
        // the store then fails to parse; never the content.
        EXPECT_NE(SaveEnvelope::Open(*sealed, "Abc123Def456Ghi8"), std::optional<std::string>(content));
        // Without the last block, short contents leave a bare IV, and longer ones end in 'b' or
        // 'c', whose byte values are above 16 and so cannot be padding. Cutting one byte instead
        // leaves a partial block.
        EXPECT_EQ(SaveEnvelope::Open(sealed->substr(0, sealed->size() - 16), pw), std::nullopt);
        EXPECT_EQ(SaveEnvelope::Open(sealed->substr(0, sealed->size() - 1), pw), std::nullopt);
    }
}

TEST_F(SaveEnvelopeTest, OpensslAndPythonDecryptAFileTheGameWrote) {
    if (!HaveProgram("openssl") || !HaveProgram("python3")) GTEST_SKIP() << "openssl or python3 missing";
    GameManager::gameSaveData.coin = 4321;
    GameManager::gameSaveData.shopTime = "2030-01-02T03:04:05";
    GameManager::SaveGameData();
    const std::string file = Bytes(SavePath("GameSettings"));
    ASSERT_GT(file.size(), 32u);
    const std::string ivHex = Hex(file.substr(0, 16));
    const std::string keyHex = PythonKeyHex(GameManager::saveSettings.password, ivHex);
    // 32 hex digits are the 16 bytes of an AES-128 key; stopping here also catches a Python run
    // that printed nothing.
    ASSERT_EQ(keyHex.size(), 32u);
    // Our own derivation agrees with Python's.
    auto key = SaveEnvelope::DeriveKey(GameManager::saveSettings.password,
                                       reinterpret_cast<const uint8_t*>(file.data()), 16);
    EXPECT_EQ(Hex(std::string(key.begin(), key.end())), keyHex);

    const std::string body = dir().File("body.bin");
    ASSERT_TRUE(WriteFileAtomic(body, file.substr(16)));
    // The key and IV are given outright, so openssl derives nothing itself and expects bare
    // ciphertext; that is why the IV was cut off the body.
    auto r = RunProcess({"openssl", "enc", "-d", "-aes-128-cbc", "-K", keyHex, "-iv", ivHex, "-in", body});
    ASSERT_EQ(r.exitCode, 0);
    const Json entries = Json::parse(r.out);
    EXPECT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.at("GameSettings"), RecordToJson(GameManager::gameSaveData));
}

TEST_F(SaveEnvelopeTest, TheGameReadsAFileOpensslEncrypted) {
    if (!HaveProgram("openssl") || !HaveProgram("python3")) GTEST_SKIP() << "openssl or python3 missing";
    const std::string ivHex = "00112233445566778899aabbccddeeff";
    const std::string keyHex = PythonKeyHex(GameManager::saveSettings.password, ivHex);
    GameSaveData record;
    record.coin = 777;
    record.removeAds = true;
    const std::string plain = dir().File("plain.json");
    const std::string cipher = dir().File("cipher.bin");
    ASSERT_TRUE(WriteFileAtomic(plain, Json{{"GameSettings", RecordToJson(record)}}.dump()));
    auto r = RunProcess(
        {"openssl", "enc", "-e", "-aes-128-cbc", "-K", keyHex, "-iv", ivHex, "-in", plain, "-out", cipher});
    ASSERT_EQ(r.exitCode, 0);
    std::string iv;
    // Each pair of digits becomes one byte, "11" giving 17. The first pair gives a zero byte,
    // which std::string holds like any other.
    for (size_t i = 0; i < ivHex.size(); i += 2) iv += static_cast<char>(std::stoi(ivHex.substr(i, 2), nullptr, 16));
    // With an explicit key openssl does not store the IV in its output, so it is put in front by
    // hand to match the layout the game reads.
    ASSERT_TRUE(WriteFileAtomic(SavePath("GameSettings"), iv + Bytes(cipher)));
    GameManager::LoadGameData();
    EXPECT_EQ(GameManager::gameSaveData, record);
}

}  // namespace
}  // namespace lumora::test
