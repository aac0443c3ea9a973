// The io layer against files and folders that are hostile or unlucky: devices, FIFOs, folders,
// huge files, deep or huge JSON, links, names that cannot be made, a second writer.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/io/AtomicFile.h"
#include "platform/io/DataDir.h"
#include "platform/io/DataDirLock.h"
#include "platform/io/JsonRead.h"
#include "platform/io/KeepAside.h"
#include "platform/io/ResourceName.h"
#include "platform/io/Resources.h"
#include "platform/core/Log.h"
#include "platform/io/Settings.h"
#include "support/KeptFiles.h"
#include "support/TempDir.h"

namespace lumora {
namespace {

using Status = FileReadResult::Status;
namespace fs = std::filesystem;

// Puts awkward files, folders, links, names and numbers in front of the io layer and checks that
// they are refused with a message, not with a hang, a throw or a wrapped value. The file tests
// work in a TempDir of their own, and table tests make a new one per case, so nothing left by one
// case can decide the next. Status and message are both checked, because players and logs see the
// message. Some state belongs to the whole process, namely the environment variables and the count
// of writes made to fail, so a test that touches it has to use it up or put it back. This helper
// writes straight to the path and makes no parent folders, so the folder must exist first.
void Write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// One row of the table: make puts something at a path where nothing exists yet, and status is what
// reading that path must then give.
struct ReadCase {
    const char* name;
    // It may also use names beside the path, as the link cases do with ".real" and ".nothing".
    std::function<void(const std::string& path)> make;
    Status status;
};

// Opening a FIFO for reading normally waits for a writer, and /dev/zero never ends, so if the file
// type were not checked first this test would hang or run to the cap instead of failing neatly.
TEST(ReadFileBoundedTest, OnlyRegularFilesUpToTheCapAreReadAndNothingBlocks) {
    // Small, so both sides of the limit are cheap to make: 1000 bytes are read and 1001 are
    // refused. The lambdas use it without a capture, which compiles only while it is a
    // compile-time constant.
    constexpr size_t kCap = 1000;
    // The sparse file gets its length of 2^30 bytes from truncate, with no data written. An ASSERT
    // inside one of these lambdas leaves only the lambda, so the status check still runs. Links
    // are judged by what they lead to, which is why a dangling one counts as Missing and not as
    // NotRegular.
    const ReadCase cases[] = {
        {"a regular file", [](const std::string& p) { Write(p, "hello"); }, Status::Ok},
        {"exactly the cap", [](const std::string& p) { Write(p, std::string(kCap, 'x')); }, Status::Ok},
        {"one byte past the cap", [](const std::string& p) { Write(p, std::string(kCap + 1, 'x')); }, Status::TooLarge},
        {"a sparse gigabyte", [](const std::string& p) { Write(p, ""); ASSERT_EQ(::truncate(p.c_str(), 1LL << 30), 0); },
         Status::TooLarge},
        {"missing", [](const std::string&) {}, Status::Missing},
        {"a link to a regular file",
         [](const std::string& p) { Write(p + ".real", "linked"); fs::create_symlink(p + ".real", p); }, Status::Ok},
        {"a link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, Status::NotRegular},
        {"a FIFO with no writer", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         Status::NotRegular},
        {"a folder", [](const std::string& p) { fs::create_directory(p); }, Status::NotRegular},
        {"a dangling link", [](const std::string& p) { fs::create_symlink(p + ".nothing", p); }, Status::Missing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder per case keeps the name "file" free for mkfifo, create_symlink and
        // create_directory, which need it unused.
        test::TempDir dir;
        const std::string path = dir.File("file");
        c.make(path);
        const auto r = ReadFileBounded(path, kCap);
        EXPECT_EQ(r.status, c.status) << r.error;
        if (c.status == Status::Ok) {
            EXPECT_TRUE(r.error.empty());
        }
        // Missing is left out: for it only the status is fixed here, not the text.
        if (c.status == Status::NotRegular || c.status == Status::TooLarge) {
            EXPECT_NE(r.error.find(path), std::string::npos) << "the message names the file: " << r.error;
        }
    }
}

// A parser that calls itself once per level uses stack for each bracket, so deep input could end
// the process before any error is returned. The refusal has to come back as an ordinary error,
// even at 60000 levels.
TEST(JsonReadTest, NestingPastTheLimitIsRefusedWithoutRecursion) {
    struct Case {
        int depth;
        bool ok;
    };
    // The limit itself is allowed: kMaxJsonDepth levels parse and one more is refused.
    for (const Case c : {Case{1, true}, Case{kMaxJsonDepth, true}, Case{kMaxJsonDepth + 1, false}, Case{60000, false}}) {
        SCOPED_TRACE(c.depth);
        // Depth 3 gives "[[[]]]" here, and depth 2 gives {"a":{"a":1}} below. The innermost 1 is
        // not a level of its own, since the object text must still parse at exactly kMaxJsonDepth.
        const std::string arrays = std::string(static_cast<size_t>(c.depth), '[') + std::string(static_cast<size_t>(c.depth), ']');
        std::string objects;
        for (int i = 0; i < c.depth; ++i) objects += "{\"a\":";
        objects += "1" + std::string(static_cast<size_t>(c.depth), '}');
        for (const std::string& text : {arrays, objects}) {
            std::string error;
            auto j = ParseJsonBounded<nlohmann::ordered_json>(text, &error);
            EXPECT_EQ(j.has_value(), c.ok) << error;
            if (c.ok) {
                // dump() without arguments writes no spaces, so the texts are built without any
                // and can be compared whole.
                EXPECT_EQ(j->dump(), text);
            } else {
                EXPECT_NE(error.find("nested deeper than"), std::string::npos) << error;
            }
        }
    }
}

TEST(JsonReadTest, OrderedObjectsKeepTheFileOrderAndARepeatedKeyKeepsItsLastValue) {
    // The key "b" comes first with 1 and last with 4. It keeps its first place and takes the last
    // value, so the output starts with "b":4.
    auto j = ParseJsonBounded<nlohmann::ordered_json>(R"({"b":1,"a":{"y":2,"x":3},"c":[true,null,"s"],"b":4})");
    ASSERT_TRUE(j);
    EXPECT_EQ(j->dump(), R"({"b":4,"a":{"y":2,"x":3},"c":[true,null,"s"]})");
    // The plain json type sorts its keys, so only the rule for the repeated key is shared with the
    // ordered type.
    auto sorted = ParseJsonBounded<nlohmann::json>(R"({"b":1,"a":2,"b":3})");
    ASSERT_TRUE(sorted);
    EXPECT_EQ(sorted->dump(), R"({"a":2,"b":3})");
    std::string error;
    EXPECT_FALSE(ParseJsonBounded<nlohmann::json>("{\"a\":", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(ParseJsonBounded<nlohmann::json>("1 2")) << "trailing content is not JSON";
}

TEST(JsonReadTest, NumbersConvertOnlyWhenTheyFit) {
    // The expected results for one JSON text, where nullopt means that the conversion must refuse
    // it.
    struct Case {
        const char* json;
        std::optional<int64_t> asInt;  // in [-10, 10]
        std::optional<float> asFloat;
    };
    // The range has to be checked before the value is narrowed. 18446744073709551615 is 2^64-1,
    // which turned into int64_t would be -1 and would wrongly pass as lying in [-10, 10]. 1.8e22
    // is beyond int64_t but fits a float, while 1e300 is beyond both. A float without a fraction
    // counts as an integer, so 3.0 gives 3 and 2.5 gives nothing.
    const Case cases[] = {
        {"7", 7, 7.0f},
        {"0", 0, 0.0f},
        {"-10", -10, -10.0f},
        {"11", std::nullopt, 11.0f},
        {"-11", std::nullopt, -11.0f},
        {"3.0", 3, 3.0f},
        {"2.5", std::nullopt, 2.5f},
        {"1.8e22", std::nullopt, 1.8e22f},
        {"1e300", std::nullopt, std::nullopt},
        {"-1e300", std::nullopt, std::nullopt},
        {"18446744073709551615", std::nullopt, 1.8446744e19f},
        {"\"5\"", std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto j = nlohmann::json::parse(c.json);
        EXPECT_EQ(JsonInt(j, -10, 10), c.asInt);
        // A lower bound above zero holds for numbers the parser keeps as unsigned too.
        if (c.asInt && *c.asInt < 5) {
            // This runs for 0, -10 and 3.0, which fit the wide range but lie below 5. The value 7
            // is skipped because it fits both ranges.
            EXPECT_EQ(JsonInt(j, 5, 10), std::nullopt);
        }
        EXPECT_EQ(JsonFloat(j), c.asFloat);
    }
}

// KeepAside must find a free name however many are taken, since overwriting an earlier copy would
// lose the very data it is there to save.
TEST(KeepAsideTest, NamesNeverRunOutAndNeverReplaceAnEarlierCopy) {
    test::TempDir dir;
    const std::string path = dir.File("GameSettings.sav");
    // Ten thousand kept files of the old scheme and of this one are in the way.
    for (int n = 1; n <= 9999; ++n) Write(path + ".corrupt-" + std::to_string(n), "old");
    Write(path, "first");
    // The returned string is the path of the kept file, and an empty one means failure, so it is
    // checked before it is used.
    const std::string first = KeepAside(path, "corrupt", KeepMode::Move);
    ASSERT_FALSE(first.empty());
    EXPECT_FALSE(fs::exists(path));
    Write(path, "second");
    // Same modification second as the first: the number moves on.
    struct stat st {};
    ::stat(first.c_str(), &st);
    // Both entries get the first copy's time; utimensat reads index 0 as access time and index 1
    // as modification time. With equal times the stamps in the two names agree, and only the
    // number after the stamp can tell them apart.
    struct timespec times[2] = {st.st_mtim, st.st_mtim};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
    const std::string second = KeepAside(path, "corrupt", KeepMode::Copy);
    ASSERT_FALSE(second.empty());
    EXPECT_NE(second, first);
    EXPECT_TRUE(fs::exists(path)) << "a copy leaves the file in place";
    // The contents are compared as well as the names, which shows that the second call did not
    // write over the first copy.
    std::ifstream a(first), b(second);
    std::string fa, fb;
    std::getline(a, fa);
    std::getline(b, fb);
    EXPECT_EQ(fa, "first");
    EXPECT_EQ(fb, "second");
    // 9999 planted files and the two made here give 10001, so KeptFiles has to count the plain
    // numbered names as well as the stamped ones.
    EXPECT_EQ(test::KeptFiles(path, "corrupt").size(), 9999u + 2u) << "every earlier kept file is still there";
    EXPECT_EQ(ReadFile(path + ".corrupt-9999").value(), "old");
}

// File systems on Linux commonly limit a name to 255 bytes. 240 plus 9 for ".corrupt-" and 2 for
// "-1" is already 251, so a stamp of more than four characters goes past it.
TEST(KeepAsideTest, ANameThatCannotBeMadeIsReportedNotGuessed) {
    test::TempDir dir;
    const std::string path = dir.File(std::string(240, 'n'));  // fits, but 240 + ".corrupt-<stamp>-1" does not
    Write(path, "keep me");
    std::string error;
    EXPECT_EQ(KeepAside(path, "corrupt", KeepMode::Move, &error), "");
    EXPECT_NE(error.find("cannot keep"), std::string::npos) << error;
    // A move that fails must leave the file where it was, or the only copy would be gone.
    EXPECT_TRUE(fs::exists(path));
}

// An atomic write ends in a rename, and a rename onto a link replaces the link itself. The link
// therefore has to be resolved first, or the real file would keep its old bytes while a new file
// took the link's place.
TEST(WriteThroughLinkTest, ALinkedFileIsWrittenThroughAndALinkToNothingIsRefused) {
    test::TempDir dir;
    fs::create_directory(dir.File("elsewhere"));
    const std::string target = dir.File("elsewhere/real.sav");
    Write(target, "old");
    const std::string link = dir.File("save.sav");
    fs::create_symlink(target, link);
    ASSERT_TRUE(WriteFileAtomic(link, "new"));
    EXPECT_TRUE(fs::is_symlink(link)) << "the link stays a link";
    EXPECT_EQ(ReadFile(target).value(), "new");

    // The folder "nowhere" does not exist either, so there is no place for a new file. The message
    // must hold the link's own path, the one the caller knows.
    const std::string dangling = dir.File("dangling.sav");
    fs::create_symlink(dir.File("nowhere/real.sav"), dangling);
    std::string error;
    EXPECT_FALSE(WriteFileAtomic(dangling, "x", &error));
    EXPECT_NE(error.find(dangling), std::string::npos) << error;
    EXPECT_TRUE(fs::is_symlink(dangling));

    // Renaming a finished file onto a device would put an ordinary file in the device's place, so
    // the target's type matters for writing as it does for reading.
    const std::string toDevice = dir.File("device.sav");
    fs::create_symlink("/dev/null", toDevice);
    EXPECT_FALSE(WriteFileAtomic(toDevice, "x", &error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

TEST(WriteFailureTest, AFailedWriteNamesItsCauseAndKeepsTheOldFile) {
    test::TempDir dir;
    const std::string path = dir.File("f");
    ASSERT_TRUE(WriteFileAtomic(path, "old"));
    // The count of 1 is used up by the next write. A larger count would be left over for whatever
    // writes afterwards, including later tests.
    FailNextWritesForTests(ENOSPC, 1);
    WriteFailure failure;
    // The text argument may be null when the caller wants the structured failure with its code
    // instead.
    EXPECT_FALSE(WriteFileAtomic(path, "new", nullptr, &failure));
    EXPECT_EQ(failure.code, ENOSPC);
    // This is the system's own wording for ENOSPC in the C locale.
    EXPECT_NE(failure.message.find("No space left"), std::string::npos) << failure.message;
    EXPECT_EQ(ReadFile(path).value(), "old");
    EXPECT_TRUE(WriteFileAtomic(path, "new")) << "only the given number of writes fail";
    EXPECT_EQ(ReadFile(path).value(), "new");
}

// The second attempt comes from the same process and must fail too. A lock that belongs to the
// process, as fcntl record locks do, would let it through.
TEST(DataDirLockTest, OneHolderPerFolderUntilItLetsGo) {
    test::TempDir dir;
    std::string error;
    auto first = DataDirLock::Acquire(dir.path(), &error);
    ASSERT_TRUE(first) << error;
    auto second = DataDirLock::Acquire(dir.path(), &error);
    EXPECT_FALSE(second);
    EXPECT_NE(error.find("the game is already running on the data folder '" + dir.path() + "'"), std::string::npos)
        << error;
    // Letting go of the holder frees the folder. The lock taken on the next line is a temporary
    // that ends with its statement, before the TempDir is removed.
    first.reset();
    EXPECT_TRUE(DataDirLock::Acquire(dir.path(), &error)) << error;
}

TEST(DataDirLockTest, ALinkAsTheLockFileIsNamedAndNeverFollowed) {
    // One target is absent and one is a real file, and both must be refused. Relative targets are
    // resolved from the link's own folder, so both lie inside the TempDir.
    for (const char* target : {"nowhere", "elsewhere.lock"}) {
        test::TempDir dir;
        Write(dir.File("elsewhere.lock"), "");
        ASSERT_EQ(::symlink(target, dir.File(DataDirLock::kFileName).c_str()), 0);
        std::string error;
        EXPECT_FALSE(DataDirLock::Acquire(dir.path(), &error)) << target;
        EXPECT_NE(error.find("is a symbolic link"), std::string::npos) << error;
        EXPECT_NE(error.find("remove the link"), std::string::npos) << error;
        // Opening a dangling link with the create flag would make the file it points to.
        EXPECT_FALSE(fs::exists(dir.File("nowhere")));  // nothing made through it
    }
}

// Gives each test an environment without the three variables that choose the data folder, so the
// result does not depend on the machine or on how the tests were started.
class DataDirEnvTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* v : {"LUMORA_DATA_DIR", "XDG_DATA_HOME", "HOME"}) {
            // The pointer refers to the environment itself, so the text is copied into saved_
            // before unsetenv takes the variable away.
            const char* old = std::getenv(v);
            saved_.emplace_back(v, old ? std::optional<std::string>(old) : std::nullopt);
            ::unsetenv(v);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_)
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
    }
    // Name and earlier value; nullopt marks a variable that was not set, which differs from one
    // set to an empty text.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// An empty path is how DefaultDataDir says that it found no folder. PrepareDataDir turns it into
// the message for the player, so the two must agree on that meaning.
TEST_F(DataDirEnvTest, WithoutHomeThereIsNoFolderAndStartUpSaysWhatToSet) {
    EXPECT_EQ(DefaultDataDir(), "");
    const auto err = PrepareDataDir(DefaultDataDir());
    ASSERT_TRUE(err);
    EXPECT_NE(err->find("HOME is not set"), std::string::npos) << *err;
    EXPECT_NE(err->find("--data-dir"), std::string::npos) << *err;
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(DefaultDataDir(), "/home/player/.local/share/lumora");
}

// The XDG rules call for absolute paths. "~/data" is relative as well, because only a shell
// expands the tilde, and using it would make a folder really named "~".
TEST_F(DataDirEnvTest, ARelativeXdgDataHomeIsIgnored) {
    ::setenv("HOME", "/home/player", 1);
    for (const char* relative : {"data", "./data", "../data", "~/data"}) {
        ::setenv("XDG_DATA_HOME", relative, 1);
        EXPECT_EQ(DefaultDataDir(), "/home/player/.local/share/lumora") << relative;
    }
    ::setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(DefaultDataDir(), "/srv/data/lumora");
}

// A name of 300 bytes is over the usual limit of 255. The std::filesystem calls that take no
// error_code throw on this, while start-up needs a returned message.
TEST(DataDirTest, AFolderWhoseNameCannotExistIsNamedNotThrown) {
    test::TempDir dir;
    const std::string tooLong = dir.File(std::string(300, 'd'));
    const auto err = PrepareDataDir(tooLong);
    ASSERT_TRUE(err);
    EXPECT_NE(err->find(tooLong), std::string::npos) << *err;
    EXPECT_NE(err->find("too long"), std::string::npos) << *err;
    // The parent is an ordinary file, so no folder can be made beneath it whatever the
    // permissions.
    const std::string underAFile = dir.File("file/data");
    Write(dir.File("file"), "x");
    const auto err2 = PrepareDataDir(underAFile);
    ASSERT_TRUE(err2);
    EXPECT_NE(err2->find(underAFile), std::string::npos) << *err2;
}

TEST(SettingsHostileTest, NumbersThatDoNotFitAreIgnoredAndTheRestKept) {
    test::TempDir dir;
    // 4294967297 is 2^32 + 1, which cut to 32 bits would be 1 and look like a sensible setting. It
    // must be dropped, not wrapped.
    Write(dir.File("settings.json"), R"({"Tutorial": 1, "Huge": 4294967297, "Float": 1.8e22, "Text": "1"})");
    Settings s(dir.path());
    EXPECT_EQ(s.GetInt("Tutorial"), 1);
    for (const char* key : {"Huge", "Float", "Text"}) EXPECT_FALSE(s.HasKey(key)) << key;
    // Bad single values do not make the file broken, so it is not set aside.
    EXPECT_TRUE(test::KeptFiles(dir.File("settings.json"), "broken").empty());
}

TEST(SettingsHostileTest, UnreadableSettingsOfEveryKindAreKeptAside) {
    // The FIFO would block the constructor if it were opened like a normal file. 5 << 20 is
    // 5242880 bytes, again made sparse by truncate.
    const std::pair<const char*, std::function<void(const std::string&)>> cases[] = {
        {"nested too deep", [](const std::string& p) { Write(p, std::string(100000, '[') + std::string(100000, ']')); }},
        {"not an object", [](const std::string& p) { Write(p, "[1, 2]"); }},
        {"too large", [](const std::string& p) { Write(p, ""); ASSERT_EQ(::truncate(p.c_str(), 5 << 20), 0); }},
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        test::TempDir dir;
        const std::string path = dir.File("settings.json");
        make(path);
        Settings s(dir.path());
        EXPECT_EQ(test::KeptFiles(path, "broken").size(), 1u);
        s.SetInt("Tutorial", 1);
        // The new Settings reads from disk while s is still alive, so SetInt must have saved at
        // once and not when s is destroyed.
        EXPECT_EQ(Settings(dir.path()).GetInt("Tutorial"), 1) << "a new file is written after the old one is kept";
    }
}

}  // namespace
}  // namespace lumora

namespace lumora {
namespace {

// Names from saves and content files (a weapon, an outfit, a stage's page art) are checked
// before any file is opened: one that would leave the assets folder is refused and said so.
TEST(ResourcesHostileTest, NamesThatCouldLeaveTheAssetsAreRefusedBeforeAnyFileIsOpened) {
    test::TempDir dir;
    fs::create_directories(dir.File("assets/Weapons/Warrior"));
    // These files really exist one level above the assets folder, so a refusal below cannot be
    // mistaken for a file that is simply absent.
    Write(dir.File("outside.json"), R"({"width":8,"height":8,"sprites":[{"x":0,"y":0}]})");
    Write(dir.File("outside.txt"), "secret");
    Write(dir.File("assets/Weapons/Warrior/Rusty Sword-2.json"), R"({"width":8,"height":8,"sprites":[{}]})");
    Resources res(dir.File("assets"));
    LogCapture log;
    // The first four lead to "outside" by way of "..", an absolute path or both. The others break
    // the rules for names: an empty part, a slash at the end, no text at all, a backslash, a
    // semicolon and 256 characters.
    const std::string bads[] = {"../outside",        "Weapons/../../outside", "/tmp/../" + dir.File("outside").substr(1),
                                dir.File("outside"), "Weapons//Warrior",      "Weapons/Warrior/",
                                "",                  "Weapons/\\..",          "Weapons/Warrior/x;y",
                                std::string(256, 'a')};
    for (const std::string& bad : bads) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(IsResourceName(bad));
        EXPECT_FALSE(res.LoadSheet(bad));
        EXPECT_FALSE(res.LoadJson(bad));
        EXPECT_FALSE(res.LoadText(bad));
        EXPECT_FALSE(res.Exists(bad, ".json"));
        EXPECT_EQ(res.LoadClip(bad), nullptr);
    }
    EXPECT_TRUE(log.Contains("name '../outside' is refused"));
    // ReadPlainFile takes a name with its extension and so needs its own check.
    EXPECT_FALSE(res.ReadPlainFile("../outside.txt"));
    // What the game's own names look like passes.
    EXPECT_TRUE(IsResourceName("Weapons/Warrior/Rusty Sword-2"));
    EXPECT_TRUE(res.LoadSheet("Weapons/Warrior/Rusty Sword-2"));
    EXPECT_TRUE(IsResourceName("Levels/Stage_1/Level_20"));
}

TEST(ResourcesHostileTest, ManifestNumbersOutOfRangeMakeTheSheetMalformed) {
    struct Case {
        const char* name;
        const char* manifest;
        bool loads;
    };
    // y and h are limited one by one: 65536 for both passes, though their sum is 131072 and the
    // picture is only 32 high. So a sheet that loads may still hold sprites that reach outside its
    // picture. The border 4294967297 would wrap to 1 in 32 bits, and one bad field refuses the
    // whole sheet.
    const Case cases[] = {
        {"a sound manifest", R"({"width":64,"height":32,"sprites":[{"name":"a","x":0,"y":0,"w":32,"h":32,"border":4}]})",
         true},
        {"integral float", R"({"width":64.0,"height":32,"sprites":[]})", true},
        {"1.8e22 for an integer", R"({"width":1.8e22,"height":32,"sprites":[]})", false},
        {"negative x", R"({"width":64,"height":32,"sprites":[{"x":-1}]})", false},
        {"negative y", R"({"width":64,"height":32,"sprites":[{"y":-1}]})", false},
        {"negative h", R"({"width":64,"height":32,"sprites":[{"h":-1}]})", false},
        {"y above 65,536", R"({"width":64,"height":32,"sprites":[{"y":65537}]})", false},
        {"h above 65,536", R"({"width":64,"height":32,"sprites":[{"h":65537}]})", false},
        {"y and h at 65,536", R"({"width":64,"height":32,"sprites":[{"y":65536,"h":65536}]})", true},
        {"fractional w", R"({"width":64,"height":32,"sprites":[{"w":1.5}]})", false},
        {"huge border", R"({"width":64,"height":32,"sprites":[{"border":4294967297}]})", false},
        {"pivot 1e300", R"({"width":64,"height":32,"sprites":[{"pivotX":1e300}]})", false},
        {"name not a text", R"({"width":64,"height":32,"sprites":[{"name":7}]})", false},
        {"sprites not a list", R"({"width":64,"height":32,"sprites":{}})", false},
        {"not an object", R"([1,2])", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        Write(dir.File("Sheet.json"), c.manifest);
        Resources res(dir.path());
        const SpriteSheet* sheet = res.LoadSheet("Sheet");
        EXPECT_EQ(sheet != nullptr, c.loads);
    }
}

TEST(ResourcesHostileTest, SoundSidecarsAndWavHeadersOutOfRangeGiveNoClip) {
    // The sidecar gives the clip's size without its sound being decoded, so these numbers have
    // nothing else to hold them in check.
    const std::pair<const char*, bool> sidecars[] = {
        {R"({"samples":44100,"channels":2,"frequency":44100})", true},
        {R"({"samples":1.8e22,"channels":2,"frequency":44100})", false},
        {R"({"samples":999999991})", false},  // found by fuzzing: a buffer sized by it ran out of memory
        {R"({"samples":100,"channels":0,"frequency":44100})", false},
        {R"({"samples":100,"channels":1,"frequency":-5})", false},
    };
    for (const auto& [sidecar, loads] : sidecars) {
        SCOPED_TRACE(sidecar);
        test::TempDir dir;
        Write(dir.File("Clip.json"), sidecar);
        Resources res(dir.path());
        EXPECT_EQ(res.LoadClip("Clip") != nullptr, loads);
    }
    // Builds a 44-byte header whose fields can be made to lie: dataLen is what the header claims,
    // bodyBytes is what really follows. The RIFF size is left as underscores, and the good case
    // shows that DecodeWav does not depend on it.
    auto wav = [](uint16_t channels, uint32_t rate, uint32_t dataLen, size_t bodyBytes) {
        std::string b = "RIFF____WAVEfmt ";
        // The bytes are copied in the host's order, which matches WAV's little-endian fields only
        // on a little-endian machine.
        auto u32 = [&](uint32_t v) { b.append(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { b.append(reinterpret_cast<const char*>(&v), 2); };
        u32(16);
        u16(1);
        u16(channels);
        u32(rate);
        // Unsigned arithmetic wraps here without harm: a rate of 0x80000000 with one channel gives
        // 0. Likewise 65535 channels give 131070 on the next line, cut to 65534.
        u32(rate * channels * 2);
        u16(static_cast<uint16_t>(channels * 2));
        u16(16);
        b += "data";
        u32(dataLen);
        b += std::string(bodyBytes, '\0');
        return b;
    };
    EXPECT_NE(DecodeWav("ok", wav(2, 44100, 8, 8)), nullptr);
    EXPECT_EQ(DecodeWav("many channels", wav(65535, 44100, 8, 8)), nullptr);
    // 0x80000000 is 2147483648, one more than a 32-bit int can hold.
    EXPECT_EQ(DecodeWav("rate past int", wav(1, 0x80000000u, 8, 8)), nullptr);
    // The body starts at byte 44, and 0xFFFFFFF0 + 44 wraps to 28 in 32 bits, which would seem to
    // lie inside the 52-byte file. The length has to be compared with the bytes that are left.
    EXPECT_EQ(DecodeWav("data longer than the file", wav(1, 44100, 0xFFFFFFF0u, 8)), nullptr);
}

}  // namespace
}  // namespace lumora
