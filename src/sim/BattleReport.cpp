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
    j["hp_left"] = hpLeft;
    j["monsters_beaten"] = monstersBeaten;
    j["power_ups_used"] = powerUpsUsed;
    j["boards"] = boards;
    j["taps"] = taps;
    j["frames"] = frames;
    j["invariant_violations"] = invariantViolations;
    if (outcome == "timeout") j["timeout_board"] = timeoutBoard;
    return j;
}

}  // namespace lumora::sim
