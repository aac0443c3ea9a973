// Level rewards, the video offers, currency and hit-point operations, the coin formulas.
#include <array>

#include "battle/GameplayControl.h"
#include "battle/RewardItem.h"
#include "data/GameManager.h"
#include "data/SaveStore.h"
#include "economy/AdsControl.h"
#include "platform/core/Engine.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Saturate.h"

namespace lumora {
namespace {

// Reward ids (the box pictures are indexed by them).
constexpr int kLevelCoins = 0;
constexpr int kLevelGems = 1;
constexpr int kChest = 2;
constexpr int kBonusGems = 3;
// These ids must stay consecutive and in this order: BonusItem computes one from its draw, and id
// - 3 gives the 1..4 that ManagePowerUps expects.
constexpr int kFirstPowerUp = 4;  // 4..7: reveal, next card, potion, kill
constexpr int kLastPowerUp = 7;
constexpr int kHitPoints = RewardItem::kHitPointsId;

constexpr int kBonusGemAmount = 5;
constexpr int kHitPointReward = 2;

// The level's progress record, when the level has one: the rewards are fixed in it.
const LevelSaveData* PlayedLevelRecord() {
    const int level = GameManager::currentLevel;
    // With no saved record the result is null, and callers then pay none of the level's fixed
    // amounts.
    if (!SaveStore::KeyExists(GameManager::LevelKey(level), GameManager::saveSettings)) return nullptr;
    // The battle enters through LoadLevelData/SaveLevelCoins for its level; if the slot holds
    // another level's record, paying from it would pay the wrong level's amounts.
    if (!GameManager::levelSaveData || GameManager::levelSaveData->level != level) GameManager::LoadLevelData(level);
    // Tested again because the load may still leave the slot empty or holding another level;
    // paying nothing is preferred to paying the wrong amounts.
    if (!GameManager::levelSaveData || GameManager::levelSaveData->level != level) return nullptr;
    // Points into the shared slot, not at a copy, so it must not be kept across a load of another
    // level.
    return &*GameManager::levelSaveData;
}

// A credit kept in memory until the caller's one save (a win's rewards go to disk together).
void Credit(int32_t& balance, int amount) { balance = SaturatingAdd(balance, amount); }

// Null for a null box or one without a RewardItem; every caller tests for that.
RewardItem* ItemOf(GameObject* box) { return box ? box->GetComponentInChildren<RewardItem>(true) : nullptr; }

// Average cost of the nine hero cards, integer division.
int AverageHeroCardCost() {
    const CardAtkData& t = GameManager::cardAtkData;
    const std::array<const CardData*, 9> heroes{&t.WARRIOR1, &t.WARRIOR2, &t.WARRIOR3, &t.ARCHER1, &t.ARCHER2,
                                                &t.ARCHER3,  &t.MAGE1,    &t.MAGE2,    &t.MAGE3};
    int sum = 0;
    for (const CardData* c : heroes) sum += c->cost;
    // The fraction is dropped: a sum of 100 gives 11.
    return sum / 9;
}

// Rounded to tens, in single precision, an exact half to the even neighbour.
int TensOf(int average, float factor) {
    // Average 30 with factor 3.5 gives 10.5, which rounds to 10 and returns 100; average 50 gives
    // 17.5, which rounds to 18 and returns 180.
    const float tens = static_cast<float>(average) * factor / 10.0f;
    return RoundHalfEven(tens) * 10;
}

}  // namespace

void GameplayControl::RewardPlayer() {
    const LevelSaveData* record = PlayedLevelRecord();
    if (!record) return;
    const int gold = record->gold;
    const int gem = record->gem;
    auto addBox = [this](int id, bool bonus, int amount, bool collected) {
        GameObject* box = engine().Instantiate(rewardItemGO, rewardTransform.get());
        if (!box) return;
        rewardBoxes.push_back(box);
        if (RewardItem* item = ItemOf(box)) item->Reward(id, bonus, amount, collected);
    };
    if (record->complete) {
        // Won before: the same boxes, marked collected; nothing is paid.
        addBox(kLevelCoins, false, gold, true);
        addBox(kLevelGems, false, gem, true);
        addBox(kHitPoints, false, kHitPointReward, true);
        if (doubleRewards) doubleRewards->SetActive(false);
        if (recollectRewards) recollectRewards->SetActive(true);
        return;
    }
    GameSaveData& s = GameManager::gameSaveData;
    addBox(kLevelCoins, false, gold, false);
    Credit(s.coin, gold);
    addBox(kLevelGems, false, gem, false);
    Credit(s.gem, gem);
    addBox(kHitPoints, false, kHitPointReward, false);
    Credit(s.playerHP, kHitPointReward);
    if (doubleRewards) doubleRewards->SetActive(true);
    if (recollectRewards) recollectRewards->SetActive(false);
    BonusItem();
}

void GameplayControl::BonusItem() {
    Random& rng = engine().random();
    if (rng.Int(0, 3) != 1) return;  // one chance in four
    const int r = rng.Int(0, 99);
    int id = 0;
    int amount = 1;
    GameSaveData& s = GameManager::gameSaveData;
    if (r < 80) {
        id = kFirstPowerUp + r / 20;  // 0-19 reveal, 20-39 next card, 40-59 potion, 60-79 kill
        CreditPowerUps(id - 3, 1);
    } else if (r < 90) {
        id = kChest;
        amount = ChestofCoinsAmount();
        Credit(s.coin, amount);
    } else {
        id = kBonusGems;
        amount = kBonusGemAmount;
        Credit(s.gem, amount);
    }
    GameObject* box = engine().Instantiate(rewardItemGO, rewardTransform.get());
    if (!box) return;
    rewardBoxes.push_back(box);
    if (RewardItem* item = ItemOf(box)) item->Reward(id, true, amount, false);
}

// Only requests the video and pays nothing itself; without an AdsControl the request is just
// logged.
void GameplayControl::ShowRewardedAd(const std::string& type) {
    if (AdsControl* ads = AdsControl::instance.get())
        ads->ShowRewardedAd(type);
    else
        Log::Write("No advertising control: no rewarded video for " + type);
}

void GameplayControl::WatchDoubleRewards() { ShowRewardedAd("Double"); }

void GameplayControl::WatchRecollectRewards() { ShowRewardedAd("Recollect"); }

// The doubled and recollected rewards are credited together and saved in one write: a crash
// pays all of them or none.
void GameplayControl::DoubleRewards() {
    GameSaveData& s = GameManager::gameSaveData;
    for (const Ref<GameObject>& box : rewardBoxes) {
        RewardItem* item = ItemOf(box.get());
        if (!item) continue;
        const int id = item->RewardID;
        if (id == kChest) {
            Credit(s.coin, ChestofCoinsAmount());
        } else if (id == kBonusGems) {
            Credit(s.gem, kBonusGemAmount);
        } else if (id >= kFirstPowerUp && id <= kLastPowerUp) {
            CreditPowerUps(id - 3, 1);
        }
        item->DoubleReward();
    }
    if (const LevelSaveData* record = PlayedLevelRecord()) {
        Credit(s.coin, record->gold);
        Credit(s.gem, record->gem);
        Credit(s.playerHP, kHitPointReward);
    }
    GameManager::SaveGameData();
    if (doubleRewards) doubleRewards->SetActive(false);
}

void GameplayControl::RecollectRewards() {
    std::vector<Ref<GameObject>> kept;
    for (const Ref<GameObject>& box : rewardBoxes) {
        RewardItem* item = ItemOf(box.get());
        if (!item) continue;
        const bool hitPoints = item->RewardID == kHitPoints;
        item->RecollectReward();  // the hit-point box destroys itself
        if (!hitPoints) kept.push_back(box);
    }
    rewardBoxes = std::move(kept);
    if (const LevelSaveData* record = PlayedLevelRecord()) {
        GameSaveData& s = GameManager::gameSaveData;
        Credit(s.coin, record->gold);
        Credit(s.gem, record->gem);
        GameManager::SaveGameData();
    }
    if (recollectRewards) recollectRewards->SetActive(false);
}

void GameplayControl::ManageCoins(int amount, bool spend) {
    GameSaveData& s = GameManager::gameSaveData;
    s.coin = spend ? SaturatingSub(s.coin, amount) : SaturatingAdd(s.coin, amount);
    GameManager::SaveGameData();
}

// The balance is not checked here; a spender must do it first, as Continue_Gem does with its test
// for 2 gems.
void GameplayControl::ManageGems(int amount, bool spend) {
    GameSaveData& s = GameManager::gameSaveData;
    s.gem = spend ? SaturatingSub(s.gem, amount) : SaturatingAdd(s.gem, amount);
    GameManager::SaveGameData();
}

// Changes the saved maximum, not the hp of the running battle: Start and ApplyPotion fill _hp from
// playerHP.
void GameplayControl::ManageHealth(int amount, bool spend) {
    GameSaveData& s = GameManager::gameSaveData;
    s.playerHP = spend ? SaturatingSub(s.playerHP, amount) : SaturatingAdd(s.playerHP, amount);
    GameManager::SaveGameData();
}

int GameplayControl::ChestofCoinsAmount() { return TensOf(AverageHeroCardCost(), 3.5f); }

// Fixed into a level's record by NextClick when that level has none yet. An average cost of 200
// gives 230 coins, where a chest would give 700.
int GameplayControl::CoinsAmount() { return TensOf(AverageHeroCardCost(), 1.15f); }

}  // namespace lumora
