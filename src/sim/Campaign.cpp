/*
 * Plays one simulated player through consecutive levels on a single save and turns the outcome
 * into JSON and a text table. PlayCampaign runs its battles through RunBattle, shops in the hook
 * called before entering, and then works out earnings from the balances in
 * GameManager::gameSaveData. The attempts at a level are added up in one CampaignLevel row, and
 * the road stops at the first level not won. CampaignTable sums the rows of several reports by
 * level.
 */
#include "sim/Campaign.h"

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <system_error>

#include "data/GameManager.h"
#include "data/MemorySaves.h"
#include "platform/core/Engine.h"
#include "platform/io/Resources.h"
#include "sim/BattleRunner.h"
#include "sim/CampaignShopper.h"
#include "sim/LevelEntry.h"

namespace lumora::sim {

namespace fs = std::filesystem;

// ordered_json keeps insertion order, so the assignments fix the order of the output. FromJson
// reads the same key strings, and a key renamed in one must be renamed in the other.
nlohmann::ordered_json CampaignLevel::ToJson() const {
    nlohmann::ordered_json j;
    j["level"] = level;
    j["attempts"] = attempts;
    j["won"] = won;
    j["stars"] = stars;
    j["clean"] = clean;
    j["defeats"] = defeats;
    j["hp_left"] = hpLeft;
    j["hp_full"] = hpFull;
    j["coins_earned"] = coinsEarned;
    j["coins_spent"] = coinsSpent;
    j["gems_earned"] = gemsEarned;
    j["gems_spent"] = gemsSpent;
    j["coins_after"] = coinsAfter;
    j["gems_after"] = gemsAfter;
    j["player_hp_after"] = playerHpAfter;
    j["continues"] = continues;
    j["continues_by_video"] = continuesByVideo;
    j["card_upgrades"] = cardUpgrades;
    j["equipment"] = equipment;
    return j;
}

// Every key is required: at() throws when one is missing, and no field silently keeps its default.
CampaignLevel CampaignLevel::FromJson(const nlohmann::ordered_json& j) {
    CampaignLevel l;
    l.level = j.at("level").get<int>();
    l.attempts = j.at("attempts").get<int>();
    l.won = j.at("won").get<bool>();
    l.stars = j.at("stars").get<int>();
    l.clean = j.at("clean").get<bool>();
    l.defeats = j.at("defeats").get<int>();
    l.hpLeft = j.at("hp_left").get<int>();
    l.hpFull = j.at("hp_full").get<int>();
    l.coinsEarned = j.at("coins_earned").get<int>();
    l.coinsSpent = j.at("coins_spent").get<int>();
    l.gemsEarned = j.at("gems_earned").get<int>();
    l.gemsSpent = j.at("gems_spent").get<int>();
    l.coinsAfter = j.at("coins_after").get<int>();
    l.gemsAfter = j.at("gems_after").get<int>();
    l.playerHpAfter = j.at("player_hp_after").get<int>();
    l.continues = j.at("continues").get<int>();
    l.continuesByVideo = j.at("continues_by_video").get<int>();
    l.cardUpgrades = j.at("card_upgrades").get<int>();
    l.equipment = j.at("equipment").get<int>();
    return l;
}

nlohmann::ordered_json CampaignReport::ToJson() const {
    nlohmann::ordered_json j;
    j["player"] = player;
    j["strategy"] = strategy;
    j["memory"] = memory;
    j["shop"] = shop;
    j["continues"] = continues;
    j["attempts"] = attempts;
    j["stalled_at"] = stalledAt;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const CampaignLevel& l : levels) list.push_back(l.ToJson());
    j["levels"] = std::move(list);
    return j;
}

CampaignReport CampaignReport::FromJson(const nlohmann::ordered_json& j) {
    CampaignReport r;
    r.player = j.at("player").get<int>();
    r.strategy = j.at("strategy").get<std::string>();
    r.memory = j.at("memory").get<double>();
    r.shop = j.at("shop").get<std::string>();
    r.continues = j.at("continues").get<std::string>();
    r.attempts = j.at("attempts").get<int>();
    r.stalledAt = j.at("stalled_at").get<int>();
    for (const auto& l : j.at("levels")) r.levels.push_back(CampaignLevel::FromJson(l));
    return r;
}

namespace {

// Gems charged for a continue not paid with a video. The gem sums in PlayCampaign rest on it, so
// it has to match the game's price.
constexpr int kContinueGems = 2;

// Whether the road has the level: its record lies in some stage's folder.
bool OnTheRoad(const std::string& assetsRoot, int level) {
    Resources resources(assetsRoot);
    return StageOfLevel(resources, level) >= 0;
}

}  // namespace

CampaignReport PlayCampaign(const CampaignSetup& setup, const std::function<void(const BattleReport&)>& onBattle) {
    const SimOptions& o = setup.options;
    CampaignReport report;
    report.player = setup.player;
    report.strategy = o.strategy;
    report.memory = o.memory;
    report.shop = ShopPolicyName(o.shop);
    report.continues = ContinuePolicyName(o.continues);
    report.attempts = o.attempts;
    // The order matters: the old folder goes, an empty one takes its place and MemorySaves forgets
    // it, all before the first battle. From then on the battles share this folder.
    std::error_code ec;
    fs::remove_all(setup.dataDir, ec);
    fs::create_directories(setup.dataDir, ec);
    MemorySaves::Forget(setup.dataDir);

    int64_t battle = 0;  // battles this player has played
    for (int level = o.firstLevel; level <= o.lastLevel; ++level) {
        // Leaving here adds no row and keeps stalledAt at 0, which CampaignTable counts as a
        // finished road.
        if (!OnTheRoad(setup.assetsRoot, level)) break;
        CampaignLevel row;
        row.level = level;
        // With o.attempts at 0 no battle is played, and the unwon row still marks the level as the
        // stall.
        while (row.attempts < o.attempts && !row.won) {
            int coinsBefore = 0, gemsBefore = 0;
            BattleSetup b;
            b.level = level;
            // Seeds differ between players as long as player is below runs. With seed 100 and runs
            // 5, player 2 gets 102, 107, 112 and player 3 gets 103, 108, 113. The battle number
            // runs on across levels, so a retry or a new level gets a new seed.
            b.seed = o.seed + setup.player + battle * o.runs;
            b.strategy = o.strategy;
            b.memory = o.memory;
            b.dataDir = setup.dataDir;
            b.assetsRoot = setup.assetsRoot;
            b.gameSecondsCap = o.gameSecondsCap;
            b.continues = o.continues;
            b.skipQuietFrames = o.skipQuietFrames;
            b.stateDigest = o.stateDigest;
            // The hook writes to row and the two balances by reference, so it must run within this
            // iteration. The balances are taken after the shopping; taken before it, the shop's
            // prices would lower the earnings worked out below.
            b.beforeEntering = [&](Engine& engine) {
                const Purchases p = Shop(engine, o.shop);
                row.cardUpgrades += p.cardUpgrades;
                row.equipment += p.equipment();
                row.coinsSpent += p.coinsSpent;
                row.gemsSpent += p.gemsSpent;
                coinsBefore = GameManager::gameSaveData.coin;
                gemsBefore = GameManager::gameSaveData.gem;
            };
            const BattleReport r = RunBattle(b);
            ++battle;
            ++row.attempts;
            // Inside a battle coins are only earned; gems go out only on continues.
            const int gemsOnContinues = kContinueGems * (r.continues - r.continuesByVideo);
            row.coinsEarned += GameManager::gameSaveData.coin - coinsBefore;
            // Payments for continues lowered the balance, so they are added back. Entering with 10
            // gems, taking two continues, one of them by video, and ending with 11 gives 11 - 10 +
            // 2 = 3 earned and 2 spent.
            row.gemsEarned += GameManager::gameSaveData.gem - gemsBefore + gemsOnContinues;
            row.gemsSpent += gemsOnContinues;
            row.continues += r.continues;
            row.continuesByVideo += r.continuesByVideo;
            // Each continue follows a defeat, and a battle not won ends in one more: lost after
            // two continues makes 3 defeats, won after two makes 2.
            row.defeats += r.continues + (r.Won() ? 0 : 1);
            if (r.Won()) {
                row.won = true;
                row.stars = r.stars;
                row.clean = row.attempts == 1 && r.continues == 0;
                row.hpLeft = r.hpAtWin;
                row.hpFull = r.hpFull;
            }
            if (onBattle) onBattle(r);
        }
        // Read before the next level's first shopping, whose cost goes into that level's row.
        row.coinsAfter = GameManager::gameSaveData.coin;
        row.gemsAfter = GameManager::gameSaveData.gem;
        row.playerHpAfter = GameManager::gameSaveData.playerHP;
        report.levels.push_back(row);
        if (!row.won) {
            report.stalledAt = level;
            break;
        }
    }
    return report;
}

std::string CampaignTable(const std::vector<CampaignReport>& players) {
    struct Sum {
        int reached = 0, won = 0, stalled = 0, clean = 0;
        double hpShare = 0.0;  // summed over the wins
        long defeats = 0;
        long attempts = 0, stars = 0, coinsEarned = 0, coinsSpent = 0, gemsEarned = 0, gemsSpent = 0, continues = 0,
             coinsAfter = 0, gemsAfter = 0;
    };
    // An entry is created only by a player's row, so reached is at least 1 and can be divided by.
    // The map also puts the levels in ascending order.
    std::map<int, Sum> byLevel;
    for (const CampaignReport& p : players)
        for (const CampaignLevel& l : p.levels) {
            Sum& s = byLevel[l.level];
            ++s.reached;
            s.won += l.won ? 1 : 0;
            s.clean += l.clean ? 1 : 0;
            s.defeats += l.defeats;
            // The cast avoids integer division, which would cut the share to 0. Wins with 30 of 40
            // and 10 of 40 hit points add 0.75 and 0.25, printed as 100 * 1.0 / 2 = 50.
            if (l.won && l.hpFull > 0) s.hpShare += static_cast<double>(l.hpLeft) / l.hpFull;
            s.stalled += p.stalledAt == l.level ? 1 : 0;
            s.attempts += l.attempts;
            s.stars += l.stars;
            s.coinsEarned += l.coinsEarned;
            s.coinsSpent += l.coinsSpent;
            s.gemsEarned += l.gemsEarned;
            s.gemsSpent += l.gemsSpent;
            s.continues += l.continues;
            s.coinsAfter += l.coinsAfter;
            s.gemsAfter += l.gemsAfter;
        }
    std::string out = fmt::format("{:>5} {:>7} {:>8} {:>7} {:>6} {:>7} {:>5} {:>5} {:>8} {:>8} {:>7} {:>7} {:>9} "
                                  "{:>7} {:>6}\n",
                                  "level", "players", "attempts", "stalled", "clean%", "defeats", "hp%", "stars",
                                  "coins+", "coins-", "gems+", "gems-", "continues", "coins", "gems");
    for (const auto& [level, s] : byLevel) {
        // The means are taken over the players who reached the level, stalled ones included,
        // except hp% and stars, which are per win: 4 players, 3 wins and 8 stars print 2.67 stars.
        const double n = s.reached;
        out += fmt::format("{:>5} {:>7} {:>8.2f} {:>7} {:>6.1f} {:>7.2f} {:>5.0f} {:>5.2f} {:>8.0f} {:>8.0f} {:>7.1f} "
                           "{:>7.1f} {:>9.2f} {:>7.0f} {:>6.1f}\n",
                           level, s.reached, s.attempts / n, s.stalled, 100.0 * s.clean / n, s.defeats / n,
                           s.won ? 100.0 * s.hpShare / s.won : 0.0, s.won ? double(s.stars) / s.won : 0.0,
                           s.coinsEarned / n, s.coinsSpent / n, s.gemsEarned / n, s.gemsSpent / n, s.continues / n,
                           s.coinsAfter / n, s.gemsAfter / n);
    }
    int finished = 0;
    for (const CampaignReport& p : players) finished += p.stalledAt == 0 ? 1 : 0;
    out += fmt::format("{} of {} player(s) finished the road\n", finished, players.size());
    return out;
}

}  // namespace lumora::sim
