// A level that cannot be played, seen on level select in a window with the build's art: the
// next level to play names a monster no template builds, so its button stays locked, and a
// developer build writes the reason on the button itself (red, over the lock) where whoever
// edits the levels sees it; a release build shows the lock alone.
// docs/screenshots/level_refused_390x844.png is the reviewed shot.
#if LUMORA_HAVE_SDL
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "data/GameManager.h"
#include "frontend/LevelButton.h"
#include "platform/ui/Button.h"
#include "scenes/Scenes.h"
#include "support/GameWindowFixture.h"
#include "support/TempDir.h"

namespace lumora::test {
namespace {

namespace fs = std::filesystem;

class UnplayableLevelWindow : public GameWindowFixture {
protected:
    // The build's assets with level `level` of stage 1 naming the monster "Nope": every folder
    // linked but the level records, which are copied so one can be changed.
    std::string AssetsRefusing(int level) {
        const fs::path from = LUMORA_TEST_ASSETS_DIR, to = assets_.path();
        for (const fs::directory_entry& e : fs::directory_iterator(from))
            if (e.path().filename() != "Levels") fs::create_symlink(e.path(), to / e.path().filename());
        fs::copy(from / "Levels", to / "Levels", fs::copy_options::recursive);
        const fs::path record = to / "Levels/Stage_1" / ("Level_" + std::to_string(level) + ".json");
        nlohmann::json doc = nlohmann::json::parse(std::ifstream(record));
        doc["enemies"][0]["enemyTemplate"] = "Nope";
        std::ofstream(record) << doc.dump(2);
        return to.string();
    }

    // Pixels of the capture inside an object's rectangle in the refusal's red.
    int RedPixelsOn(const Capture& shot, GameObject* o) {
        const Rect r = o->WorldRect();
        const Vec2 a = app().CanvasToWindow({r.x, r.y + r.h}), b = app().CanvasToWindow({r.x + r.w, r.y});
        int red = 0;
        for (int y = std::max(0, static_cast<int>(a.y)); y < std::min(shot.height, static_cast<int>(b.y)); ++y)
            for (int x = std::max(0, static_cast<int>(a.x)); x < std::min(shot.width, static_cast<int>(b.x)); ++x) {
                const uint32_t p = shot.At(x, y);
                const int cr = (p >> 16) & 0xFF, cg = (p >> 8) & 0xFF, cb = p & 0xFF;
                red += cr > 200 && cg < 130 && cb < 130;
            }
        return red;
    }

    TempDir assets_;
};

TEST_F(UnplayableLevelWindow, TheNextLevelToPlayIsLockedAndADeveloperBuildShowsWhyOnIt) {
    if (!Open({540, 1169}, AssetsRefusing(3))) GTEST_SKIP() << "no window: " << why();
    // Levels 1 and 2 won: level 3 is the next to play, open were it playable.
    for (int level = 1; level <= 2; ++level) {
        GameManager::SaveLevelCoins(level, 40, 1);
        GameManager::SaveLevelData(level, 2, true);
    }
    GameManager::gameSaveData.maxLevel = 3;
    GameManager::SaveGameData();
    engine().LoadSceneNow(Scenes::kSelectLevel);
    const Capture& shot = Shoot(10, "level_refused_390x844.png", 200);

    GameObject* refused = engine().Find("Level3");
    GameObject* next = engine().Find("Level4");
    GameObject* won = engine().Find("Level2");
    ASSERT_NE(refused, nullptr);
    ASSERT_NE(next, nullptr);
    ASSERT_NE(won, nullptr);
    EXPECT_FALSE(refused->GetComponent<Button>()->interactable);
    EXPECT_TRUE(won->GetComponent<Button>()->interactable);
    EXPECT_EQ(refused->GetComponent<LevelButton>()->refusal(), "monster 'Nope' does not exist");
    // The red words are drawn on the refused button, readable (not dimmed with it), and on no
    // other button.
    if (LevelButton::kShowsContentProblems) {
        ASSERT_NE(refused->GetComponent<LevelButton>()->refusalNote(), nullptr);
        EXPECT_GT(RedPixelsOn(shot, refused), 40);
    } else {
        EXPECT_EQ(refused->GetComponent<LevelButton>()->refusalNote(), nullptr);
        EXPECT_EQ(RedPixelsOn(shot, refused), 0);
    }
    EXPECT_EQ(next->GetComponent<LevelButton>()->refusalNote(), nullptr);
    EXPECT_EQ(RedPixelsOn(shot, next), 0);
}

}  // namespace
}  // namespace lumora::test
#endif
