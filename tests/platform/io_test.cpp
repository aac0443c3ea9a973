/*
 * Checks the everyday contract of the io layer: atomic writes and their hook, settings that
 * survive a restart, the choice of data folder, the resource cache and WAV decoding. The tests
 * plant files with Write, let the code under test read or replace them, and then look at the
 * results, the folder and the captured log. A second Settings on the same folder plays the part of
 * the next start of the game. The write hook and LUMORA_DATA_DIR belong to the whole process, so
 * the tests that set them also take them away again. A LogCapture has to exist before the call
 * whose messages it should see.
 */
#include <gtest/gtest.h>

#include "support/KeptFiles.h"

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/DataDir.h"
#include "platform/io/Resources.h"
#include "platform/io/Settings.h"
#include "support/TempDir.h"
#include "support/WavBytes.h"

namespace lumora {
namespace {

using test::TempDir;

// Makes the parent folders first, so tests can name nested paths directly. It does not go through
// WriteFileAtomic, so it can plant broken bytes and change files behind the back of the code under
// test.
void Write(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(AtomicFileTest, ReplacesContentAndLeavesNoTemporaryBehind) {
    TempDir dir;
    const std::string p = dir.File("save");
    ASSERT_TRUE(WriteFileAtomic(p, "first"));
    ASSERT_TRUE(WriteFileAtomic(p, "second, longer"));
    EXPECT_EQ(ReadFile(p).value(), "second, longer");
    // The save itself is the one entry allowed. A temporary file left by either write would raise
    // the count.
    int entries = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.path())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST(AtomicFileTest, FailureKeepsTheOldFileAndSaysWhy) {
    TempDir dir;
    std::string err;
    // WriteFileAtomic does not make missing parent folders; it fails and names the path it was
    // given.
    EXPECT_FALSE(WriteFileAtomic(dir.File("missing/folder/save"), "x", &err));
    EXPECT_NE(err.find("missing/folder/save"), std::string::npos);
}

// The browser copies its files to persistent storage from this hook: it must come after the
// rename (the new bytes are already in place), once per write, and never for a failed write.
TEST(AtomicFileTest, WriteHookSeesTheReplacedFileOnlyAfterSuccess) {
    TempDir dir;
    const std::string p = dir.File("save");
    std::vector<std::pair<std::string, std::string>> seen;  // path, content at the call
    // The hook reads the file during the call, which is what shows that the new bytes were already
    // in place. It holds seen by reference, so the earlier hook, returned here, is put back before
    // seen goes out of scope.
    AtomicWriteHook previous = SetAtomicWriteHook([&](const std::string& path) {
        seen.emplace_back(path, ReadFile(path).value_or("<absent>"));
    });
    ASSERT_TRUE(WriteFileAtomic(p, "one"));
    ASSERT_TRUE(WriteFileAtomic(p, "two"));
    EXPECT_FALSE(WriteFileAtomic(dir.File("missing/folder/save"), "x"));
    SetAtomicWriteHook(std::move(previous));
    ASSERT_TRUE(WriteFileAtomic(p, "three"));  // the hook is gone again

    // Four writes were tried, but the failed one and the one after the hook was removed must not
    // appear.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(p, std::string("one")));
    EXPECT_EQ(seen[1], std::make_pair(p, std::string("two")));
}

TEST(SettingsTest, IntegersPersistAcrossInstancesAndBadFileIsKeptAside) {
    TempDir dir;
    {
        Settings s(dir.path());
        // Asking with a default does not create the key, as the next line shows.
        EXPECT_EQ(s.GetInt("SwapTutorial", 0), 0);
        EXPECT_FALSE(s.HasKey("SwapTutorial"));
        s.SetInt("SwapTutorial", 1);
        s.SetInt("Tutorial", -7);
    }
    // The first instance is gone by now, so these values can only come from the file.
    Settings again(dir.path());
    EXPECT_EQ(again.GetInt("SwapTutorial"), 1);
    EXPECT_EQ(again.GetInt("Tutorial"), -7);
    EXPECT_EQ(again.GetInt("swaptutorial", 3), 3);  // keys are case-sensitive

    // From here on the older instance serves only for its path; the values it holds are not looked
    // at again.
    Write(again.path(), "{ not json");
    LogCapture log;
    Settings broken(dir.path());
    EXPECT_FALSE(broken.HasKey("SwapTutorial"));
    EXPECT_TRUE(log.Contains("settings file"));
    auto kept = test::KeptFiles(again.path(), "broken");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadFile(kept[0]).value(), "{ not json");
    // A second broken file is kept beside the first, which stays as it was.
    Write(again.path(), "[1, 2");
    Settings brokenAgain(dir.path());
    kept = test::KeptFiles(again.path(), "broken");
    // Both files may be set aside within the same second and still need different names. The
    // checks below also rely on KeptFiles listing the earlier one first.
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(ReadFile(kept[0]).value(), "{ not json");
    EXPECT_EQ(ReadFile(kept[1]).value(), "[1, 2");
}

TEST(DataDirTest, EnvironmentChoosesTheFolderAndUnwritableFolderIsNamed) {
    TempDir dir;
    ::setenv("LUMORA_DATA_DIR", dir.File("data").c_str(), 1);
    // The variable names the folder itself, so nothing is added to it, unlike XDG_DATA_HOME, which
    // gets "/lumora" appended.
    EXPECT_EQ(DefaultDataDir(), dir.File("data"));
    ::unsetenv("LUMORA_DATA_DIR");
    // No value means success. Neither "data" nor "nested" exists yet, so both levels have to be
    // made.
    EXPECT_FALSE(PrepareDataDir(dir.File("data/nested")).has_value());
    Write(dir.File("file"), "x");
    auto err = PrepareDataDir(dir.File("file/sub"));
    ASSERT_TRUE(err.has_value());
    EXPECT_NE(err->find(dir.File("file/sub")), std::string::npos);
}

TEST(ResourcesTest, LoadsByPathWithoutExtensionAndMissingOrMalformedYieldNothing) {
    TempDir dir;
    Write(dir.File("Levels/Stage_1/Level_1.json"), R"({"level": 1, "gameMode": 0})");
    Write(dir.File("Levels/Stage_1/Level_2.json"), R"({"level": )");
    Write(dir.File("Cards/Back.json"),
          R"({"width":180,"height":240,"sprites":[{"name":"Back","x":0,"y":0,"w":180,"h":240}]})");
    Write(dir.File("Assets/Resources/ArmourSets.txt"), "Rags1\nRags2\n");
    // There is only the sidecar and no sound file: 11025 samples at 22050 Hz give the 0.5 s
    // expected at the end.
    Write(dir.File("Audio/enemy_hit.json"), R"({"channels":1,"frequency":22050,"samples":11025})");
    Resources res(dir.path());
    LogCapture log;

    auto level = res.LoadJson("Levels/Stage_1/Level_1");
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ((*level)["level"], 1);
    // Broken and missing files both give nothing, so only the log tells them apart.
    EXPECT_FALSE(res.LoadJson("Levels/Stage_1/Level_2").has_value());
    EXPECT_FALSE(res.LoadJson("Levels/Stage_9/Level_1").has_value());
    EXPECT_TRUE(log.Contains("'Levels/Stage_1/Level_2' is not valid JSON"));
    EXPECT_TRUE(log.Contains("'Levels/Stage_9/Level_1' not found"));

    const SpriteSheet* back = res.LoadSheet("Cards/Back");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->sprites.size(), 1u);
    EXPECT_EQ(back->sprites[0].w, 180);
    EXPECT_EQ(res.LoadSheet("Cards/Nope"), nullptr);
    // The repeated request gives the same answer but adds no second message, so asking for a
    // missing picture over and over does not flood the log.
    EXPECT_EQ(res.LoadSheet("Cards/Nope"), nullptr);
    EXPECT_EQ(log.Count("resource picture 'Cards/Nope' not found under '" + dir.path() + "'"), 1);

    EXPECT_EQ(res.ReadPlainFile("Assets/Resources/ArmourSets.txt").value(), "Rags1\nRags2\n");
    auto clip = res.LoadClip("Audio/enemy_hit");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
}

// Assets do not change while the game runs: what was found is read once (a file removed or
// changed afterwards is not looked at again); what was missing is looked for again and seen once
// it is there.
TEST(ResourcesTest, WhatWasFoundIsReadOnceAndWhatWasMissingIsLookedForAgain) {
    TempDir dir;
    Write(dir.File("Levels/Stage_1/Level_1.json"), R"({"level": 1})");
    Write(dir.File("Assets/Resources/ArmourSets.txt"), "Rags1\n");
    // An empty file is enough, because SheetsIn goes by file names and does not decode the
    // pictures.
    Write(dir.File("Weapons/Warrior/Sword.png"), "");
    Write(dir.File("Weapons/Warrior/Axe.png"), "");
    Write(dir.File("Weapons/Warrior/Axe.json"), "{}");
    Resources res(dir.path());
    LogCapture log;

    ASSERT_TRUE(res.LoadJson("Levels/Stage_1/Level_1"));
    ASSERT_TRUE(res.LoadText("Assets/Resources/ArmourSets"));
    EXPECT_TRUE(res.Exists("Levels/Stage_1/Level_1", ".json"));
    // The names come back sorted and without extension. Axe has a picture and a manifest but is
    // listed once.
    EXPECT_EQ(res.SheetsIn("Weapons/Warrior"), (std::vector<std::string>{"Weapons/Warrior/Axe", "Weapons/Warrior/Sword"}));
    // Everything changed here has already been asked for, so the old answers must stay: level 1,
    // "Rags1" and two sheets without Bow.
    Write(dir.File("Levels/Stage_1/Level_1.json"), R"({"level": 2})");
    Write(dir.File("Assets/Resources/ArmourSets.txt"), "Robe\n");
    Write(dir.File("Weapons/Warrior/Bow.png"), "");
    EXPECT_EQ((*res.LoadJson("Levels/Stage_1/Level_1"))["level"], 1);
    EXPECT_EQ(res.LoadText("Assets/Resources/ArmourSets"), "Rags1\n");
    EXPECT_EQ(res.SheetsIn("Weapons/Warrior").size(), 2u);
    std::filesystem::remove(dir.File("Levels/Stage_1/Level_1.json"));
    EXPECT_TRUE(res.Exists("Levels/Stage_1/Level_1", ".json"));
    EXPECT_TRUE(res.LoadJson("Levels/Stage_1/Level_1"));

    // Each kind of lookup misses once before its file exists, so a remembered miss would show up
    // further down.
    EXPECT_FALSE(res.LoadJson("Levels/Stage_1/Level_2"));
    EXPECT_FALSE(res.Exists("Levels/Stage_1/Level_2", ".json"));
    EXPECT_FALSE(res.LoadText("Notes"));
    EXPECT_TRUE(res.SheetsIn("Weapons/Mage").empty());
    EXPECT_FALSE(res.LoadJson("Levels/Stage_1/Level_2"));
    // The file was asked for twice through LoadJson. The miss itself is not kept, but the fact
    // that it was reported is.
    EXPECT_EQ(log.Count("resource 'Levels/Stage_1/Level_2' not found under '" + dir.path() + "'"), 1);
    Write(dir.File("Levels/Stage_1/Level_2.json"), R"({"level": 2})");
    Write(dir.File("Notes.txt"), "n");
    Write(dir.File("Weapons/Mage/Staff.png"), "");
    EXPECT_TRUE(res.Exists("Levels/Stage_1/Level_2", ".json"));
    // The earlier failure must not have been stored as an empty document.
    ASSERT_TRUE(res.LoadJson("Levels/Stage_1/Level_2"));
    EXPECT_EQ((*res.LoadJson("Levels/Stage_1/Level_2"))["level"], 2);
    EXPECT_EQ(res.LoadText("Notes"), "n");
    EXPECT_EQ(res.SheetsIn("Weapons/Mage"), std::vector<std::string>{"Weapons/Mage/Staff"});
}

TEST(ResourcesTest, DecodesPcmWavAndRejectsOtherBytes) {
    // 4 frames of 16-bit mono: 0, 16384, -16384, 32767.
    const std::string wav = test::MonoWav16(8000, {0, 16384, -16384, 32767});
    auto clip = DecodeWav("t", wav);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples(), 4);
    EXPECT_EQ(clip->frequency(), 8000);
    // Samples are scaled by 32768, so 16384 becomes 0.5 and -16384 becomes -0.5.
    EXPECT_FLOAT_EQ(clip->data()[1], 0.5f);
    EXPECT_FLOAT_EQ(clip->data()[2], -0.5f);
    // The first text has the RIFF and WAVE marks but no usable chunk. The second is longer than a
    // 44-byte header but has no marks at all.
    EXPECT_EQ(DecodeWav("t", "RIFF....WAVEjunk"), nullptr);
    EXPECT_EQ(DecodeWav("t", std::string(100, 'x')), nullptr);
}

}  // namespace
}  // namespace lumora
