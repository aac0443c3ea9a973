// Level progress records: created on the first start of a level, completed once.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "data/SaveFixture.h"
#include "platform/core/Log.h"

namespace lumora::test {
namespace {

// Follows a level's record through start, loss, win and reload, comparing after each step the
// record in the store with the one held in GameManager::levelSaveData. Stored() reads the store
// directly and leaves that slot alone, so the two can be told apart when they differ. Play()
// creates or loads a record, and SaveLevelData() then records a result on it. The slot holds one
// record at a time, so the order in which levels are started and loaded decides what it contains.
class LevelProgressTest : public SaveFixture {
protected:
    static std::optional<LevelSaveData> Stored(int level) {
        return SaveStore::Load<LevelSaveData>(GameManager::LevelKey(level), SaveStore::kDefaultFile,
                                              GameManager::saveSettings);
    }
    // What level select and the next-level button do when a level is played.
    static void Play(int level, int coins) {
        // The key is looked up first because SaveLevelCoins would write new rewards. Play(5, 120)
        // finds no record and stores 120; Play(5, 999) then finds Level_5, loads it and ignores
        // the 999.
        if (SaveStore::KeyExists(GameManager::LevelKey(level), GameManager::saveSettings))
            GameManager::LoadLevelData(level);
        else
            GameManager::SaveLevelCoins(level, coins, 1);
    }
};

TEST_F(LevelProgressTest, CasesOfStartingAndWinningLevels) {
    struct Step {
        const char* what;
        std::function<void()> act;
        int level;                               // record to check in the store
        std::optional<LevelSaveData> stored;     // nullopt = no record
        std::optional<LevelSaveData> slot;       // expected levelSaveData
        const char* logLine;                     // expected exact line, or nullptr for none of ours
    };
    const LevelSaveData fresh5{5, false, 0, 120, 1};
    const LevelSaveData won5{5, true, 2, 120, 1};
    const LevelSaveData fresh8{8, false, 0, 300, 1};
    const Step steps[] = {
        {"loading a never-started level leaves the empty slot", [] { GameManager::LoadLevelData(5); }, 5,
         std::nullopt, std::nullopt, "Level Data Doesnt Exist"},
        {"a result for a never-started level does nothing", [] { GameManager::SaveLevelData(5, 3, true); }, 5,
         std::nullopt, std::nullopt, nullptr},
        {"first start fixes the rewards", [] { Play(5, 120); }, 5, fresh5, fresh5, nullptr},
        {"a later start keeps the first rewards", [] { Play(5, 999); }, 5, fresh5, fresh5, nullptr},
        {"a lost battle records nothing", [] { GameManager::SaveLevelData(5, 0, false); }, 5, fresh5, fresh5,
         "Level wasnt completed!"},
        {"the first win stores completion and stars", [] { GameManager::SaveLevelData(5, 2, true); }, 5, won5, won5,
         nullptr},
        {"a later better win keeps the first stars", [] { GameManager::SaveLevelData(5, 3, true); }, 5, won5, won5,
         "Level wasnt completed!"},
        {"loading a missing level keeps the previous record", [] { GameManager::LoadLevelData(6); }, 6,
         std::nullopt, won5, "Level Data Doesnt Exist"},
        {"another level replaces the single slot", [] { Play(8, 300); }, 8, fresh8, fresh8, nullptr},
        {"level 5's record is untouched by level 8", [] {}, 5, won5, fresh8, nullptr},
    };
    // The steps share one store and one slot, so their order matters: the win at the sixth step
    // needs the record made at the third, and the last step does nothing but look at level 5
    // again.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        LogCapture log;
        s.act();
        EXPECT_EQ(Stored(s.level), s.stored);
        EXPECT_EQ(GameManager::levelSaveData, s.slot);
        // Both messages are counted at every step, so a step expecting one also proves the other
        // absent, and a step with nullptr expects zero of each.
        for (const char* line : {"Level Data Doesnt Exist", "Level wasnt completed!"})
            EXPECT_EQ(log.Count(line), s.logLine && std::string(s.logLine) == line ? 1 : 0) << line;
    }
    EXPECT_TRUE(FileExists(SavePath("SaveFile")));
    auto file = SaveStore::Read("SaveFile", GameManager::saveSettings);
    EXPECT_TRUE(file.entries.contains("Level_5"));
    EXPECT_TRUE(file.entries.contains("Level_8"));
    EXPECT_FALSE(file.entries.contains("level_5"));
}

TEST_F(LevelProgressTest, AResultIsRecordedOnTheRecordOfItsOwnLevel) {
    // Level 5 is started, then level 9's record is loaded (level select showing it); the win of
    // level 5 must not write level 9's record under Level_5.
    GameManager::SaveLevelCoins(5, 120, 1);
    GameManager::SaveLevelCoins(9, 400, 1);
    // The slot holds level 9 at this point, so the result has to find level 5's record by the
    // level number it is given.
    GameManager::SaveLevelData(5, 3, true);
    EXPECT_EQ(Stored(5), (LevelSaveData{5, true, 3, 120, 1}));
    EXPECT_EQ(Stored(9), (LevelSaveData{9, false, 0, 400, 1}));
}

TEST_F(LevelProgressTest, RecordsSurviveARestart) {
    GameManager::SaveLevelCoins(12, 80, 1);
    GameManager::SaveLevelData(12, 1, true);
    Restart();
    // The empty slot shows that the values checked below come from the store and not from memory
    // left over from before the restart.
    EXPECT_FALSE(GameManager::levelSaveData);
    GameManager::LoadLevelData(12);
    EXPECT_EQ(GameManager::levelSaveData, (LevelSaveData{12, true, 1, 80, 1}));
}

}  // namespace
}  // namespace lumora::test
