#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sim/BattleReport.h"
#include "sim/SimOptions.h"

namespace lumora::sim {

// One level of a campaign: how the player got through it (or did not).
struct CampaignLevel {
    int level = 0;
    int attempts = 0;  // battles played on it
    bool won = false;
    int stars = 0;     // of the winning battle
    bool clean = false;  // won at the first battle, without a continue
    int defeats = 0;     // battles lost on it, those a continue carried on included
    int hpLeft = 0, hpFull = 0;  // the winning battle's hit points at the killing hit and in full
    int coinsEarned = 0, coinsSpent = 0;  // spent: in the shop before each attempt
    int gemsEarned = 0, gemsSpent = 0;    // spent: on continues
    int coinsAfter = 0, gemsAfter = 0;    // the balances once the level was left
    int playerHpAfter = 0;                // the party's hit points (wins add to them)
    int continues = 0, continuesByVideo = 0;
    int cardUpgrades = 0, equipment = 0;  // bought before its attempts

    nlohmann::ordered_json ToJson() const;
    static CampaignLevel FromJson(const nlohmann::ordered_json& j);
};

// One player's road from a new game.
struct CampaignReport {
    int player = 0;       // 0-based; player p plays battle n with seed S + p + n x players
    std::string strategy;
    double memory = 0.0;
    std::string shop;       // the --shop policy
    std::string continues;  // the --continues policy
    int attempts = 0;       // battles a level may take
    std::vector<CampaignLevel> levels;
    int stalledAt = 0;    // the level lost `attempts` times in a row; 0 when the road was finished

    nlohmann::ordered_json ToJson() const;
    static CampaignReport FromJson(const nlohmann::ordered_json& j);
};

struct CampaignSetup {
    SimOptions options;   // levels, attempts, continues, strategy, memory, seed, cap, runs
    int player = 0;
    std::string dataDir;  // the player's save folder; emptied first
    std::string assetsRoot;
};

// Plays the road from a new game in level order on one save: before each battle the player
// shops (SpendCoins), a lost level is played again until it is won or has taken `attempts`
// battles (then the player stalls there and the campaign ends), and the road ends at the last
// level of the range or the first level number with no record. `onBattle` sees every battle.
CampaignReport PlayCampaign(const CampaignSetup& setup, const std::function<void(const BattleReport&)>& onBattle);

// Per level over the players: players who reached it, mean attempts, stalls, the share won
// cleanly, defeats a player, the hit points left at the win, and the mean balances; a terminal
// table.
std::string CampaignTable(const std::vector<CampaignReport>& players);

}  // namespace lumora::sim
