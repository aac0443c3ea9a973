#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Object.h"

#include "sim/BattleReport.h"

namespace lumora {
class Card;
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
    // The level's time or turn limit: the counter's first value once it counts, and every rise
    // of it after (a continue's extra seconds or turns).
    void WatchLimit(const GameplayControl& gc);

    BattleReport& report_;
    int sinkToken_ = -1;
    const MonsterModule* monster_ = nullptr;
    std::shared_ptr<MonsterModule> monsterKeep_;
    int lastMonsterHp_ = 0;
    int lastHp_ = -1;
    std::set<const void*> matchedCards_;
    std::set<const void*> boardCards_;
    // The lists as the last frame that went through them held them. A card is only ever added to
    // the two sets, so while a list holds the same cards as then, a second pass would add
    // nothing: every card of listCardActive was put in boardCards_, and when
    // `inactiveAllMatched_`, every card of listCardInactive was already in matchedCards_.
    std::vector<Ref<Card>> lastActive_, lastInactive_;
    bool inactiveAllMatched_ = false;
    int lastLimitValue_ = -1;
    bool wonSeen_ = false;  // the counter as last seen; -1 before it first counted
};

}  // namespace lumora::sim
