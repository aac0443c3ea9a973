// The battle at a glance, in the window at the two sizes it was tried at (a 409x728 desktop
// window and a 390-wide phone), each picture named with its size: the Defeated popup while the
// monster's swap plays, a lesson line in the first battle, a damage number rising, the answer to
// a frozen card, the boss banner, stage 6's ground, and the menu's answers (Share, a dimmed
// upgrade). With LUMORA_SCREENSHOT_DIR set they are kept there.
#if LUMORA_HAVE_SDL
#include <gtest/gtest.h>

#include <string>

#include "battle/Card.h"
#include "battle/FirstBattleTeacher.h"
#include "battle/GameplayControl.h"
#include "combat/Character.h"
#include "combat/HpLoseEffect.h"
#include "data/GameManager.h"
#include "frontend/LevelManager.h"
#include "platform/io/Settings.h"
#include "platform/services/Services.h"
#include "scenes/Scenes.h"
#include "support/BattleWindowFixture.h"
#include "support/TriedSizes.h"

namespace lumora::test {
namespace {

class BattleGlance : public BattleWindowFixture, public TriedSizes {
protected:
    // A level as its popup's play button opens it, played up to its first turn; with `seen` every
    // tutorial and first-time line counts as seen.
    void Play(int level, bool seen = true, int stage = 0) {
        if (seen) SeeEveryLesson();
        LevelManager::currentStage = stage;
        OpenLevel(level);
        ASSERT_TRUE(RunUntil([] { return GameManager::gameState == GameState::PLAYING; }, 600));
        ASSERT_TRUE(RunUntil([&] { return AllCardsDownAndStill(); }, 400));
    }
    Card* First(CardType kind) {
        for (const auto& r : gc().listCardActive)
            if (r->type() == kind) return r.get();
        return nullptr;
    }
};

TEST_P(BattleGlance, TheDefeatedPopupWhileTheSwapPlays) {
    if (!Open(Size())) GTEST_SKIP() << "no window: " << why();
    Play(2);
    gc().SkillChangePos();
    app().RunFrames(8);
    gc().SetHp(0);
    ASSERT_TRUE(RunUntil([&] { return gc().losePopup->activeInHierarchy(); }, 60));
    Shoot(4, File("defeat_during_swap"), 300);
}

TEST_P(BattleGlance, ALessonLineInTheFirstBattle) {
    if (!Open(Size())) GTEST_SKIP() << "no window: " << why();
    engine().settings()->SetInt("Tutorial", 1);  // the intro panel read
    GameManager::gameSaveData = GameSaveData{};
    Play(1, false);
    // The first miss counts the monster's turns down: its line shows above the figures.
    Card* a = First(CardType::SHIELD);
    Card* b = First(CardType::HP);
    ASSERT_TRUE(a && b);
    ClickObject(a->gameObject(), "shield card", 2);
    ClickObject(b->gameObject(), "potion card", 1);
    // Lessons wait their turn (the power-ups open first): the first line that shows.
    FirstBattleTeacher* teacher = FirstBattleTeacher::instance.get();
    ASSERT_TRUE(RunUntil([&] { return !teacher->showing().empty(); }, 600));
    Shoot(20, File("first_battle_line"), 300);
}

TEST_P(BattleGlance, ADamageNumberRisesOverTheBar) {
    if (!Open(Size())) GTEST_SKIP() << "no window: " << why();
    Play(2);
    Card* a = First(CardType::WARRIOR1);
    ASSERT_NE(a, nullptr);
    Card* b = nullptr;
    for (const auto& r : gc().listCardActive)
        if (r->type() == CardType::WARRIOR1 && r.get() != a) b = r.get();
    ClickObject(a->gameObject(), "warrior card", 2);
    ClickObject(b->gameObject(), "its pair", 1);
    ASSERT_TRUE(RunUntil([&] { return gc().hpLoseEffect->gameObject()->activeInHierarchy(); }, 200));
    Shoot(8, File("damage_number"), 300);
}

TEST_P(BattleGlance, AFrozenCardSaysWhenItThaws) {
    if (!Open(Size())) GTEST_SKIP() << "no window: " << why();
    Play(2);
    Card* c = First(CardType::ARCHER2);
    ASSERT_NE(c, nullptr);
    c->SetIceCardLevel(3);
    gc().listIceCard.push_back(Ref<Card>(c));
    ClickObject(c->gameObject(), "frozen card", 2);
    EXPECT_EQ(FirstBattleTeacher::instance->showing(), FirstBattleTeacher::FrozenAnswer(3));
    Shoot(10, File("frozen_answer"), 300);
}

TEST_P(BattleGlance, TheBossBannerAndStageSixGround) {
    if (!Open(Size())) GTEST_SKIP() << "no window: " << why();
    for (const char* key : kTutorialKeys) engine().settings()->SetInt(key, 1);
    OpenLevel(5);
    // Its boss first, as the banner opens with it.
    LevelData boss;
    boss.level = 5;
    boss.bossLevel = true;
    boss.enemies.push_back({ObjectTemplate{"SlimeKing"}, Specials::None, EnemieTiers::boss});
    gc().levelData = boss;
    app().RunFrames(20);
    ASSERT_TRUE(gc().bossBattleGO->activeInHierarchy());
    Shoot(1, File("boss_banner"), 300);
    Play(102, true, 5);
    Shoot(1, File("stage_6_bars"), 300);
}

TEST_P(BattleGlance, TheMenuAnswersShareAndADimmedUpgrade) {
    if (!Open(Size())) GTEST_SKIP() << "no window: " << why();
    GameManager::gameState = GameState::MENU;
    engine().LoadSceneNow(Scenes::kMenu);
    app().RunFrames(30);
    Click("SettingsButton", 3);
    Click("ShareButton", 3);
    Shoot(2, File("share_answer"), 200);
    Click("SettingsPanel/CloseButton", 3);
    GameManager::gameSaveData.coin = 10;
    Click("CardUpgradesButton", 3);
    ClickObject(engine().Find("Card_WARRIOR2")->FindChild("CoinButton"), "a dimmed price", 3);
    Shoot(2, File("upgrade_answer"), 200);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BattleGlance, TriedSizes::All(), TriedSizes::Name);

}  // namespace
}  // namespace lumora::test
#endif
