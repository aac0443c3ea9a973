// The shipped road played as a campaign, one stage at a time from a new game (six tests that run
// side by side): every level of the stage is reached and won by the perfect player within two
// battles, and no battle breaks an invariant or runs into the game-time cap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/StageData.h"
#include "data/GameManager.h"
#include "platform/io/Resources.h"
#include "sim/Campaign.h"
#include "support/TempDir.h"

namespace lumora::sim {
namespace {

class RoadCampaign : public ::testing::TestWithParam<int> {};

TEST_P(RoadCampaign, EveryLevelOfTheStageIsWonWithoutAnInvariantBrokenOrATimeout) {
    const Resources resources(LUMORA_TEST_ASSETS_DIR);
    const std::vector<StageData> stages = StageData::LoadAll(resources);
    const StageData* stage = StageData::Find(stages, GetParam());
    ASSERT_NE(stage, nullptr);

    lumora::test::TempDir dir;
    CampaignSetup setup;
    setup.options.firstLevel = stage->firstLevel;
    setup.options.lastLevel = stage->lastLevel;
    setup.options.strategy = "perfect";
    setup.options.attempts = 2;
    setup.options.seed = 17;
    setup.dataDir = dir.File("player");
    setup.assetsRoot = LUMORA_TEST_ASSETS_DIR;
    ASSERT_FALSE(GameManager::PrepareSaves(dir.path()));
    std::vector<BattleReport> battles;
    const CampaignReport c = PlayCampaign(setup, [&](const BattleReport& r) { battles.push_back(r); });

    EXPECT_EQ(c.stalledAt, 0);
    ASSERT_EQ(static_cast<int>(c.levels.size()), stage->LevelCount());
    for (size_t i = 0; i < c.levels.size(); ++i) {
        EXPECT_EQ(c.levels[i].level, stage->firstLevel + static_cast<int>(i));
        EXPECT_TRUE(c.levels[i].won) << "level " << c.levels[i].level;
    }
    ASSERT_GE(battles.size(), c.levels.size());
    for (const BattleReport& b : battles) {
        SCOPED_TRACE("level " + std::to_string(b.level) + " seed " + std::to_string(b.seed));
        EXPECT_NE(b.outcome, "timeout");
        EXPECT_TRUE(b.invariantViolations.empty()) << ::testing::PrintToString(b.invariantViolations);
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, RoadCampaign, ::testing::Values(1, 2, 3, 4, 5, 6),
                         [](const ::testing::TestParamInfo<int>& info) { return "Stage" + std::to_string(info.param); });

}  // namespace
}  // namespace lumora::sim
