#pragma once
#include <vector>

#include "data/StageData.h"
#include "platform/core/Engine.h"

namespace lumora {

// The level-select scene "scn_select_level": coins and shop at the top, the stage pager, one
// page of level buttons per stage of the stage list "Levels/Stages" (4 x 5, level numbers
// global across stages) over the stage's own picture with its name, the menu button, and the
// level popup shared by every button. The last page ends in "More levels coming".
struct SelectLevelScene {
    static constexpr const char* kName = "scn_select_level";
    // Pages when the build has no stage list.
    static constexpr int kDefaultStages = 6;
    static constexpr int kDefaultLevelsPerStage = 20;
    // The button grid of a page: a stage holds at most kColumns x kRows levels.
    static constexpr int kColumns = 4;
    static constexpr int kRows = 5;
    static constexpr float kGridLeft = -360.0f, kGridStepX = 240.0f;
    static constexpr float kGridTop = 390.0f, kGridStepY = 232.0f;
    static constexpr const char* kMoreLevelsText = "More levels coming";
    // The reward box the popup copies: a RewardItem with the same picture table as the win
    // popup's box.
    static constexpr const char* kRewardBoxTemplate = "RewardItem";

    static void Build(Engine& engine);
    // The stages the pages show: the shipped stage list, or unnamed default pages without one.
    static std::vector<StageData> Stages(const Engine& engine);
    // Centre of the index-th button (0-based, reading order) of a page.
    static Vec2 ButtonPosition(int index);
    // Seam: registers the popup's reward box. The win popup's box ("WinRewardItem") is
    // registered only when the play scene is built, so level select cannot count on it; once
    // the results popups register their box at start-up, this becomes a lookup of theirs.
    static void EnsureRewardBoxTemplate(Engine& engine);
};

}  // namespace lumora
