// Every stage in the window with the build's real art: its level-select page and a battle of
// one of its levels. Each picture the screens name is found (no magenta box), the screens are
// not blank, and no two stages look alike. With LUMORA_SCREENSHOT_DIR set the pictures are kept
// there (docs/screenshots/stage_N_select.png and stage_N_battle.png are the reviewed ones).
#if LUMORA_HAVE_SDL
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/FirstBattleTeacher.h"
#include "battle/GameplayControl.h"
#include "data/GameManager.h"
#include "frontend/LevelManager.h"
#include "platform/io/Settings.h"
#include "scenes/Scenes.h"
#include "support/GameWindowFixture.h"

namespace lumora::test {
namespace {

class StageScreens : public GameWindowFixture {
protected:
    // Share of sampled pixels that differ clearly between two shots of the same size, over the
    // rows from `top` to `bottom` (shares of the height).
    static double Difference(const Capture& a, const Capture& b, double top = 0.0, double bottom = 1.0) {
        if (a.pixels.size() != b.pixels.size() || a.pixels.empty()) return 1.0;
        size_t differ = 0, sampled = 0;
        const size_t from = static_cast<size_t>(top * static_cast<double>(a.pixels.size()));
        const size_t to = static_cast<size_t>(bottom * static_cast<double>(a.pixels.size()));
        for (size_t i = from; i < to; i += 7) {
            ++sampled;
            int d = 0;
            for (int shift : {0, 8, 16}) {
                const int ca = static_cast<int>((a.pixels[i] >> shift) & 0xFF);
                const int cb = static_cast<int>((b.pixels[i] >> shift) & 0xFF);
                d += ca > cb ? ca - cb : cb - ca;
            }
            if (d > 48) ++differ;
        }
        return static_cast<double>(differ) / static_cast<double>(sampled);
    }

    // A player who has reached the last level, past the first battle's lessons: each stage's
    // level-select page and a battle of one of its levels, shot as "stage_N_select<suffix>.png"
    // and "stage_N_battle<suffix>.png".
    void ShootEveryStage(const std::string& suffix, std::vector<Capture>& pages, std::vector<Capture>& battles) {
        // Every page shows open and won buttons.
        for (int level = 1; level < 120; ++level) {
            GameManager::SaveLevelCoins(level, 120, 1);
            GameManager::SaveLevelData(level, 1 + level % 3, true);
        }
        GameManager::gameSaveData.maxLevel = 120;
        GameManager::gameSaveData.coin = 48200;
        GameManager::SaveGameData();
        // Such a player has had the first battle's lessons: no lesson line over the land.
        for (const FirstBattleTeacher::Lesson& l :
             {FirstBattleTeacher::kPairPointer, FirstBattleTeacher::kTurnCounter, FirstBattleTeacher::kShield,
              FirstBattleTeacher::kReveal, FirstBattleTeacher::kNextCard, FirstBattleTeacher::kPotion,
              FirstBattleTeacher::kKill, FirstBattleTeacher::kStatus, FirstBattleTeacher::kStars})
            engine().settings()->SetInt(l.key, 1);

        // A level of each stage that fights one of the stage's own new monsters (the first
        // stage's own folk for stage 1).
        const int battleLevel[] = {2, 22, 42, 62, 82, 102};
        for (int stage = 1; stage <= 6; ++stage) {
            SCOPED_TRACE(stage);
            LevelManager::currentStage = stage - 1;
            engine().LoadSceneNow(Scenes::kSelectLevel);
            pages.push_back(Shoot(10, "stage_" + std::to_string(stage) + "_select" + suffix + ".png", 200));

            const int level = battleLevel[stage - 1];
            Click("Level" + std::to_string(level));
            ASSERT_TRUE(engine().Find("LevelPopup")->activeSelf());
            Click("LevelPopup/PlayButton");
            ASSERT_EQ(engine().activeScene(), Scenes::kPlay);
            ASSERT_EQ(GameManager::currentLevel, level);
            // Past the deal's face-up show and any tutorial: the board turned down, the monster
            // up. A tutorial can open a moment after the deal; close each as it shows.
            for (int step = 0; step < 12; ++step) {
                app().RunFrames(30);
                for (const char* panel : {"IntroGO", "IceTut", "SwapTut", "MudTut", "PoisonTut", "BleedTut", "WitherTut"}) {
                    GameObject* p = engine().Find(panel);
                    if (p && p->activeInHierarchy()) Click(std::string(panel) + "/CloseButton");
                }
            }
            battles.push_back(Shoot(30, "stage_" + std::to_string(stage) + "_battle" + suffix + ".png", 200));
            ASSERT_TRUE(GameplayControl::instance);
        }
    }
};

TEST_F(StageScreens, EveryStageHasItsOwnPageAndBattleGround) {
    if (!Open({540, 960})) GTEST_SKIP() << "no window: " << why();
    std::vector<Capture> pages, battles;
    ASSERT_NO_FATAL_FAILURE(ShootEveryStage("", pages, battles));
    ASSERT_EQ(battles.size(), 6u);
    // The pages share their buttons and bars, so they differ only where the land shows through;
    // the battles share the board, so their land is the band above it.
    for (size_t a = 0; a < pages.size(); ++a) {
        for (size_t b = a + 1; b < pages.size(); ++b) {
            EXPECT_GT(Difference(pages[a], pages[b]), 0.04) << "pages of stages " << a + 1 << " and " << b + 1;
            EXPECT_GT(Difference(battles[a], battles[b], 0.0, 0.42), 0.1) << "battles of stages " << a + 1 << " and " << b + 1;
        }
    }
}

// The same on a phone's tall shape (390x844): above the design each page and battle draws its
// land's own sky picture (a missing one would be the magenta box); the kept shots show each
// moon, sun and spire once.
TEST_F(StageScreens, EveryStageFillsATallPhoneWithItsOwnSky) {
    if (!Open({540, 1169})) GTEST_SKIP() << "no window: " << why();
    std::vector<Capture> pages, battles;
    ASSERT_NO_FATAL_FAILURE(ShootEveryStage("_390x844", pages, battles));
    EXPECT_EQ(battles.size(), 6u);
}

}  // namespace
}  // namespace lumora::test
#endif
