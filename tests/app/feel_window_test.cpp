// What the battle shows, in the desktop window at phone size (540x960): each hero's attack in
// flight, a miss shaking its cards, the timer as minutes and seconds, the lose popup with its
// reason, and level 1's pointer on a pair. With LUMORA_SCREENSHOT_DIR set the pictures are kept
// there (docs/screenshots/ holds the reviewed ones). Skips, saying why, without a window.
#if LUMORA_HAVE_SDL
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "battle/BattleFeel.h"
#include "battle/Card.h"
#include "battle/CardFeel.h"
#include "battle/FirstBattleTeacher.h"
#include "battle/GameplayControl.h"
#include "combat/Character.h"
#include "data/GameManager.h"
#include "platform/io/Settings.h"
#include "scenes/Scenes.h"
#include "support/BattleWindowFixture.h"

namespace lumora::test {
namespace {

class FeelWindow : public BattleWindowFixture {
protected:
    // A level opened as its popup's play button does, tutorials seen, played up to the board.
    void Play(int level) {
        SeeEveryLesson();
        OpenLevel(level);
        GameManager::SaveLevelCoins(level, 100, 1);
        ASSERT_TRUE(RunUntil([] { return GameManager::gameState == GameState::PLAYING; }, 400));
        ASSERT_TRUE(RunUntil([&] { return AllCardsDownAndStill(); }, 400));
    }

    void ClickCard(Card* c, int frames = 1) { ClickObject(c->gameObject(), "card", frames); }
    // A miss clicked in the window: the first shield card, then the first hit-point card.
    void ClickAMiss(Card** first, Card** second) {
        Card* a = nullptr;
        Card* b = nullptr;
        for (const auto& r : gc().listCardActive) {
            if (!a && r->type() == CardType::SHIELD) a = r.get();
            if (!b && r->type() == CardType::HP) b = r.get();
        }
        ASSERT_TRUE(a && b);
        ClickCard(a, 2);
        ClickCard(b, 1);
        *first = a;
        *second = b;
    }

    void ClickPair(CardType kind) {
        Card* a = nullptr;
        Card* b = nullptr;
        for (const auto& r : gc().listCardActive)
            if (r->type() == kind) (a ? b : a) = r.get();
        ASSERT_TRUE(a && b) << static_cast<int>(kind);
        ClickCard(a, 2);
        ClickCard(b, 1);
    }

    BattleFeel& Feel() { return *engine().Find("BattleFeel")->GetComponent<BattleFeel>(); }
};

struct ShotCase {
    const char* file;
    CardType kind;
    int hero;    // 0 warrior, 1 archer, 2 axeman
    int frames;  // after the attack starts
};

TEST_F(FeelWindow, EachHeroAttackInFlight) {
    if (!Open({540, 960})) GTEST_SKIP() << "no window: " << why();
    for (const ShotCase s : {ShotCase{"attack_warrior.png", CardType::WARRIOR1, 0, 12},
                             ShotCase{"attack_archer.png", CardType::ARCHER1, 1, 15},
                             ShotCase{"attack_axeman.png", CardType::MAGE1, 2, 20}}) {
        Play(2);
        ClickPair(s.kind);
        ASSERT_TRUE(RunUntil([&] { return Feel().attacks[static_cast<size_t>(s.hero)] == 1; }, 120)) << s.file;
        EXPECT_GT(BattleFeel::layer->children().size(), 0u) << s.file;
        Shoot(s.frames, s.file, 500);
    }
}

TEST_F(FeelWindow, MissShakeTimerAndLoseReason) {
    if (!Open({540, 960})) GTEST_SKIP() << "no window: " << why();
    Play(3);  // a timed level
    Card* a = nullptr;
    Card* b = nullptr;
    ASSERT_NO_FATAL_FAILURE(ClickAMiss(&a, &b));
    ASSERT_TRUE(RunUntil([&] { return a->gameObject()->GetComponent<CardFeel>()->shaking() &&
                                      a->activeCard->transform.localPosition.x != 0.0f; }, 60));
    app().RunFrames(2);
    Shoot(1, "miss_shake.png", 500);
    EXPECT_NE(engine().Find("TimerUnits"), nullptr);
    EXPECT_TRUE(engine().Find("TimerUnits")->activeInHierarchy());
    app().RunFrames(60);
    Shoot(1, "timer.png", 500);

    gc().StartLevelTimer(1);
    ASSERT_TRUE(RunUntil([&] { return gc().losePopup->activeInHierarchy(); }, 200));
    Shoot(20, "lose_reason.png", 500);
    EXPECT_EQ(engine().Find("LosePopup")->FindChild("ReasonText")->GetComponent<Text>()->text, "Time ran out");
}

TEST_F(FeelWindow, FirstBattlePointer) {
    if (!Open({540, 960})) GTEST_SKIP() << "no window: " << why();
    engine().settings()->SetInt("Tutorial", 1);
    OpenLevel(1);
    GameManager::SaveLevelCoins(1, 100, 1);
    FirstBattleTeacher* teacher = engine().Find("FirstBattleTeacher")->GetComponent<FirstBattleTeacher>();
    ASSERT_TRUE(RunUntil([&] { return teacher->pointed() != nullptr; }, 600));
    app().RunFrames(40);
    Shoot(1, "first_battle_pointer.png", 500);
}

// The all-heroes card: the three attacks together, the arrow on its way.
TEST_F(FeelWindow, AllHeroesAttackTogether) {
    if (!Open({540, 960})) GTEST_SKIP() << "no window: " << why();
    Play(2);
    ClickPair(CardType::ALLATTACK);
    ASSERT_TRUE(RunUntil([&] { return Feel().attacks == std::array<int, 3>{1, 1, 1}; }, 120));
    Shoot(15, "attack_all_heroes.png", 500);
}

// Each monster special with its effect on screen, a few frames after it starts.
TEST_F(FeelWindow, SpecialsInFlight) {
    if (!Open({540, 960})) GTEST_SKIP() << "no window: " << why();
    auto cards = [&](int (CardFeel::*count)() const) {
        int n = 0;
        for (const auto& list : {gc().listCardActive, gc().listCardInactive})
            for (const auto& r : list) n += (r->gameObject()->GetComponent<CardFeel>()->*count)();
        return n;
    };
    struct Special {
        const char* file;
        void (GameplayControl::*skill)();
        std::function<int()> seen;  // the effects of its kind so far
        int frames;
    };
    for (const Special& s : {Special{"special_ice.png", &GameplayControl::SkillIce, [&] { return cards(&CardFeel::iceBursts); }, 10},
                             Special{"special_mud.png", &GameplayControl::SkillRemoveCard, [&] { return cards(&CardFeel::mudSplashes); }, 10},
                             Special{"special_swap.png", &GameplayControl::SkillChangePos, [&] { return Feel().swaps; }, 14},
                             Special{"special_poison.png", &GameplayControl::SkillPosionAttack, [&] { return Feel().clouds; }, 20},
                             Special{"special_bleeding.png", &GameplayControl::SkillBleedAttack, [&] { return Feel().bleeds; }, 20},
                             Special{"special_withering.png", &GameplayControl::SkillWitherAttack, [&] { return Feel().withers; }, 20}}) {
        Play(2);
        (gc().*s.skill)();
        app().RunFrames(2);
        EXPECT_GT(s.seen(), 0) << s.file;
        Shoot(s.frames, s.file, 500);
    }
}

// A tap on a card while a miss resolves: not taken, and it says so.
TEST_F(FeelWindow, NotNowOnATapWhileAMissResolves) {
    if (!Open({540, 960})) GTEST_SKIP() << "no window: " << why();
    Play(2);
    Card* a = nullptr;
    Card* b = nullptr;
    Card* third = nullptr;
    for (const auto& r : gc().listCardActive) {
        if (!a && r->type() == CardType::SHIELD) a = r.get();
        else if (!b && r->type() == CardType::HP) b = r.get();
        else if (!third && r->type() == CardType::WARRIOR2) third = r.get();
    }
    ASSERT_TRUE(a && b && third);
    ClickCard(a, 2);
    ClickCard(b, 20);
    ClickCard(third, 1);
    EXPECT_EQ(third->faceType(), CardFaceType::FACE_DOWN);
    EXPECT_EQ(third->gameObject()->GetComponent<CardFeel>()->notNows(), 1);
    Shoot(6, "not_now.png", 500);
}

// The first win popup with the line on how stars are earned.
TEST_F(FeelWindow, FirstWinSaysHowStarsAreEarned) {
    if (!Open({540, 960})) GTEST_SKIP() << "no window: " << why();
    Play(2);
    engine().settings()->SetInt(FirstBattleTeacher::kStars.key, 0);
    gc().LevelComplete();
    ASSERT_TRUE(RunUntil([&] { return gc().winPopup->FindChild("StarsLine")->activeInHierarchy(); }, 120));
    Shoot(90, "win_first_stars.png", 500);
}

// After the continue is used, a second defeat shows a short panel: title, reason, two buttons.
TEST_F(FeelWindow, SecondDefeatShowsAShortPanel) {
    if (!Open({540, 960})) GTEST_SKIP() << "no window: " << why();
    GameManager::gameSaveData.gem = 10;
    Play(2);
    gc().SetHp(0);
    ASSERT_TRUE(RunUntil([&] { return gc().losePopup->activeInHierarchy(); }, 120));
    app().RunFrames(30);
    Click("ContinueGemButton", 30);
    ASSERT_FALSE(gc().losePopup->activeInHierarchy());
    gc().SetHp(0);
    ASSERT_TRUE(RunUntil([&] { return gc().losePopup->activeInHierarchy(); }, 120));
    EXPECT_FALSE(gc().continueGO->activeInHierarchy());
    Shoot(30, "lose_second_defeat.png", 500);
}

// Hit points raised past the full value (a potion does it) show as the gold band over the full
// bar; a first meeting (the turn counter's first count-down) puts its line over the battle band.
TEST_F(FeelWindow, HitPointsAboveFullAndAFirstMeetingLine) {
    if (!Open({540, 960})) GTEST_SKIP() << "no window: " << why();
    Play(2);
    engine().settings()->SetInt(FirstBattleTeacher::kTurnCounter.key, 0);
    gc().SetHp(GameManager::gameSaveData.playerHP + 5);
    Card* a = nullptr;
    Card* b = nullptr;
    ASSERT_NO_FATAL_FAILURE(ClickAMiss(&a, &b));
    FirstBattleTeacher* teacher = engine().Find("FirstBattleTeacher")->GetComponent<FirstBattleTeacher>();
    ASSERT_TRUE(RunUntil([&] { return teacher->showing() == FirstBattleTeacher::kTurnCounter.text; }, 120));
    Shoot(20, "hp_above_full_and_first_line.png", 500);
}

// The desktop menu with its Quit button, Card Upgrades with the card pictures, and level
// select with a cleared boss level (number, boss marker and its check apart).
TEST_F(FeelWindow, DesktopMenuCardUpgradesAndBossBadges) {
    if (!Open({540, 960})) GTEST_SKIP() << "no window: " << why();
    engine().canQuit = true;  // as the window's frame loop sets it
    for (int level = 1; level <= 6; ++level) {
        GameManager::SaveLevelCoins(level, 120, 1);
        GameManager::SaveLevelData(level, 3, true);
    }
    GameManager::gameSaveData.maxLevel = 7;
    GameManager::SaveGameData();
    engine().LoadSceneNow(Scenes::kMenu);
    app().RunFrames(30);
    ASSERT_NE(engine().Find("QuitButton"), nullptr);
    Shoot(1, "menu_desktop.png", 500);
    Click("CardUpgradesButton", 10);
    Shoot(1, "card_upgrades.png", 500);
    engine().LoadSceneNow(Scenes::kSelectLevel);
    app().RunFrames(30);
    EXPECT_TRUE(engine().Find("Level5")->FindChild("BossComplete")->activeInHierarchy());
    Shoot(1, "select_level_boss_cleared.png", 500);
}

}  // namespace
}  // namespace lumora::test
#endif
