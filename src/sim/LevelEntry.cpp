/*
 * Finds the stage that holds a level's record by probing resource paths, and readies the level's
 * progress record before a battle, loading the saved one or creating it.
 */
#include "sim/LevelEntry.h"

#include "data/LevelData.h"
#include "data/GameManager.h"
#include "data/SaveStore.h"
#include "frontend/LevelButton.h"
#include "platform/io/Resources.h"

namespace lumora::sim {

namespace {

constexpr int kMaxStages = 64;
constexpr int kNewLevelGems = 1;

}  // namespace

int StageOfLevel(const Resources& resources, int level) {
    // Paths number stages from 1 and the first hit wins, so a record found under stage 3 returns
    // 2.
    for (int stage = 1; stage <= kMaxStages; ++stage)
        if (resources.Exists(LevelData::ResourcePath(stage, level), ".json")) return stage - 1;
    return -1;
}

void EnterLevel(int level) {
    if (SaveStore::KeyExists(GameManager::LevelKey(level), GameManager::saveSettings))
        GameManager::LoadLevelData(level);
    else
        GameManager::SaveLevelCoins(level, LevelButton::CoinsAmount(), kNewLevelGems);
}

}  // namespace lumora::sim
