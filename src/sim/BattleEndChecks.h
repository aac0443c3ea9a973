#pragma once
#include <string>
#include <utility>
#include <vector>

namespace lumora {
class GameplayControl;
}

namespace lumora::sim {

// The rules about how a battle ends and whether it can go on, checked each frame beside the
// others (InvariantChecker reports what they find):
//  - "won-and-lost": the win and lose popups at once, a loss once the battle was won (the win
//    popup or WIN seen), or a loss on show after the last monster's killing hit;
//  - "empty-battle": a play scene without a level record or enemies, or, once play opened,
//    without a monster;
//  - "board-stuck": for 5 s of frames the playable cards cannot be cleared (or none are left)
//    while the battle goes on and no new board is coming.
class BattleEndChecks {
public:
    // Frames a board may stand unclearable with no new deal coming before it counts as stuck.
    static constexpr int kStuckFrames = 300;

    // The rules broken in this frame, as (rule, detail).
    std::vector<std::pair<std::string, std::string>> Check(const GameplayControl& gc);

private:
    bool won_ = false;
    bool playOpened_ = false;
    int stuckFrames_ = 0;
};

}  // namespace lumora::sim
