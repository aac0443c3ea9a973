#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/GameTypes.h"

namespace lumora::sim {

// One monster that entered the battle, as it was created.
struct MonsterReport {
    int hp = 0;
    int atk = 0;
    int turn = 0;
    EnemieTiers tier = EnemieTiers::one;
    Specials special = Specials::None;
};

// The result of one simulated battle. docs/sim.md describes every key of its JSON form.
struct BattleReport {
    int level = 0;
    int64_t seed = 0;
    std::string strategy;
    std::string outcome = "timeout";  // win, lose-hp, lose-time, lose-turns, timeout
    int stars = 0;
    int turns = 0;
    double gameSeconds = 0.0;
    int matches = 0;
    int mismatches = 0;
    std::vector<MonsterReport> monsters;
    int64_t damageDealt = 0;  // totals over a battle: an edited save's hits pass the int range
    int64_t damageTaken = 0;
    int specialsUsed = 0;
    int continues = 0;
    int continuesByVideo = 0;  // of `continues`, those paid by watching a video
    int hpLeft = 0;          // the party's hit points at the end
    int hpFull = 0;          // the party's full hit points in this battle (the save's)
    int hpAtWin = 0;         // the party's hit points at the killing hit on the last monster
    // The level's limit: "time" (seconds on the level timer) in a Timed level, "turns" in a
    // Turns level, "none" in a standard one. `limit` is what the battle started with, `limitAdded`
    // what continues gave on top, `limitLeft` what the counter showed at the end.
    std::string limitKind = "none";
    int limit = 0;
    int limitAdded = 0;
    int limitLeft = 0;
    int monstersBeaten = 0;  // the controller's round at the end
    int powerUpsUsed = 0;
    int boards = 0;
    std::string firstDeal;  // the first board's kinds, row by row, comma-separated
    int taps = 0;  // every tap made, taken by the game or not
    long frames = 0;
    long quietFrames = 0;  // of those, quiet ones (not in the JSON: the same either way)
    long fullFrames = 0;   // of those, stepped in full: all with --no-skip (not in the JSON)
    std::vector<std::string> invariantViolations;
    std::string timeoutBoard;  // at a timeout: what the board showed
    std::optional<uint64_t> stateDigest;  // with --state-digest: the state after every frame, folded

    bool Won() const { return outcome == "win"; }
    int LimitUsed() const { return limit + limitAdded - limitLeft; }
    // Keys in a fixed order, so equal battles print byte for byte the same.
    nlohmann::ordered_json ToJson() const;
    // The report back from its JSON form (a worker process's answer). Game seconds come back
    // rounded to the millisecond; `exactSeconds` restores the unrounded figure the summaries sum.
    static BattleReport FromJson(const nlohmann::ordered_json& j, double exactSeconds);
};

const char* TierName(EnemieTiers tier);
const char* SpecialName(Specials special);

}  // namespace lumora::sim
