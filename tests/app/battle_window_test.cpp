// The battle in the desktop window: the real scenes on SDL's offscreen driver with the software
// renderer and the build's art. A few seconds of level 1 are played by mouse clicks through
// SDL's event queue; the captures must not be blank, must hold no magenta "missing" box, and a
// tapped card must show its face in the next capture. With LUMORA_SCREENSHOT_DIR set, the
// pictures of the four moments the docs show are kept there (docs/screenshots/ holds the
// reviewed ones). A machine where no video driver starts skips, saying why.
#if LUMORA_HAVE_SDL
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/Card.h"
#include "battle/GameplayControl.h"
#include "combat/Character.h"
#include "battle/WinPopupControl.h"
#include "data/GameManager.h"
#include "frontend/LevelManager.h"
#include "platform/io/Settings.h"
#include "support/BattleWindowFixture.h"
#include "scenes/Scenes.h"
#include "support/TempDir.h"

namespace lumora::test {
namespace {

class BattleWindow : public BattleWindowFixture {
protected:
    // Level 1 as its level popup opens it; runs its first frames.
    void OpenLevel1() {
        OpenLevel(1);
        GameManager::SaveLevelCoins(1, 100, 1);
        app().RunFrames(2);
    }

    // A mouse click at the centre of the object's rectangle, then `frames` frames.
    void Click(GameObject* o, int frames = 2) {
        ASSERT_NE(o, nullptr);
        const Rect r = o->WorldRect();
        app().PushMouseTap(app().CanvasToWindow({r.x + r.w / 2, r.y + r.h / 2}));
        app().RunFrames(frames);
    }

    // Two playable face-down cards of one hero kind.
    std::vector<Card*> HeroPair() {
        std::map<CardType, std::vector<Card*>> byType;
        for (const auto& ref : gc().listCardActive)
            if (Card* c = ref.get(); c && c->faceType() == CardFaceType::FACE_DOWN)
                byType[c->cardModule() ? c->cardModule()->type : c->type()].push_back(c);
        for (CardType t : {CardType::WARRIOR1, CardType::WARRIOR2, CardType::WARRIOR3, CardType::ARCHER1,
                           CardType::ARCHER2, CardType::ARCHER3, CardType::MAGE1, CardType::MAGE2, CardType::MAGE3})
            if (byType[t].size() >= 2) return {byType[t][0], byType[t][1]};
        return {};
    }

    // Pixels seen in the window's rectangle of a canvas object.
    std::set<uint32_t> ColoursIn(const Capture& shot, GameObject* o) {
        const Rect r = o->WorldRect();
        const Vec2 a = app().CanvasToWindow({r.x, r.y + r.h}), b = app().CanvasToWindow({r.x + r.w, r.y});
        const Vec2 k = {shot.width / 720.0f, shot.height / 1280.0f};
        std::set<uint32_t> seen;
        for (int y = static_cast<int>(a.y * k.y) + 2; y < static_cast<int>(b.y * k.y) - 2; ++y)
            for (int x = static_cast<int>(a.x * k.x) + 2; x < static_cast<int>(b.x * k.x) - 2; ++x)
                if (x >= 0 && y >= 0 && x < shot.width && y < shot.height) seen.insert(shot.At(x, y) & 0xFFFFFF);
        return seen;
    }

};

// The deal, the intro closed by a click, the first showing, then a pair turned by clicks: the
// first click's card shows its face in the next capture, the pair makes a hero strike with a
// rising number over the monster, which carries a status. Shots: start, mid-battle.
TEST_F(BattleWindow, PlaysTheFirstBattleByClicks) {
    if (!Open()) GTEST_SKIP() << "no window: " << why();
    OpenLevel1();
    ASSERT_TRUE(RunUntil([&] { return gc().introGO && gc().introGO->activeSelf(); }, 120)) << "the intro opens";
    Click(engine().Find("IntroGO/CloseButton"));
    EXPECT_FALSE(gc().introGO->activeSelf()) << "the click reached the intro's button";
    // One second into the first showing every card is face up.
    ASSERT_TRUE(RunUntil([&] {
        int up = 0;
        for (const auto& c : gc().listCardActive) up += c && c->activeCard && c->activeCard->activeSelf();
        return up == 25;
    }, 150));
    Shoot(20, "battle_start.png", 500);

    ASSERT_TRUE(RunUntil([] { return GameManager::gameState == GameState::PLAYING; }, 400)) << "play opens";
    ASSERT_TRUE(RunUntil([&] {
        for (const auto& c : gc().listCardActive)
            if (c && (c->faceType() != CardFaceType::FACE_DOWN || c->IsAnimating())) return false;
        return true;
    }, 400)) << "the first showing ends";
    std::vector<Card*> pair = HeroPair();
    ASSERT_EQ(pair.size(), 2u) << "a hero pair lies on the board";
    Ref<Card> first(pair[0]), second(pair[1]);

    app().RunFrames(1, true);
    const std::set<uint32_t> backColours = ColoursIn(app().lastCapture(), first->gameObject());
    Click(first->gameObject(), 1);
    EXPECT_EQ(first->faceType(), CardFaceType::FACE_UP) << "the click turned the card";
    app().RunFrames(30, true);  // the flip is done
    const std::set<uint32_t> faceColours = ColoursIn(app().lastCapture(), first->gameObject());
    size_t fresh = 0;
    for (uint32_t c : faceColours) fresh += !backColours.count(c);
    EXPECT_GT(fresh, faceColours.size() / 3) << "the card's face is drawn where its back was";

    // The monster already carries a poison from an earlier strike (scripted: the roll is
    // random), so its status icon shows with its count.
    gc().poisonedTurns = 2;
    if (Character* m = gc().monster ? gc().monster->characterControl.get() : nullptr) m->poisoned = true;
    gc().enemyPoisonedIcon->SetActive(true);
    gc().enemyPoisonedIconText->text = "2";

    const int monsterHp = gc().monsterHp();
    Click(second->gameObject(), 1);
    // The hero's blow: its number rises from the monster's hit points.
    auto heroNumber = [&] {
        for (const char* n : {"DamageNumbers/HpLoseEffect", "DamageNumbers/CritHpLoseEffect"})
            if (GameObject* o = engine().Find(n); o && o->activeInHierarchy()) return true;
        return false;
    };
    ASSERT_TRUE(RunUntil(heroNumber, 240)) << "the pair strikes the monster";
    Shoot(12, "battle_mid.png", 500);
    EXPECT_TRUE(RunUntil([&] { return gc().monsterHp() < monsterHp; }, 240)) << "and takes them off";
}

// The end of a battle: the win popup with its stars and reward boxes, and (in a second battle)
// the lose popup with the offer to continue.
TEST_F(BattleWindow, WinAndLosePopups) {
    if (!Open()) GTEST_SKIP() << "no window: " << why();
    engine().settings()->SetInt("Tutorial", 1);  // the intro was seen in an earlier run
    OpenLevel1();
    ASSERT_TRUE(RunUntil([] { return GameManager::gameState == GameState::PLAYING; }, 400));
    gc().LevelComplete();
    app().RunFrames(90);
    WinPopupControl* win = gc().winPopup->GetComponent<WinPopupControl>();
    ASSERT_NE(win, nullptr);
    EXPECT_GE(win->stars(), 1);
    EXPECT_FALSE(gc().rewardBoxes.empty()) << "the win shows its reward boxes";
    Shoot(1, "battle_win.png", 500);

    OpenLevel1();
    ASSERT_TRUE(RunUntil([] { return GameManager::gameState == GameState::PLAYING; }, 400));
    gc().GameOver(LossCause::HitPoints);
    ASSERT_TRUE(gc().continueGO->activeInHierarchy()) << "the first loss offers to continue";
    Shoot(30, "battle_lose.png", 500);
}

}  // namespace
}  // namespace lumora::test
#endif
