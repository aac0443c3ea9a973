// The full-disk notice in the real scenes: shown once, over the scene, for its time in real time
// (also while a popup stops game time), and not again for later failures of the same run.
#include <gtest/gtest.h>

#include <cerrno>

#include "data/SaveStore.h"
#include "frontend/SaveProblemNotice.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/Settings.h"
#include "platform/ui/Text.h"
#include "support/PlaySceneFixture.h"

namespace lumora::test {
namespace {

class SaveNoticeTest : public PlaySceneFixture {
protected:
    GameObject* Banner() {
        SaveProblemNotice* n = SaveProblemNotice::instance.get();
        return n ? n->banner.get() : nullptr;
    }
    bool Shown() {
        GameObject* b = Banner();
        return b && b->activeInHierarchy();
    }
};

TEST_F(SaveNoticeTest, AFullDiskIsToldOnceInRealTimeAndTheGameGoesOn) {
    engine().LoadSceneNow("scn_menu");
    RunFrames(2);
    ASSERT_NE(Banner(), nullptr);
    EXPECT_FALSE(Shown()) << "nothing to say yet";
    Text* text = Banner()->GetComponentInChildren<Text>(true);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "Progress could not be saved: the disk is full");

    // A failure for another reason says nothing on screen.
    FailNextWritesForTests(EACCES, 1);
    GameManager::SaveGameData();
    RunFrames(2);
    EXPECT_FALSE(Shown());

    FailNextWritesForTests(ENOSPC, 1);
    engine().time().timeScale = 0.0f;  // a popup is open: game time stands still, the notice still times out
    GameManager::gameSaveData.coin += 5;
    GameManager::SaveGameData();
    RunFrames(1);
    EXPECT_TRUE(Shown());
    RunSeconds(SaveProblemNotice::kShowSeconds - 0.5);
    EXPECT_TRUE(Shown()) << "still up just before its time";
    RunSeconds(1.0);
    EXPECT_FALSE(Shown());
    engine().time().timeScale = 1.0f;

    // Across a scene change and a second full disk: not shown again.
    engine().LoadSceneNow("scn_select_level");
    RunFrames(2);
    FailNextWritesForTests(ENOSPC, 1);
    GameManager::SaveGameData();
    RunFrames(2);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(SaveStore::PendingWrites(), 1);
    GameManager::SaveGameData();
    EXPECT_EQ(SaveStore::PendingWrites(), 0) << "the next save with space writes it";
}

// With quiet frames stepped cheaply (the simulator), the notice still comes in the frame after
// the failed write: a pending notice makes the frame a full one.
TEST_F(SaveNoticeTest, AFullDiskIsToldInTheNextFrameWhenQuietFramesAreSkipped) {
    engine().SetQuietFrames(Engine::QuietFrames::Skip);
    // A player who has had the first battle's pointer and the level's tutorial: nothing moves
    // until a tap.
    for (const char* seen : {"PairPointerTutorial", "MudTutorial", "Tutorial"}) engine().settings()->SetInt(seen, 1);
    ASSERT_TRUE(StartLevel(3));
    ASSERT_TRUE(app().RunUntil([&] { return engine().lastFrameQuiet(); }, 10.0)) << "the battle waits quietly";
    RunFrames(1);
    ASSERT_TRUE(engine().lastFrameQuiet());
    FailNextWritesForTests(ENOSPC, 1);
    GameManager::gameSaveData.coin += 5;
    GameManager::SaveGameData();
    RunFrames(1);
    EXPECT_FALSE(engine().lastFrameQuiet());
    EXPECT_TRUE(Shown());
}

}  // namespace
}  // namespace lumora::test
