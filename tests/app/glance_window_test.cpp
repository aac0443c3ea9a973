// The screens a new player reads at a glance, drawn in the window at the two sizes they were
// tried at (a 409x728 desktop window and a 390-wide phone), each kept as a picture named with
// its size: Settings and the pause panel with their volume rows, Card Upgrades, the weapon shop
// after a purchase, and bosses of two stages. With LUMORA_SCREENSHOT_DIR set they are kept there.
#if LUMORA_HAVE_SDL
#include <gtest/gtest.h>

#include <string>

#include "battle/GameplayControl.h"
#include "data/GameManager.h"
#include "frontend/LevelManager.h"
#include "scenes/Scenes.h"
#include "support/BattleWindowFixture.h"
#include "support/TriedSizes.h"

namespace lumora::test {
namespace {

class GlanceWindow : public BattleWindowFixture, public TriedSizes {
protected:
    // A level as its popup's play button opens it, every first-time line already seen; the deal
    // is still being shown face up when this returns.
    void Enter(int level) {
        SeeEveryLesson();
        OpenLevel(level);
    }
    void Play(int level) {
        Enter(level);
        ASSERT_TRUE(RunUntil([] { return GameManager::gameState == GameState::PLAYING; }, 600));
    }

    void Menu() {
        GameManager::gameState = GameState::MENU;
        engine().LoadSceneNow(Scenes::kMenu);
        app().RunFrames(30, true);
    }
};

TEST_P(GlanceWindow, SettingsAndThePausePanelShareTheirVolumeRows) {
    if (!Open(Size())) GTEST_SKIP() << "no window: " << why();
    GameManager::gameSaveData.musicVolume = 0.6f;
    GameManager::gameSaveData.soundEffectVolume = 0.85f;
    GameManager::SaveGameData();
    Menu();
    Click("SettingsButton");
    Shoot(3, File("settings"), 200);

    Play(2);
    Click("PauseButton");
    Shoot(3, File("pause"), 200);
    Click("PausePopup/SoundButton");
    Shoot(2, File("pause_muted"), 200);
}

TEST_P(GlanceWindow, AWeaponJustBoughtIsOfferedAtOnceAndTheShopMarksItsOpenTab) {
    if (!Open(Size())) GTEST_SKIP() << "no window: " << why();
    GameManager::gameSaveData.gem = 40;
    GameManager::SaveGameData();
    Menu();
    Click("EquipmentShopButton");
    Shoot(3, File("outfit_shop"), 200);
    Click("CustomizePanel/OutfitShopPanel/WeaponsTab");
    Click("CustomizePanel/WeaponShopPanel/BuyWeaponGem");
    Shoot(3, File("weapon_bought"), 200);
    Click("CustomizePanel/WeaponShopPanel/EquipWeaponButton");
    Shoot(3, File("weapon_equipped"), 200);
    Menu();
    Click("ShopButton");
    Click("ShopPanel/GemsTabButton");
    Shoot(3, File("shop_gems_tab"), 200);
}

TEST_P(GlanceWindow, CardUpgrades) {
    if (!Open(Size())) GTEST_SKIP() << "no window: " << why();
    Menu();
    Click("CardUpgradesButton");
    Shoot(3, File("card_upgrades"), 200);
}

TEST_P(GlanceWindow, TheBoardWhileTheDealIsShownFaceUp) {
    if (!Open(Size())) GTEST_SKIP() << "no window: " << why();
    Enter(2);
    Shoot(110, File("board"), 300);
}

// Two stages' bosses, each a figure of its own, and the first moments of a boss's fall.
TEST_P(GlanceWindow, BossesOfTwoStagesAndABossFalling) {
    if (!Open(Size())) GTEST_SKIP() << "no window: " << why();
    struct Boss {
        int level, stage;
        const char* file;
    };
    for (const Boss& b : {Boss{20, 1, "boss_stage1"}, Boss{60, 3, "boss_stage3"}}) {
        SCOPED_TRACE(b.file);
        GameManager::gameSaveData.maxLevel = b.level;
        LevelManager::currentStage = b.stage - 1;
        Play(b.level);
        // Through the monsters before the boss, each death sequence run out.
        while (gc().round + 1 < static_cast<int>(gc().levelData->enemies.size())) {
            gc().SetMonsterHp(0);
            app().RunFrames(170);
        }
        Shoot(240, File(b.file), 300);  // after the boss banner
    }
    gc().SetMonsterHp(0);
    Shoot(14, File("boss_falling"), 300);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GlanceWindow, TriedSizes::All(), TriedSizes::Name);

}  // namespace
}  // namespace lumora::test
#endif
