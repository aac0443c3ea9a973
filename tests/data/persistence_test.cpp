// Records survive restarts; a missing file resets only its record; damaged files are kept aside;
// damaged entries fall back field by field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "data/SaveEnvelope.h"
#include "data/SaveFixture.h"
#include "support/KeptFiles.h"
#include "platform/core/Log.h"

namespace lumora::test {
namespace {

// Saves changed records, restarts, and checks what the next load makes of the files, from intact
// ones through missing ones to damaged ones. PlayAndSaveChanges() gives the records values that
// differ from a new game's, and Take() copies them so they can be compared after Restart() has
// dropped the held ones. Damage is met at two levels: a readable file with bad fields is mended
// from defaults, while an unreadable file is moved aside and replaced. The log is checked too,
// since it tells a mended record from a new one.
class PersistenceTest : public SaveFixture {
protected:
    // Loads a new game and changes every record, saving each as the game does.
    void PlayAndSaveChanges() {
        // The load comes first so that every save below writes a complete new-game record with a
        // few changes in it.
        GameManager::LoadAllRecords();
        GameManager::gameSaveData.coin = 1234;
        // A quarter is exact in binary, so the value can be compared for equality after its trip
        // through the file.
        GameManager::gameSaveData.musicVolume = 0.25f;
        GameManager::gameSaveData.shopTime = "2031-05-04T10:00:00";
        GameManager::gameSaveData.removeAds = true;
        GameManager::SaveGameData();
        GameManager::cardAtkData.WARRIOR1 = {"Claymore", 3, 4, 300};
        GameManager::SaveCardAtkData();
        GameManager::outfitData.o33.unlocked = true;
        GameManager::SaveOutfitData();
        GameManager::weaponData.w3.unlocked = true;
        GameManager::SaveWeaponData();
        GameManager::characterData.archer.outfit = "HeavyArmor";
        GameManager::characterData.archer.hair = 27;
        GameManager::SaveCharacterData();
    }
    // Holds copies, not references, so a snapshot keeps its values when the records are reloaded.
    // The record of the current level is not part of it.
    struct Snapshot {
        GameSaveData game;
        CardAtkData cards;
        Outfits outfits;
        Weapons weapons;
        Characters heroes;
    };
    static Snapshot Take() {
        return {GameManager::gameSaveData, GameManager::cardAtkData, GameManager::outfitData, GameManager::weaponData,
                GameManager::characterData};
    }
};

TEST_F(PersistenceTest, ARestartLoadsEveryRecordUnchangedWithoutNewDefaults) {
    PlayAndSaveChanges();
    const Snapshot before = Take();
    Restart();
    // Taken from a separate generator with the same seed. If the load drew even once, the engine's
    // next number would be the second of the sequence and not this one.
    const uint32_t nextDraw = Random(7).NextU32();
    engine().random().InitState(7);
    // Starts after PlayAndSaveChanges(), whose own first load logs the "Save New" lines that must
    // not appear here.
    LogCapture log;
    GameManager::LoadAllRecords();
    for (const auto& l : log.Lines()) EXPECT_EQ(l.rfind("Save New", 0), std::string::npos) << l;
    const Snapshot after = Take();
    EXPECT_EQ(after.game, before.game);
    EXPECT_EQ(after.cards, before.cards);
    EXPECT_EQ(after.outfits, before.outfits);
    EXPECT_EQ(after.weapons, before.weapons);
    EXPECT_EQ(after.heroes, before.heroes);
    EXPECT_EQ(engine().random().NextU32(), nextDraw) << "loading stored heroes must not draw new looks";
}

TEST_F(PersistenceTest, DeletingOneFileResetsOnlyThatRecord) {
    struct Case {
        const char* file;
        const char* newLine;
    };
    const Case cases[] = {{"GameSettings", "Save New Game Data"},  {"CardData", "Save New Card Data"},
                          {"outfits", "Save New Outfit Data"},     {"weapons", "Save New Weapon Data"},
                          {"characters", "Save New Character Data"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Every case begins with an empty folder; otherwise the records changed by the case before
        // would be loaded instead of new ones.
        for (const auto& f : Files()) std::filesystem::remove(dir().File(f));
        Restart();
        PlayAndSaveChanges();
        const Snapshot played = Take();
        // remove returns false for a file that wasn't there, so a wrong name in the table stops
        // the test here.
        ASSERT_TRUE(std::filesystem::remove(SavePath(c.file)));
        Restart();
        LogCapture log;
        GameManager::LoadAllRecords();
        EXPECT_EQ(log.Count(c.newLine), 1);
        int newRecords = 0;
        for (const auto& l : log.Lines()) newRecords += l.rfind("Save New", 0) == 0;
        EXPECT_EQ(newRecords, 1);
        const Snapshot now = Take();
        const std::string f = c.file;
        // Each record is tested both ways: it equals a new game exactly when its own file was
        // deleted, and equals the played state exactly when it was not. This works because
        // PlayAndSaveChanges() changes all five, so no record can match both.
        EXPECT_EQ(now.game == GameSaveData{}, f == "GameSettings");
        EXPECT_EQ(now.game == played.game, f != "GameSettings");
        EXPECT_EQ(now.cards == CardAtkData::NewGame(), f == "CardData");
        EXPECT_EQ(now.cards == played.cards, f != "CardData");
        EXPECT_EQ(now.outfits == Outfits::NewGame(), f == "outfits");
        EXPECT_EQ(now.outfits == played.outfits, f != "outfits");
        EXPECT_EQ(now.weapons == Weapons::NewGame(), f == "weapons");
        EXPECT_EQ(now.weapons == played.weapons, f != "weapons");
        // A new game draws hair at random, so there is no fixed value to compare with. The
        // archer's outfit tells them apart: Rags2 when new, HeavyArmor when played.
        EXPECT_EQ(now.heroes.archer.outfit == "Rags2", f == "characters");
        EXPECT_EQ(now.heroes == played.heroes, f != "characters");
    }
}

TEST_F(PersistenceTest, EmptyW48IsStoredAndLoadsBackEmpty) {
    GameManager::LoadWeaponData();
    auto entry = SaveStore::LoadEntry("Weapons", "weapons", GameManager::saveSettings);
    ASSERT_TRUE(entry);
    // The 80 weapons and the empty w48.
    EXPECT_EQ(entry->size(), 81u);
    ASSERT_TRUE(entry->contains("w48"));
    EXPECT_EQ((*entry)["w48"], RecordToJson(WeaponData{}));
    std::vector<std::string> keys;
    for (auto it = entry->begin(); it != entry->end(); ++it) keys.push_back(it.key());
    // The neighbours checked below show that w48 is stored in its numbered place and not appended
    // at the end.
    auto at = std::find(keys.begin(), keys.end(), "w48");
    ASSERT_NE(at, keys.end());
    EXPECT_EQ(*(at - 1), "w47");
    EXPECT_EQ(*(at + 1), "w49");
    // These numbers have no field at all, unlike w48, which has one that stays empty.
    for (const char* gap : {"w51", "w55", "w58", "w74", "w82", "w87"}) EXPECT_FALSE(entry->contains(gap)) << gap;

    // Changed in memory but not saved, so the load after the restart must bring the empty entry
    // back.
    GameManager::weaponData.w48.name = "should not survive";
    Restart();
    GameManager::LoadWeaponData();
    EXPECT_EQ(GameManager::weaponData.w48, WeaponData{});
    EXPECT_EQ(GameManager::weaponData, Weapons::NewGame());
}

TEST_F(PersistenceTest, AFieldMissingOrOfTheWrongTypeKeepsItsDefaultAndIsLogged) {
    GameManager::LoadAllRecords();
    Json game = RecordToJson(GameSaveData{});
    // Each edit is a different kind of fault: text for a number, a missing field, a number for a
    // flag, and a number out of range. The gem value is valid and shows that good fields beside
    // bad ones are still read.
    game["coin"] = "lots";
    game["gem"] = 42;
    game.erase("maxLevel");
    game["removeAds"] = 1;
    // More than the 2147483647 a 32-bit int can hold. Cut to 32 bits it would become 705032704, a
    // believable but wrong value, so the field falls back to 10 instead.
    game["playerHP"] = 5000000000LL;
    // Written through the store, so the file itself stays readable and the fault lies in the
    // fields alone.
    ASSERT_TRUE(SaveStore::SaveEntry("GameSettings", game, "GameSettings", GameManager::saveSettings));

    Json outfits = RecordToJson(Outfits::NewGame());
    outfits["o5"].erase("cost");
    // Sits beside the missing cost, to show that defaults are filled in per field and don't
    // replace the whole outfit.
    outfits["o5"]["unlocked"] = true;
    outfits["o6"] = "not an outfit";
    ASSERT_TRUE(SaveStore::SaveEntry("Outfits", outfits, "outfits", GameManager::saveSettings));

    Json weapons = RecordToJson(Weapons::NewGame());
    // No character type has the number 9, so the load must keep w1's default type and not cast the
    // number.
    weapons["w1"]["characterType"] = 9;
    ASSERT_TRUE(SaveStore::SaveEntry("Weapons", weapons, "weapons", GameManager::saveSettings));

    Restart();
    LogCapture log;
    GameManager::LoadAllRecords();
    EXPECT_EQ(GameManager::gameSaveData.coin, 500);
    EXPECT_EQ(GameManager::gameSaveData.gem, 42);
    EXPECT_EQ(GameManager::gameSaveData.maxLevel, 1);
    EXPECT_EQ(GameManager::gameSaveData.playerHP, 10);
    EXPECT_FALSE(GameManager::gameSaveData.removeAds);
    EXPECT_TRUE(log.Contains("GameSettings.coin is not a whole number"));
    EXPECT_TRUE(log.Contains("GameSettings.maxLevel is missing; using its default 1"));
    EXPECT_TRUE(log.Contains("GameSettings.removeAds is not true or false"));
    EXPECT_TRUE(log.Contains("GameSettings.playerHP is not a 32-bit whole number"));

    const Outfits fresh = Outfits::NewGame();
    EXPECT_EQ(GameManager::outfitData.o5.cost, fresh.o5.cost);
    EXPECT_TRUE(GameManager::outfitData.o5.unlocked);
    EXPECT_EQ(GameManager::outfitData.o6, fresh.o6);
    EXPECT_TRUE(log.Contains("Outfits.o5.cost is missing"));
    EXPECT_TRUE(log.Contains("Outfits.o6 is not an object"));
    EXPECT_EQ(GameManager::weaponData.w1.characterType, CharacterType::Archer);
    EXPECT_TRUE(log.Contains("Weapons.w1.characterType is not a valid kind number"));
    // A mended record is not a new game.
    EXPECT_EQ(log.Count("Save New Game Data"), 0);
}

// Ways a file can exist and still not be ours to read.
struct Damage {
    const char* name;
    std::function<std::string(const std::string& good)> make;
};

// Records are read field by field, each looked for first where the last one was found; a record
// whose fields come in another order (edited by hand, or written by another version) reads the
// same, and a missing field in the middle is the only one reported.
TEST(RecordFields, ReadTheSameInAnyOrderAndReportOnlyWhatIsMissing) {
    Weapons held = Weapons::NewGame();
    // These three values differ from the defaults, so a field that was silently skipped would show
    // up as a difference.
    held.w2.unlocked = true;
    held.w53.name = "Renamed";
    held.w86.attack = 77;
    const Json inOrder = RecordToJson(held);
    // Turns round one level of an object. It works because Json keeps its keys in the order they
    // were added.
    const auto reversed = [](const Json& object) {
        Json out = Json::object();
        for (auto it = object.rbegin(); it != object.rend(); ++it) out[it.key()] = it.value();
        return out;
    };
    Json shuffled = reversed(inOrder);
    // The outer object is already reversed; this turns the fields inside each weapon too. Only
    // values are replaced, so the keys being iterated stay as they are.
    for (auto& [name, entry] : shuffled.items()) entry = reversed(entry);
    // A key that no field claims is passed over without a report: this case expects no problems.
    shuffled["notAField"] = 1;
    Json gap = inOrder;
    // One whole entry and one single field are removed, because the two are reported in different
    // words.
    gap.erase("w40");
    gap["w41"].erase("pathName");

    struct Case {
        const char* name;
        const Json& stored;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"InOrder", inOrder, {}},
        {"Reversed", shuffled, {}},
        {"Gaps", gap,
         {"Weapons.w40 is missing; using its default entry",
          "Weapons.w41.pathName is missing; using its default \"" + Weapons::NewGame().w41.pathName + "\""}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        const Weapons read = RecordFromJson(c.stored, Weapons::NewGame(), "Weapons", problems);
        // The whole list is compared, so an extra report fails as surely as a missing one.
        EXPECT_EQ(problems, c.problems) << c.name;
        Weapons expected = held;
        // Only the missing parts go back to defaults; the changes to w2, w53 and w86 must still be
        // read from the same record.
        if (!c.problems.empty()) {
            expected.w40 = Weapons::NewGame().w40;
            expected.w41.pathName = Weapons::NewGame().w41.pathName;
        }
        EXPECT_EQ(read, expected) << c.name;
    }
}

TEST_F(PersistenceTest, AnUnreadableFileIsMovedAsideUntouchedAndNeverOverwritten) {
    // The cuts differ in kind: dropping 16 bytes leaves whole blocks, so the length alone doesn't
    // give it away, while dropping 5 leaves a partial block.
    const Damage damages[] = {
        {"truncated by a block", [](const std::string& g) { return g.substr(0, g.size() - 16); }},
        {"truncated mid-block", [](const std::string& g) { return g.substr(0, g.size() - 5); }},
        {"only part of the IV", [](const std::string& g) { return g.substr(0, 10); }},
        {"empty", [](const std::string&) { return std::string(); }},
        {"last block tampered",
         [](const std::string& g) {
             std::string b = g;
             // An exclusive or with a value other than zero changes the byte whatever it was, so
             // the content differs while the length stays the same.
             b[b.size() - 1] = static_cast<char>(b[b.size() - 1] ^ 0x5A);
             b[b.size() - 7] = static_cast<char>(b[b.size() - 7] ^ 0x33);
             return b;
         }},
        {"another password",
         [](const std::string&) { return *SaveEnvelope::Seal(R"({"GameSettings":{"coin":9}})", "OtherPassword123"); }},
        {"not ours", [](const std::string&) { return std::string(R"({"GameSettings":{"coin":999999}})"); }},
    };
    GameManager::LoadGameData();
    const std::string path = SavePath("GameSettings");
    // Read once before the loop, so each damage is made from the first good file and not from the
    // one written after the previous case.
    const std::string good = Bytes(path);
    int asideCount = 0;
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        const std::string bad = d.make(good);
        ASSERT_TRUE(WriteFileAtomic(path, bad));
        Restart();
        LogCapture log;
        GameManager::LoadGameData();
        // Every round adds one kept file and removes none, so after the seventh case there must be
        // seven.
        ++asideCount;
        const auto kept = KeptFiles(path, "corrupt");
        // Earlier kept files are still there, unchanged in number.
        ASSERT_EQ(kept.size(), static_cast<size_t>(asideCount));
        // The last one in the list is taken as the file kept in this round.
        const std::string aside = kept.back();
        EXPECT_EQ(Bytes(aside), bad) << "the kept file must be byte for byte what was there";
        EXPECT_TRUE(log.Contains("kept as '" + aside + "'"));
        // The unreadable file is treated like a missing one, so the record is created anew exactly
        // once.
        EXPECT_EQ(log.Count("Save New Game Data"), 1);
        EXPECT_EQ(GameManager::gameSaveData, GameSaveData{});
        // The new file is sound.
        EXPECT_EQ(SaveStore::Inspect(path, GameManager::saveSettings.password).state, SaveStore::FileState::Readable);
        for (const auto& l : log.Lines())
            EXPECT_EQ(l.find(GameManager::saveSettings.password), std::string::npos) << "password in the log: " << l;
    }
}

TEST_F(PersistenceTest, SavingIntoAnUnreadableFileKeepsItAsideFirst) {
    const std::string path = SavePath(SaveStore::kDefaultFile);
    ASSERT_TRUE(WriteFileAtomic(path, "garbage that is not a save file"));
    // Nothing has loaded this file before, so the save itself has to notice that it can't be read
    // and move it away before writing.
    GameManager::SaveLevelCoins(3, 70, 1);
    const auto kept = KeptFiles(path, "corrupt");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(Bytes(kept[0]), "garbage that is not a save file");
    auto c = SaveStore::Inspect(path, GameManager::saveSettings.password);
    ASSERT_EQ(c.state, SaveStore::FileState::Readable);
    // The new file holds just the record of level 3; nothing was taken over from the old content.
    EXPECT_EQ(c.entries.size(), 1u);
    ASSERT_TRUE(GameManager::levelSaveData);
    EXPECT_EQ(GameManager::levelSaveData->gold, 70);
}

}  // namespace
}  // namespace lumora::test
