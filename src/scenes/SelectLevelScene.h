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
    // The reward box the popup copies: a RewardItem with the same picture table as the win
    // popup's box.
    static constexpr const char* kRewardBoxTemplate = "RewardItem";

    static void Build(Engine& engine);
    // Seam: registers the popup's reward box. The win popup's box ("WinRewardItem") is
    // registered only when the play scene is built, so level select cannot count on it; once
    // the results popups register their box at start-up, this becomes a lookup of theirs.
    static void EnsureRewardBoxTemplate(Engine& engine);
};

}  // namespace lumora
