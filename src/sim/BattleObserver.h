#pragma once
#include <memory>
#include <set>
#include <string>

#include "sim/BattleReport.h"

namespace lumora {
class GameplayControl;
struct MonsterModule;
}

namespace lumora::sim {

// Counts what happens in a battle from the game's log lines and from the values the screen
// follows (hit points, cards turned to the matched side), frame by frame, into a report.
class BattleObserver {
public:
    explicit BattleObserver(BattleReport& report);
    ~BattleObserver();
    BattleObserver(const BattleObserver&) = delete;
    BattleObserver& operator=(const BattleObserver&) = delete;

    void AfterFrame(const GameplayControl& gc);

private:
    void OnLogLine(const std::string& line);

    BattleReport& report_;
    int sinkToken_ = -1;
    const MonsterModule* monster_ = nullptr;
    std::shared_ptr<MonsterModule> monsterKeep_;
    int lastMonsterHp_ = 0;
    int lastHp_ = -1;
    std::set<const void*> matchedCards_;
    std::set<const void*> boardCards_;
};

}  // namespace lumora::sim
