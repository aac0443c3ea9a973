/*
 * Converts a battle report to JSON and back, so that a report can cross a process boundary as
 * text. Enum values travel as their names: the two name functions write them, and the reverse
 * lookups try each known value against those same functions, which keeps one spelling for both
 * directions. ToJson and FromJson mirror each other key by key, so a key added to one needs its
 * counterpart in the other. FromJson rebuilds the limit counter from the used amount, and leaves
 * quietFrames and fullFrames at zero because the JSON does not carry them.
 */
#include "sim/BattleReport.h"

#include <cmath>

namespace lumora::sim {

const char* TierName(EnemieTiers tier) {
    switch (tier) {
        case EnemieTiers::one: return "one";
        case EnemieTiers::two: return "two";
        case EnemieTiers::three: return "three";
        case EnemieTiers::four: return "four";
        case EnemieTiers::boss: return "boss";
    }
    // Reached when the value is none of the named tiers. TierNamed does not know "?", so such a
    // tier reads back as one.
    return "?";
}

const char* SpecialName(Specials special) {
    switch (special) {
        case Specials::None: return "None";
        case Specials::Ice: return "Ice";
        case Specials::Swap: return "Swap";
        case Specials::Mud: return "Mud";
        case Specials::Poison: return "Poison";
        case Specials::Bleeding: return "Bleeding";
        case Specials::Wither: return "Wither";
    }
    return "?";
}

// The order of the assignments is the order of the printed keys, since ordered_json keeps
// insertion order; moving a line changes the text.
nlohmann::ordered_json BattleReport::ToJson() const {
    nlohmann::ordered_json j;
    j["level"] = level;
    j["seed"] = seed;
    j["strategy"] = strategy;
    j["outcome"] = outcome;
    j["stars"] = stars;
    j["turns"] = turns;
    // Milliseconds are plenty, and keep the text short.
    j["game_seconds"] = std::round(gameSeconds * 1000.0) / 1000.0;
    j["matches"] = matches;
    j["mismatches"] = mismatches;
    // Started as an explicit array so that a battle without monsters prints [] and not null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const MonsterReport& m : monsters) {
        nlohmann::ordered_json o;
        o["hp"] = m.hp;
        o["atk"] = m.atk;
        o["turn"] = m.turn;
        o["tier"] = TierName(m.tier);
        o["special"] = SpecialName(m.special);
        list.push_back(std::move(o));
    }
    j["monsters"] = std::move(list);
    j["damage_dealt"] = damageDealt;
    j["damage_taken"] = damageTaken;
    j["specials_used"] = specialsUsed;
    j["continues"] = continues;
    j["continues_by_video"] = continuesByVideo;
    j["hp_left"] = hpLeft;
    j["hp_full"] = hpFull;
    j["hp_at_win"] = hpAtWin;
    j["limit_kind"] = limitKind;
    j["limit"] = limit;
    j["limit_added"] = limitAdded;
    // Derived, not stored: a limit of 60 with 15 added and 20 left gives 55 used.
    j["limit_used"] = LimitUsed();
    j["monsters_beaten"] = monstersBeaten;
    j["power_ups_used"] = powerUpsUsed;
    j["boards"] = boards;
    j["first_deal"] = firstDeal;
    j["taps"] = taps;
    j["frames"] = frames;
    j["invariant_violations"] = invariantViolations;
    // Optional keys: the board text is written for a timeout alone, the digest when one was
    // computed. FromJson looks both up with find for that reason.
    if (outcome == "timeout") j["timeout_board"] = timeoutBoard;
    if (stateDigest) j["state_digest"] = *stateDigest;
    return j;
}

namespace {

// Inverse of TierName by trial; an unknown name falls back to the first tier without an error.
EnemieTiers TierNamed(const std::string& name) {
    for (EnemieTiers t : {EnemieTiers::one, EnemieTiers::two, EnemieTiers::three, EnemieTiers::four, EnemieTiers::boss})
        if (name == TierName(t)) return t;
    return EnemieTiers::one;
}

Specials SpecialNamed(const std::string& name) {
    for (Specials s : {Specials::None, Specials::Ice, Specials::Swap, Specials::Mud, Specials::Poison,
                       Specials::Bleeding, Specials::Wither})
        if (name == SpecialName(s)) return s;
    return Specials::None;
}

}  // namespace

// Keys read with at() are required: a missing one throws, as does a value of the wrong type. The
// JSON's own game_seconds is not read.
BattleReport BattleReport::FromJson(const nlohmann::ordered_json& j, double exactSeconds) {
    BattleReport r;
    r.level = j.at("level").get<int>();
    r.seed = j.at("seed").get<int64_t>();
    r.strategy = j.at("strategy").get<std::string>();
    r.outcome = j.at("outcome").get<std::string>();
    r.stars = j.at("stars").get<int>();
    r.turns = j.at("turns").get<int>();
    r.gameSeconds = exactSeconds;
    r.matches = j.at("matches").get<int>();
    r.mismatches = j.at("mismatches").get<int>();
    for (const auto& m : j.at("monsters"))
        r.monsters.push_back({m.at("hp").get<int>(), m.at("atk").get<int>(), m.at("turn").get<int>(),
                              TierNamed(m.at("tier").get<std::string>()),
                              SpecialNamed(m.at("special").get<std::string>())});
    r.damageDealt = j.at("damage_dealt").get<int64_t>();
    r.damageTaken = j.at("damage_taken").get<int64_t>();
    r.specialsUsed = j.at("specials_used").get<int>();
    r.continues = j.at("continues").get<int>();
    r.continuesByVideo = j.at("continues_by_video").get<int>();
    r.hpLeft = j.at("hp_left").get<int>();
    r.hpFull = j.at("hp_full").get<int>();
    r.hpAtWin = j.at("hp_at_win").get<int>();
    r.limitKind = j.at("limit_kind").get<std::string>();
    r.limit = j.at("limit").get<int>();
    r.limitAdded = j.at("limit_added").get<int>();
    // LimitUsed solved for the counter: 60 + 15 - 55 gives back 20 left.
    r.limitLeft = r.limit + r.limitAdded - j.at("limit_used").get<int>();
    r.monstersBeaten = j.at("monsters_beaten").get<int>();
    r.powerUpsUsed = j.at("power_ups_used").get<int>();
    r.boards = j.at("boards").get<int>();
    r.firstDeal = j.at("first_deal").get<std::string>();
    r.taps = j.at("taps").get<int>();
    r.frames = j.at("frames").get<long>();
    r.invariantViolations = j.at("invariant_violations").get<std::vector<std::string>>();
    if (auto it = j.find("timeout_board"); it != j.end()) r.timeoutBoard = it->get<std::string>();
    if (auto it = j.find("state_digest"); it != j.end()) r.stateDigest = it->get<uint64_t>();
    return r;
}

}  // namespace lumora::sim
