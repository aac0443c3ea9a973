// The save password comes from the build or the environment and must be 16 letters and digits.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "data/SaveFixture.h"
#include "data/SavePassword.h"

namespace lumora::test {
namespace {

// Feeds candidate values to the password resolver directly, then goes through start-up with the
// real environment variable. A null or empty value falls back to the built-in password, a
// well-formed one replaces it, and a bad one yields an error and leaves the output alone. The
// start-up test then proves that the chosen password is the one the save file is encrypted with.
TEST(SavePasswordTest, OnlySixteenLettersAndDigitsAreAccepted) {
    struct Case {
        const char* env;
        bool ok;
    };
    // The rows with a dash, a space and a two-byte letter are all 16 bytes long, so only the
    // character check can refuse them.
    const Case cases[] = {
        {nullptr, true},                  // the build's value
        {"", true},                       // empty = not set
        {"Zz09Zz09Zz09Zz09", true},
        {"Zz09Zz09Zz09Zz0", false},       // 15
        {"Zz09Zz09Zz09Zz09a", false},     // 17
        {"Zz09Zz09Zz09Zz0-", false},
        {"Zz09Zz09 z09Zz09", false},
        {"Zz09Zz09\xc3\xa9z09Zz0", false},  // a non-ASCII letter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.env ? c.env : "(unset)");
        // A marker of nine characters, itself no valid password, shows whether the call touched
        // its output.
        std::string password = "unchanged";
        auto err = ResolveSavePassword(c.env, password);
        EXPECT_EQ(!err, c.ok);
        if (c.ok) {
            EXPECT_TRUE(IsValidSavePassword(password));
            EXPECT_EQ(password, c.env && *c.env ? std::string(c.env) : BuiltInSavePassword());
        } else {
            EXPECT_EQ(password, "unchanged");
            EXPECT_NE(err->find("LUMORA_SAVE_PASSWORD"), std::string::npos) << *err;
            EXPECT_EQ(err->find(c.env), std::string::npos) << "the message must not show the value";
        }
    }
    EXPECT_TRUE(IsValidSavePassword(BuiltInSavePassword()));
}

// The variable belongs to the whole process, so its earlier state is captured before the test body
// runs and restored afterwards, with unset kept distinct from empty.
class SavePasswordStartUpTest : public SaveFixture {
protected:
    ~SavePasswordStartUpTest() override {
        if (saved_) ::setenv("LUMORA_SAVE_PASSWORD", saved_->c_str(), 1);
        else ::unsetenv("LUMORA_SAVE_PASSWORD");
    }
    std::optional<std::string> saved_ = [] {
        const char* v = std::getenv("LUMORA_SAVE_PASSWORD");
        return v ? std::optional<std::string>(v) : std::nullopt;
    }();
};

TEST_F(SavePasswordStartUpTest, TheEnvironmentOverridesAndABadValueStopsStartUp) {
    ::setenv("LUMORA_SAVE_PASSWORD", "short", 1);
    auto err = GameManager::PrepareSaves(dir().path());
    ASSERT_TRUE(err);
    EXPECT_NE(err->find("16 letters and digits"), std::string::npos);

    ::setenv("LUMORA_SAVE_PASSWORD", "Env0Override0Pw1", 1);
    ASSERT_EQ(GameManager::PrepareSaves(dir().path()), std::nullopt);
    EXPECT_EQ(GameManager::saveSettings.password, "Env0Override0Pw1");
    GameManager::LoadGameData();
    // Opening with the override and failing with the built-in password shows which one sealed the
    // file.
    EXPECT_EQ(SaveStore::Inspect(SavePath("GameSettings"), "Env0Override0Pw1").state, SaveStore::FileState::Readable);
    EXPECT_EQ(SaveStore::Inspect(SavePath("GameSettings"), BuiltInSavePassword()).state,
              SaveStore::FileState::Unreadable);
}

}  // namespace
}  // namespace lumora::test
