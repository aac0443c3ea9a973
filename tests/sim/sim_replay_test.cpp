// A simulated battle is the real game: the same taps fed to the play scene by the test fixture
// at the same frames end in the same state.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "battle/WinPopupControl.h"
#include "sim/BattleRunner.h"
#include "sim/LevelEntry.h"
#include "sim/SimFixture.h"
#include "support/PlaySceneFixture.h"

namespace lumora::sim {
namespace {

class SimReplayTest : public lumora::test::PlaySceneFixture {};

struct EndState {
    bool won, lost;
    int hp, monsterHp, round, turnCount, shield, specialTurns, inactive;
    double gameSeconds;
    int stars;
    std::string Text() const {
        return fmt::format("won {} lost {} hp {} monsterHp {} round {} turnCount {} shield {} specialTurns {} "
                           "inactive {} t {:.4f} stars {}",
                           won, lost, hp, monsterHp, round, turnCount, shield, specialTurns, inactive, gameSeconds,
                           stars);
    }
};

TEST_F(SimReplayTest, SameTapsInThePlaySceneEndTheSame) {
    // Level 4 (monsters that attack, a special) played by a forgetful player, cut short at
    // 90 s of game time if it lasts that long; the clock starts where the fixture's does.
    constexpr int kLevel = 4;
    std::vector<TapRecord> taps;
    const BattleReport sim =
        test::RunFresh(kLevel, 11, "human", 0.4, 90.0, &taps, ManualClock::kDefaultStartTicks);
    ASSERT_GT(taps.size(), 10u);
    ASSERT_GT(sim.mismatches, 0);
    ASSERT_TRUE(sim.invariantViolations.empty()) << ::testing::PrintToString(sim.invariantViolations);

    // The road into the battle as the simulator takes it, then the same taps at the same
    // frames, up to the frame the simulator stopped at.
    // The simulator ran its battle in a folder of its own; the fixture's is this test's.
    GameManager::ResetForTests(dir().path());
    GameManager::LoadAllRecords();
    EnterLevel(kLevel);
    LoadLevel(kLevel);
    long frame = 1;
    for (const TapRecord& t : taps) {
        ASSERT_GE(t.frame, frame);
        RunFrames(static_cast<int>(t.frame - frame));
        app().TapAt(t.pos);
        frame = t.frame + 1;
    }
    RunFrames(static_cast<int>(sim.frames - frame));

    const bool won = gc().winPopup && gc().winPopup->activeSelf();
    const bool lost = gc().losePopup && gc().losePopup->activeSelf();
    const WinPopupControl* popup = gc().winPopup->GetComponent<WinPopupControl>();
    const EndState replay{won,
                          lost,
                          gc().hp(),
                          gc().monsterHp(),
                          gc().round,
                          gc().turnCount(),
                          gc().playerShieldLevel(),
                          gc().specialTurns,
                          static_cast<int>(gc().listCardInactive.size()),
                          engine().time().time,
                          won && popup ? popup->stars() : 0};
    EXPECT_EQ(sim.outcome == "win", replay.won) << sim.outcome << " / " << replay.Text();
    EXPECT_EQ(sim.outcome.rfind("lose", 0) == 0, replay.lost) << sim.outcome << " / " << replay.Text();
    EXPECT_NEAR(sim.gameSeconds, replay.gameSeconds, 1e-9);
    EXPECT_EQ(sim.stars, replay.stars);
    EXPECT_EQ(static_cast<int>(sim.monsters.size()), replay.round + (replay.won ? 0 : 1)) << replay.Text();
    EXPECT_EQ(sim.hpLeft, replay.hp) << replay.Text();
    EXPECT_EQ(sim.monstersBeaten, replay.round) << replay.Text();
}

}  // namespace
}  // namespace lumora::sim
