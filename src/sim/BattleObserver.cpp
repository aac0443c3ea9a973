#include "sim/BattleObserver.h"

#include "battle/Card.h"
#include "battle/CardTypeName.h"
#include "battle/GameplayControl.h"
#include "data/LevelData.h"
#include "platform/core/Log.h"

namespace lumora::sim {

BattleObserver::BattleObserver(BattleReport& report) : report_(report) {
    sinkToken_ = Log::AddSink([this](LogLevel, const std::string& line) { OnLogLine(line); });
}

BattleObserver::~BattleObserver() { Log::RemoveSink(sinkToken_); }

void BattleObserver::OnLogLine(const std::string& line) {
    // A mismatch resolves with "Next turn"; a skill the monster uses announces itself.
    if (line == "Next turn") {
        ++report_.mismatches;
    } else if (line == "Enemy has Ice Special" || line == "Enemy has Mud special" || line == "Enemy has Swap special" ||
               line == "Enemy has Poison special" || line == "Enemy has Bleeding special" ||
               line == "Enemy has Wither special") {
        ++report_.specialsUsed;
    }
}

void BattleObserver::WatchLimit(const GameplayControl& gc) {
    const GameMode mode = gc.levelData ? gc.levelData->gameMode : GameMode::None;
    int value = -1;
    if (mode == GameMode::Timed) {
        report_.limitKind = "time";
        // Between two timers (a continue stops one and starts the next in one call) and once it
        // stops, the counter keeps its value.
        if (lastLimitValue_ >= 0 || gc.levelTimer().Running()) value = gc.timeLeft();
    } else if (mode == GameMode::Turns) {
        report_.limitKind = "turns";
        // The turns are set when play opens; before, the counter is 0.
        if (lastLimitValue_ >= 0 || gc.turnsLeft > 0) value = gc.turnsLeft < 0 ? 0 : gc.turnsLeft;
    }
    if (value < 0) return;
    if (lastLimitValue_ < 0) {
        report_.limit = value;
    } else if (value > lastLimitValue_) {
        report_.limitAdded += value - lastLimitValue_;
    }
    lastLimitValue_ = value;
    report_.limitLeft = value;
}

void BattleObserver::AfterFrame(const GameplayControl& gc) {
    WatchLimit(gc);
    // A win gives the party more hit points: what the fight left is read at the killing hit.
    if (gc.battleWon() && !wonSeen_) {
        wonSeen_ = true;
        report_.hpAtWin = gc.hp();
    }
    // Monsters as they enter.
    if (gc.monster.get() != monster_) {
        monster_ = gc.monster.get();
        monsterKeep_ = gc.monster;
        if (monster_) {
            MonsterReport m;
            m.hp = monster_->hp;
            m.atk = monster_->atk;
            m.turn = monster_->turn;
            if (gc.levelData && gc.round >= 0 && gc.round < static_cast<int>(gc.levelData->enemies.size())) {
                m.tier = gc.levelData->enemies[static_cast<size_t>(gc.round)].enemieTiers;
                m.special = gc.levelData->enemies[static_cast<size_t>(gc.round)].special;
            }
            report_.monsters.push_back(m);
            lastMonsterHp_ = gc.monsterHp();
        }
    } else if (monster_) {
        if (gc.monsterHp() < lastMonsterHp_) report_.damageDealt += int64_t{lastMonsterHp_} - gc.monsterHp();
        lastMonsterHp_ = gc.monsterHp();
    }

    if (lastHp_ >= 0 && gc.hp() < lastHp_) report_.damageTaken += int64_t{lastHp_} - gc.hp();
    lastHp_ = gc.hp();

    // Pairs completed: cards of the board that turned to the matched side this frame (two for
    // a pair, three for a wild-card pair).
    int newlyMatched = 0;
    bool newBoard = false;
    if (!inactiveAllMatched_ || gc.listCardInactive != lastInactive_) {
        bool allMatched = true;
        for (const Ref<Card>& ref : gc.listCardInactive) {
            const Card* c = ref.get();
            if (!c || matchedCards_.count(c)) continue;
            // Locked (mud) cards and a wild card left over at a reset are out of play unmatched.
            const bool matched = c->activeBackgroundSprite && !c->matchedSprite.Empty() &&
                                 c->activeBackgroundSprite->sprite == c->matchedSprite;
            if (!matched) {
                allMatched = false;
                continue;
            }
            matchedCards_.insert(c);
            ++newlyMatched;
        }
        lastInactive_ = gc.listCardInactive;
        inactiveAllMatched_ = allMatched;
    }
    if (gc.listCardActive != lastActive_) {
        for (const Ref<Card>& ref : gc.listCardActive)
            if (const Card* c = ref.get(); c && boardCards_.insert(c).second) newBoard = true;
        lastActive_ = gc.listCardActive;
    }
    if (newBoard && !gc.listCardActive.empty()) {
        ++report_.boards;
        // The first board is dealt in one frame, row by row.
        if (report_.firstDeal.empty())
            for (const Ref<Card>& ref : gc.listCardActive)
                if (const Card* c = ref.get())
                    report_.firstDeal += std::string(report_.firstDeal.empty() ? "" : ",") + CardTypeName(c->type());
    }
    report_.matches += newlyMatched / 2;
}

}  // namespace lumora::sim
