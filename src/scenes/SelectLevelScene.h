#pragma once
#include "platform/core/Engine.h"

namespace lumora {

// The level-select scene "scn_select_level": coins and shop at the top, the stage pager, one
// page of level buttons per stage (3 x 5, level numbers global across stages), the menu
// button, and the level popup shared by every button.
struct SelectLevelScene {
    static constexpr const char* kName = "scn_select_level";
    static constexpr int kStages = 3;
    static constexpr int kLevelsPerStage = 15;
    // The reward box the popup copies, the same box the win popup shows.
    static constexpr const char* kRewardBoxTemplate = "RewardItem";

    static void Build(Engine& engine);
    // Registers the reward box template unless the results popups registered theirs.
    static void EnsureRewardBoxTemplate(Engine& engine);
};

}  // namespace lumora
