#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "sim/BattleEndChecks.h"
#include "sim/CardLookup.h"

namespace lumora {
class Card;
class GameplayControl;
struct MonsterModule;
}

namespace lumora::sim {

// The rules a battle must keep, checked after every frame. A broken rule is written down (once
// per rule and battle, with the frame it first broke and how often) and never stops the battle:
//  - the cards of the board (the card objects shown in the rows) are exactly the cards of
//    listCardActive plus listCardInactive, each once, 25 of them (0 only while a deal starts);
//  - hp and monsterHp are never negative; round is never above the number of enemies;
//  - gameState is one of the states of the battle's transition table;
//  - the save's power-up, coin and gem counts are never negative;
//  - each monster dies at most once (its death moves `round` on by one);
//  - no battle both won and lost, no empty battle, no board that stops being playable
//    (BattleEndChecks);
//  - while play is open, every card that shows its back takes a tap: it is in play, its tap
//    area is on, and (looked at every kHitTestEvery checks) a tap at its centre reaches it;
//  - play, once open, opens again within kLongestClosedSeconds while the battle is undecided.
class InvariantChecker {
public:
    void Check(const GameplayControl& gc, long frame);
    // After a quiet frame, in which nothing the rules read can move: whatever the last Check
    // found broken is broken one frame longer.
    void RepeatLast(long frame);
    // Once at the end: the save on disk holds no negative count either.
    void CheckSavedRecords(long frame);

    std::vector<std::string> Violations() const;
    bool Clean() const { return counts_.empty(); }

    // Checks between two looks at what a tap at each face-down card's centre reaches.
    static constexpr int kHitTestEvery = 30;
    // Play closes for a turn, a death, a banner, a popup or a new board: a few seconds each. A
    // battle whose play stays closed far longer can only run out its clock, whatever is tapped.
    static constexpr double kLongestClosedSeconds = 120.0;

private:
    void Report(const std::string& rule, long frame, const std::string& detail);
    void CheckBacksTakeTaps(const GameplayControl& gc, long frame);
    void CheckPlayReopens(const GameplayControl& gc, bool open, long frame);

    struct Broken {
        long firstFrame;
        std::string detail;
        int count;
    };
    std::map<std::string, Broken> counts_;
    std::vector<Broken*> brokenLast_;  // what the last Check found (entries of counts_)
    // A list of cards sorted, kept from the last frame that changed it: the board changes on
    // few frames, and the same list sorts to the same order.
    struct SortedCards {
        std::vector<const Card*> gathered;  // as last gathered, unsorted
        std::vector<const Card*> sorted;    // the same sorted, repeats dropped when asked
        bool repeats = false;               // a card stood twice in `gathered`
        void SortIfChanged(const std::vector<const Card*>& now, bool dropRepeats);
    };

    std::vector<const Card*> shown_, listed_;  // kept between frames: no allocation per frame
    // Face-up cards showing their backs at this look and the one before (every kHitTestEvery).
    std::vector<const Card*> upUnderBack_, upUnderBackBefore_;
    SortedCards shownSorted_, listedSorted_;
    CardLookup cards_;
    std::vector<std::string> order_;  // rules in the order they first broke
    bool playOpened_ = false;
    int checksSinceHitTest_ = 0;
    double lastOpenAt_ = -1.0;  // real seconds of the headless clock; negative before play opens
    const MonsterModule* monster_ = nullptr;
    int roundAtMonster_ = 0;
    std::set<const MonsterModule*> seenMonsters_;
    std::vector<std::shared_ptr<MonsterModule>> keepAlive_;  // so addresses are never reused
    BattleEndChecks endChecks_;
};

}  // namespace lumora::sim
