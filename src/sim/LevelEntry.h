#pragma once

namespace lumora {
class Resources;
}

namespace lumora::sim {

// The 0-based stage whose folder holds the level's record (as level select keeps
// LevelManager::currentStage), or -1 when no stage has it.
int StageOfLevel(const Resources& resources, int level);

// The road into a battle from level select's play button: load the level's progress record,
// or create it with the level's coin reward and 1 gem.
void EnterLevel(int level);

}  // namespace lumora::sim
