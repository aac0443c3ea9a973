#pragma once

namespace lumora {

// Level select. For now only the stage being browsed; the level-select screen grows here.
class LevelManager {
public:
    static inline int currentStage = 0;  // 0-based; level records live under Stage_<currentStage + 1>
};

}  // namespace lumora
