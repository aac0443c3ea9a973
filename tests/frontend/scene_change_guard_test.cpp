// Leaving a screen, in the real scenes on the manual clock: taps while a faded scene change is
// under way do nothing, a direct load cannot start a scene the pending fade would leave, and the
// win popup's Next after the last level offers nothing to play rather than an empty battle.
#include <gtest/gtest.h>

#include <utility>

#include "data/SaveStore.h"
#include "frontend/LevelButton.h"
#include "frontend/LoadSceneFading.h"
#include "platform/io/Resources.h"
#include "support/PlaySceneFixture.h"

namespace lumora::test {
namespace {

class SceneChangeGuardTest : public PlaySceneFixture {
protected:
    void SaveProgress(int maxLevel) {
        GameManager::gameSaveData.maxLevel = maxLevel;
        GameManager::SaveGameData();
    }
    bool HasRecord(int level) { return SaveStore::KeyExists(GameManager::LevelKey(level), GameManager::saveSettings); }
    bool ShownNamed(const std::string& path) {
        GameObject* o = engine().Find(path);
        return o && o->activeInHierarchy();
    }

    // The last level the build ships and its stage (0-based), found by walking the records as
    // Next does: the same stage's folder, else the next one's.
    std::pair<int, int> LastShippedLevel() {
        const Resources& res = *engine().resources();
        int level = 1, stage = 0;
        for (;;) {
            if (res.Exists(LevelData::ResourcePath(stage + 1, level + 1), ".json")) {
                ++level;
            } else if (res.Exists(LevelData::ResourcePath(stage + 2, level + 1), ".json")) {
                ++level;
                ++stage;
            } else {
                return {level, stage};
            }
        }
    }
};

TEST_F(SceneChangeGuardTest, ASecondTapOnNextDuringTheFadePlaysTheNextLevelOnce) {
    SaveProgress(8);  // replaying level 2 of a player who has reached level 8
    LoadLevel(2);
    gc().LevelComplete();
    ASSERT_TRUE(ShownNamed("WinPopup/NextButton"));
    ASSERT_TRUE(Tap("WinPopup/NextButton"));
    EXPECT_TRUE(LoadSceneFading::Pending());
    EXPECT_EQ(GameManager::currentLevel, 3);
    RunSeconds(0.1);
    ASSERT_TRUE(ShownNamed("WinPopup/NextButton")) << "the popup is still on screen under the fade";
    Tap("WinPopup/NextButton");
    // Neither the tap nor a direct press of the button's operation raises the level again.
    gc().NextClick();
    EXPECT_EQ(GameManager::currentLevel, 3);
    ASSERT_TRUE(app().RunUntil([] { return !LoadSceneFading::Pending(); }, 3.0));
    ASSERT_TRUE(gc().levelData);
    EXPECT_EQ(gc().levelData->level, 3);
    EXPECT_EQ(GameManager::currentLevel, 3);
    EXPECT_TRUE(HasRecord(3));
    EXPECT_FALSE(HasRecord(4));
}

TEST_F(SceneChangeGuardTest, LevelSelectPlayDuringTheMenuFadeStartsNoBattle) {
    engine().LoadSceneNow("scn_select_level");
    RunFrames(2);
    ASSERT_FALSE(HasRecord(1));
    ASSERT_TRUE(Tap("MenuButton"));
    ASSERT_TRUE(LoadSceneFading::Pending());
    RunSeconds(0.1);
    // A tap on level 1 reaches nothing while the fade runs: no popup opens.
    Tap("Level1");
    EXPECT_FALSE(ShownNamed("LevelPopup"));
    // The popup's play operation, reached directly, loads nothing and saves nothing.
    GameObject* button = engine().Find("Level1");
    ASSERT_NE(button, nullptr);
    button->GetComponent<LevelButton>()->PlayButton();
    EXPECT_FALSE(HasRecord(1));
    RunSeconds(0.2);
    EXPECT_EQ(engine().activeScene(), "scn_select_level");
    ASSERT_TRUE(app().RunUntil([] { return !LoadSceneFading::Pending(); }, 3.0));
    EXPECT_EQ(engine().activeScene(), "scn_menu");
    RunSeconds(1.0);
    EXPECT_EQ(engine().activeScene(), "scn_menu");
    EXPECT_FALSE(HasRecord(1));

    // Once the fade is over taps work again.
    ASSERT_TRUE(Tap("PlayButton"));
    EXPECT_TRUE(LoadSceneFading::Pending());
}

// The battle's direct loads (restart, give up) reached while the pause menu's faded load to the
// menu is under way: the battle stays on screen until the fade's cut, and only the menu comes.
TEST_F(SceneChangeGuardTest, RestartOrGiveUpDuringTheFadeToTheMenuLoadsNothing) {
    const std::pair<const char*, void (*)(GameplayControl&)> cases[] = {
        {"restart", [](GameplayControl& gc) { gc.ResetLevel(true); }},
        {"give up", [](GameplayControl& gc) { gc.GiveUp(true); }},
    };
    for (const auto& [name, press] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(StartLevel(2));
        GameplayControl* battle = &gc();
        gc().Pause(true);
        gc().MenuClick();
        ASSERT_TRUE(LoadSceneFading::Pending());
        RunSeconds(0.1);
        press(gc());
        RunSeconds(0.2);
        EXPECT_EQ(engine().activeScene(), "scn_play");
        EXPECT_EQ(GameplayControl::instance.get(), battle) << "no new battle and no early menu";
        ASSERT_TRUE(app().RunUntil([] { return !LoadSceneFading::Pending(); }, 3.0));
        EXPECT_EQ(engine().activeScene(), "scn_menu");
        RunSeconds(1.0);
        EXPECT_EQ(engine().activeScene(), "scn_menu");
    }
}

TEST_F(SceneChangeGuardTest, AfterTheLastLevelNextIsNotOfferedAndNothingIsSaved) {
    const auto [last, lastStage] = LastShippedLevel();
    ASSERT_GE(last, 2);
    const struct Case {
        const char* name;
        int level, stage;
        bool next;
    } cases[] = {{"a level with one after it", last - 1, lastStage, true}, {"the last level", last, lastStage, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveProgress(c.level);
        LoadLevel(c.level, c.stage);
        ASSERT_TRUE(gc().levelData);
        gc().LevelComplete();
        EXPECT_EQ(GameManager::gameSaveData.maxLevel, c.level + 1) << "the win unlocks what comes next";
        EXPECT_EQ(ShownNamed("WinPopup/NextButton"), c.next);
        EXPECT_EQ(ShownNamed("WinPopup/MoreLevelsText"), !c.next);
        if (!c.next) {
            EXPECT_EQ(engine().Find("WinPopup/MoreLevelsText")->GetComponent<Text>()->text, "More levels\ncoming soon!");
            EXPECT_TRUE(ShownNamed("WinPopup/MenuButton")) << "the way out stays";
        }
        gc().NextClick();
        RunSeconds(1.5);
        EXPECT_EQ(HasRecord(c.level + 1), c.next);
        EXPECT_EQ(GameManager::currentLevel, c.next ? c.level + 1 : c.level);
        ASSERT_TRUE(gc().levelData) << "never an empty battle";
        EXPECT_EQ(gc().levelData->level, c.next ? c.level + 1 : c.level);
    }
}

}  // namespace
}  // namespace lumora::test
