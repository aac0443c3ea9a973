// Campaigns: the road in order on one save, shopping between battles, retries up to the limit,
// continues by policy, and the balance book of every level.
#include <gtest/gtest.h>

#include "data/GameManager.h"
#include "economy/AdsControl.h"
#include "platform/core/Log.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/io/Resources.h"
#include "scenes/Scenes.h"
#include "sim/BattleRunner.h"
#include "sim/Campaign.h"
#include "sim/CampaignShopper.h"
#include "sim/LevelEntry.h"
#include "support/TempDir.h"

namespace lumora::sim {
namespace {

CampaignReport Play(int first, int last, const std::string& strategy, int attempts, ContinuePolicy continues,
                    double capSeconds = 1800.0, std::vector<BattleReport>* battles = nullptr, double memory = 0.6) {
    lumora::test::TempDir dir;
    CampaignSetup setup;
    setup.options.memory = memory;
    setup.options.firstLevel = first;
    setup.options.lastLevel = last;
    setup.options.strategy = strategy;
    setup.options.attempts = attempts;
    setup.options.continues = continues;
    setup.options.gameSecondsCap = capSeconds;
    setup.dataDir = dir.File("player");
    setup.assetsRoot = LUMORA_TEST_ASSETS_DIR;
    EXPECT_FALSE(GameManager::PrepareSaves(dir.path()));
    return PlayCampaign(setup, [&](const BattleReport& r) {
        if (battles) battles->push_back(r);
    });
}

TEST(Campaign, PlaysTheRoadInOrderAndKeepsTheBooksOfEveryLevel) {
    std::vector<BattleReport> battles;
    const CampaignReport c = Play(1, 3, "perfect", 3, ContinuePolicy::Videos, 1800.0, &battles);
    EXPECT_EQ(c.stalledAt, 0);
    ASSERT_EQ(c.levels.size(), 3u);
    ASSERT_EQ(battles.size(), 3u);
    // A new game's balances, then each level's earnings less its spending.
    int coins = GameSaveData{}.coin, gems = GameSaveData{}.gem, hp = GameSaveData{}.playerHP;
    for (size_t i = 0; i < c.levels.size(); ++i) {
        const CampaignLevel& l = c.levels[i];
        EXPECT_EQ(l.level, static_cast<int>(i) + 1);
        EXPECT_EQ(battles[i].level, l.level) << "levels in road order";
        EXPECT_EQ(l.attempts, 1);
        EXPECT_TRUE(l.won);
        EXPECT_EQ(l.stars, battles[i].stars);
        EXPECT_GT(l.coinsEarned, 0) << "a first win pays the level's coins";
        EXPECT_EQ(l.coinsAfter, coins + l.coinsEarned - l.coinsSpent) << "level " << l.level;
        EXPECT_EQ(l.gemsAfter, gems + l.gemsEarned - l.gemsSpent) << "level " << l.level;
        EXPECT_GT(l.playerHpAfter, hp) << "a win adds to the party's hit points";
        coins = l.coinsAfter;
        gems = l.gemsAfter;
        hp = l.playerHpAfter;
    }
    // The new game's coins went to the shop before the first battle.
    EXPECT_GT(c.levels[0].coinsSpent, GameSaveData{}.coin / 2);
    EXPECT_GT(c.levels[0].cardUpgrades, 0);
    // Every battle of a player has its own seed.
    EXPECT_NE(battles[0].seed, battles[1].seed);
}

TEST(Campaign, ALevelLostOnEveryAttemptStallsThePlayerThere) {
    std::vector<BattleReport> battles;
    // One second of game time: every battle ends unfinished, so none is won.
    const CampaignReport c = Play(2, 5, "perfect", 3, ContinuePolicy::None, 1.0, &battles);
    EXPECT_EQ(c.stalledAt, 2);
    ASSERT_EQ(c.levels.size(), 1u) << "the road ends where the player stalls";
    EXPECT_EQ(c.levels[0].attempts, 3);
    EXPECT_FALSE(c.levels[0].won);
    ASSERT_EQ(battles.size(), 3u);
    EXPECT_NE(battles[0].seed, battles[1].seed) << "a retry is another battle";
}

// A forgetful random player loses level 4; each policy continues the lost battle its own way
// through the lose popup (one continue a battle, as the game allows).
TEST(Campaign, ContinuesFollowThePolicy) {
    struct Case {
        ContinuePolicy policy;
        int continues, byVideo, gemsSpent;
    };
    for (const Case& k : {Case{ContinuePolicy::None, 0, 0, 0}, Case{ContinuePolicy::Gems, 1, 0, 2},
                          Case{ContinuePolicy::Videos, 1, 1, 0}}) {
        std::vector<BattleReport> battles;
        const CampaignReport c = Play(4, 4, "random", 1, k.policy, 1800.0, &battles);
        SCOPED_TRACE(ContinuePolicyName(k.policy));
        ASSERT_EQ(c.levels.size(), 1u);
        ASSERT_FALSE(c.levels[0].won) << battles[0].ToJson().dump();
        EXPECT_EQ(c.levels[0].continues, k.continues);
        EXPECT_EQ(c.levels[0].continuesByVideo, k.byVideo);
        EXPECT_EQ(battles[0].continues, k.continues);
        EXPECT_EQ(c.levels[0].gemsSpent, k.gemsSpent);
        EXPECT_EQ(c.levels[0].gemsAfter, GameSaveData{}.gem - k.gemsSpent);
    }
}

// Per level: clean only when the first battle is won without a continue; defeats count every
// lost battle, the continued ones too; the hit points are the winning battle's at its killing
// hit (a win then adds to them). A forgetful player's first levels give every case.
TEST(Campaign, CleanDefeatsAndHitPointsComeFromTheLevelsOwnBattles) {
    std::vector<BattleReport> battles;
    const CampaignReport c = Play(1, 6, "human", 3, ContinuePolicy::Videos, 1800.0, &battles, 0.2);
    size_t next = 0;
    bool sawClean = false, sawWonAfterAContinue = false, sawRetry = false;
    for (const CampaignLevel& l : c.levels) {
        SCOPED_TRACE("level " + std::to_string(l.level));
        ASSERT_LE(next + l.attempts, battles.size());
        const BattleReport& first = battles[next];
        int defeats = 0;
        const BattleReport* win = nullptr;
        for (int i = 0; i < l.attempts; ++i) {
            const BattleReport& b = battles[next + i];
            defeats += b.continues + (b.Won() ? 0 : 1);
            if (b.Won()) win = &b;
        }
        next += l.attempts;
        EXPECT_EQ(l.defeats, defeats);
        EXPECT_EQ(l.clean, first.Won() && first.continues == 0);
        if (win) {
            EXPECT_EQ(l.hpLeft, win->hpAtWin);
            EXPECT_EQ(l.hpFull, win->hpFull);
            EXPECT_GT(l.hpFull, 0);
            EXPECT_LE(win->hpAtWin, win->hpLeft) << "the win's reward comes after the killing hit";
        } else {
            EXPECT_EQ(l.hpLeft, 0);
        }
        sawClean |= l.clean;
        sawWonAfterAContinue |= first.Won() && first.continues > 0;
        sawRetry |= l.attempts > 1;
    }
    EXPECT_EQ(next, battles.size());
    EXPECT_TRUE(sawClean && sawWonAfterAContinue && sawRetry)
        << "the fixture no longer covers a clean level, a first battle won after a continue and a retry";
}

// A continue gives a timed level 23 s more on its timer and a moves level 5 more turns; the
// report counts them apart from the limit the battle started with.
TEST(Campaign, AContinuesExtraTimeOrTurnsIsReportedBesideTheLimit) {
    struct Case {
        int level;
        const char* kind;
        int added;
    };
    for (const Case& k : {Case{3, "time", 23}, Case{4, "turns", 5}}) {
        SCOPED_TRACE(k.kind);
        std::vector<BattleReport> battles;
        Play(k.level, k.level, "random", 1, ContinuePolicy::Videos, 1800.0, &battles);
        ASSERT_EQ(battles.size(), 1u);
        const BattleReport& r = battles[0];
        ASSERT_EQ(r.continues, 1) << r.ToJson().dump();
        EXPECT_EQ(r.limitKind, k.kind);
        EXPECT_GT(r.limit, 0);
        EXPECT_EQ(r.limitAdded, k.added);
        EXPECT_GT(r.LimitUsed(), 0);
        EXPECT_LE(r.LimitUsed(), r.limit + r.limitAdded);
        // What was used counts the continue's share too: the timer ran through the whole battle
        // but the board's first show, and every second card took a turn.
        if (r.limitKind == "time") {
            EXPECT_LE(r.LimitUsed(), r.gameSeconds) << r.ToJson().dump();
            EXPECT_GE(r.LimitUsed(), r.gameSeconds - 10.0) << r.ToJson().dump();
        } else {
            EXPECT_EQ(r.LimitUsed(), r.turns) << r.ToJson().dump();
        }
    }
}

// The interstitial the lose popup may bring covers the popup's buttons: the player closes it,
// then watches the video for the continue.
TEST(Campaign, AnInterstitialOverTheLosePopupIsClosedBeforeTheVideo) {
    lumora::test::TempDir dir;
    ASSERT_FALSE(GameManager::PrepareSaves(dir.path()));
    BattleSetup b;
    b.level = 4;
    b.seed = 1;
    b.strategy = "random";
    b.dataDir = dir.path();
    b.assetsRoot = LUMORA_TEST_ASSETS_DIR;
    b.continues = ContinuePolicy::Videos;
    b.afterSceneLoad = [](Engine&) {
        // The first level result shows the interstitial.
        ASSERT_TRUE(AdsControl::instance);
        AdsControl::instance->adCount = 0;
        AdsControl::instance->adShowCount = 0;
    };
    std::vector<std::string> ads;
    const int sink = Log::AddSink([&](LogLevel, const std::string& line) {
        if (line == "Showing interstitial" || line == "Showing rewarded video") ads.push_back(line);
    });
    const BattleReport r = RunBattle(b);
    Log::RemoveSink(sink);
    EXPECT_EQ(r.continues, 1) << r.ToJson().dump();
    EXPECT_EQ(r.continuesByVideo, 1);
    ASSERT_GE(ads.size(), 2u) << ::testing::PrintToString(ads);
    EXPECT_EQ(ads[0], "Showing interstitial");
    EXPECT_EQ(ads[1], "Showing rewarded video");
}

TEST(Campaign, TheRoadEndsAtItsLastLevel) {
    Resources resources(LUMORA_TEST_ASSETS_DIR);
    int last = 1;
    while (StageOfLevel(resources, last + 1) >= 0) ++last;
    ASSERT_GT(last, 1);
    const CampaignReport c = Play(last, SimOptions::kMaxLevel, "perfect", 2, ContinuePolicy::Videos);
    ASSERT_EQ(c.levels.size(), 1u);
    EXPECT_EQ(c.levels[0].level, last);
    EXPECT_TRUE(c.levels[0].won);
    EXPECT_EQ(c.stalledAt, 0);
}

// The shopping policy with a full purse: card upgrades, then weapons and outfits better than
// what the heroes have, cheapest first, until nothing on offer is affordable; all saved.
TEST(Campaign, ShoppingBuysTheCheapestImprovementsWhileTheCoinsLast) {
    lumora::test::TempDir dir;
    ASSERT_FALSE(GameManager::PrepareSaves(dir.path()));
    GameManager::ResetForTests(dir.path());
    HeadlessApp app(HeadlessApp::Options::For(dir.path(), LUMORA_TEST_ASSETS_DIR));
    Scenes::RegisterAll(app.engine());
    GameManager::LoadAllRecords();
    const Characters heroesBefore = GameManager::characterData;
    const int start = 200000;
    GameManager::gameSaveData.coin = start;
    const Purchases p = SpendCoins(app.engine());
    EXPECT_GT(p.cardUpgrades, 0);
    EXPECT_GT(p.weapons, 0);
    EXPECT_GT(p.outfits, 0);
    EXPECT_EQ(GameManager::gameSaveData.coin, start - p.coinsSpent);
    EXPECT_NE(GameManager::characterData, heroesBefore);
    for (const CharacterData* h : {&GameManager::characterData.warrior, &GameManager::characterData.archer,
                                   &GameManager::characterData.axeman}) {
        const WeaponData* w = GameManager::weaponData.FindByPath(h->weapon);
        ASSERT_NE(w, nullptr) << h->weapon;
        EXPECT_TRUE(w->unlocked) << h->weapon;
        const OutfitData* o = GameManager::outfitData.FindByPath(h->outfit);
        ASSERT_NE(o, nullptr) << h->outfit;
        EXPECT_TRUE(o->unlocked) << h->outfit;
    }
    // Nothing affordable is left on offer: a second round buys nothing.
    const Purchases again = SpendCoins(app.engine());
    EXPECT_EQ(again.cardUpgrades + again.equipment(), 0);
    // What was bought is in the save files.
    const Characters bought = GameManager::characterData;
    const int coins = GameManager::gameSaveData.coin;
    GameManager::ResetForTests(dir.path());
    GameManager::LoadAllRecords();
    EXPECT_EQ(GameManager::characterData, bought);
    EXPECT_EQ(GameManager::gameSaveData.coin, coins);
}

// The three shopping policies with a full purse: none keeps it; cards spends coins only; all
// spends the coins the same way and then the gems on the gem prices of the same offers.
TEST(Campaign, ShopPoliciesSpendWhatTheySay) {
    struct Result {
        Purchases bought;
        int coins, gems;
    };
    const int startCoins = 200000, startGems = 400;
    auto shop = [&](ShopPolicy policy) {
        lumora::test::TempDir dir;
        EXPECT_FALSE(GameManager::PrepareSaves(dir.path()));
        GameManager::ResetForTests(dir.path());
        HeadlessApp app(HeadlessApp::Options::For(dir.path(), LUMORA_TEST_ASSETS_DIR));
        Scenes::RegisterAll(app.engine());
        GameManager::LoadAllRecords();
        GameManager::gameSaveData.coin = startCoins;
        GameManager::gameSaveData.gem = startGems;
        const Purchases p = Shop(app.engine(), policy);
        return Result{p, GameManager::gameSaveData.coin, GameManager::gameSaveData.gem};
    };
    const Result none = shop(ShopPolicy::None);
    EXPECT_EQ(none.bought.cardUpgrades + none.bought.equipment(), 0);
    EXPECT_EQ(none.coins, startCoins);
    EXPECT_EQ(none.gems, startGems);
    const Result cards = shop(ShopPolicy::Cards);
    EXPECT_GT(cards.bought.coinsSpent, 0);
    EXPECT_EQ(cards.coins, startCoins - cards.bought.coinsSpent);
    EXPECT_EQ(cards.bought.gemsSpent, 0);
    EXPECT_EQ(cards.gems, startGems);
    const Result all = shop(ShopPolicy::All);
    EXPECT_EQ(all.bought.coinsSpent, cards.bought.coinsSpent) << "the coins go as with cards";
    EXPECT_GT(all.bought.gemsSpent, 0);
    EXPECT_EQ(all.gems, startGems - all.bought.gemsSpent);
    EXPECT_GT(all.bought.cardUpgrades + all.bought.equipment(), cards.bought.cardUpgrades + cards.bought.equipment());
}

}  // namespace
}  // namespace lumora::sim
