// A level record that reads well but names a monster no template builds cannot be played: it
// is refused where a malformed one is (level select locks its button and, in a developer build,
// says why on it; the battle builds nothing) and the simulator reports it before a frame runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "battle/GameplayControl.h"
#include "data/GameManager.h"
#include "frontend/LevelButton.h"
#include "frontend/LevelManager.h"
#include "platform/core/Log.h"
#include "platform/headless/HeadlessApp.h"
#include "scenes/Scenes.h"
#include "sim/BattleRunner.h"
#include "support/TempDir.h"

namespace lumora {
namespace {

using test::TempDir;

class UnplayableLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(assets_.File("Levels/Stage_1"));
        Record(1, "Slime");
        Record(2, "Nope");
        app_ = std::make_unique<HeadlessApp>(HeadlessApp::Options::For(data_.path(), assets_.path()));
        Scenes::RegisterAll(app_->engine());
        LevelManager::currentStage = 0;
    }
    void Record(int level, const std::string& monster) {
        std::ofstream(assets_.File("Levels/Stage_1/Level_" + std::to_string(level) + ".json"))
            << R"({"level": )" << level << R"(, "enemies": [{"enemyTemplate": ")" << monster
            << R"("}]})";
    }
    TempDir data_, assets_;
    std::unique_ptr<HeadlessApp> app_;
};

TEST_F(UnplayableLevelTest, AMonsterThatDoesNotExistMakesTheLevelUnplayable) {
    Engine& engine = app_->engine();
    std::string why;
    EXPECT_TRUE(LevelData::LoadPlayable(engine, 1, 1, &why)) << why;
    LogCapture log;
    EXPECT_FALSE(LevelData::LoadPlayable(engine, 1, 2, &why));
    EXPECT_EQ(why, "monster 'Nope' does not exist");
    EXPECT_TRUE(log.Contains("cannot be played: monster 'Nope' does not exist"));
    // Malformed and missing records say so the same way.
    EXPECT_FALSE(LevelData::LoadPlayable(engine, 1, 3, &why));
    EXPECT_NE(why.find("Levels/Stage_1/Level_3"), std::string::npos) << why;
}

TEST_F(UnplayableLevelTest, ItsButtonIsLockedAndADeveloperBuildSaysWhyOnIt) {
    Engine& engine = app_->engine();
    GameManager::gameSaveData.maxLevel = 2;  // the next level to play: open, were it playable
    GameObject* button = engine.CreateObject("Level2");
    button->AddComponent<Button>();
    LevelButton* lb = button->AddComponent<LevelButton>();
    app_->RunFrames(1);
    EXPECT_FALSE(lb->HasLevelRecord());
    EXPECT_FALSE(button->GetComponent<Button>()->interactable);
    EXPECT_EQ(lb->refusal(), "monster 'Nope' does not exist");
    GameObject* note = lb->refusalNote();
    if (LevelButton::kShowsContentProblems) {
        ASSERT_NE(note, nullptr);
        // Over the button as its sibling, not inside it: a child would be dimmed with the
        // locked button.
        EXPECT_EQ(note->parent(), button->parent());
        EXPECT_EQ(note->transform.localPosition.x, button->transform.localPosition.x);
        GameObject* reason = note->FindChild("Reason");
        ASSERT_NE(reason, nullptr);
        EXPECT_EQ(reason->GetComponent<Text>()->text, "monster 'Nope'\ndoes not exist");
    } else {
        EXPECT_EQ(note, nullptr);
    }
}

TEST_F(UnplayableLevelTest, TheSimulatorReportsItBeforeAFrameRuns) {
    sim::BattleSetup setup;
    setup.level = 2;
    setup.seed = 1;
    setup.strategy = "random";
    setup.dataDir = data_.path();
    setup.assetsRoot = assets_.path();
    setup.gameSecondsCap = 600.0;
    const sim::BattleReport r = sim::RunBattle(setup);
    EXPECT_EQ(r.frames, 0);
    ASSERT_EQ(r.invariantViolations.size(), 1u);
    EXPECT_EQ(r.invariantViolations[0], "level 2 cannot be played: monster 'Nope' does not exist");
}

}  // namespace
}  // namespace lumora
