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
                    double capSeconds = 1800.0, std::vector<BattleReport>* battles = nullptr) {
    lumora::test::TempDir dir;
    CampaignSetup setup;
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

}  // namespace
}  // namespace lumora::sim
