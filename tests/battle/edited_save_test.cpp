// A save edited to the edge of int32 plays without wrapping: rewards, spending, hit points, the
// board's damage figure, the monster's attack and the outfits' shield all hold at the limit.
#include <gtest/gtest.h>

#include <climits>

#include "economy/ShopManager.h"
#include "support/PlaySceneFixture.h"

namespace lumora::test {
namespace {

class EditedSaveTest : public PlaySceneFixture {};

TEST_F(EditedSaveTest, BalancesHitPointsAndAttacksSaturateInsteadOfWrapping) {
    GameManager::LoadAllRecords();
    GameSaveData& save = GameManager::gameSaveData;
    save.coin = INT32_MAX;
    save.gem = INT32_MAX;
    save.playerHP = INT32_MAX;
    CardAtkData& cards = GameManager::cardAtkData;
    for (CardData* c : {&cards.WARRIOR1, &cards.WARRIOR2, &cards.WARRIOR3, &cards.ARCHER1, &cards.ARCHER2,
                        &cards.ARCHER3, &cards.MAGE1, &cards.MAGE2, &cards.MAGE3, &cards.ALLATTACK, &cards.HP})
        c->attack = INT32_MAX;
    ASSERT_TRUE(StartLevel(2));

    EXPECT_EQ(gc().CurrentBoardTotalDamage(), INT32_MAX);
    ASSERT_TRUE(gc().monster);
    EXPECT_GT(gc().monster->atk, 0) << "H / 2 + P in 64 bits";
    EXPECT_GT(gc().monster->hp, 0);

    struct Step {
        const char* what;
        void (GameplayControl::*op)(int, bool);
        int32_t GameSaveData::*field;
        int32_t start;
        int amount;
        bool spend;
        int32_t expected;
    };
    const Step steps[] = {
        {"a gem reward at the top", &GameplayControl::ManageGems, &GameSaveData::gem, INT32_MAX, 5, false, INT32_MAX},
        {"a coin reward at the top", &GameplayControl::ManageCoins, &GameSaveData::coin, INT32_MAX - 1, 30, false,
         INT32_MAX},
        {"hit points at the top", &GameplayControl::ManageHealth, &GameSaveData::playerHP, INT32_MAX, 1, false,
         INT32_MAX},
        {"spending from the bottom", &GameplayControl::ManageCoins, &GameSaveData::coin, INT32_MIN + 3, 10, true,
         INT32_MIN},
        {"an ordinary reward", &GameplayControl::ManageGems, &GameSaveData::gem, 5, 3, false, 8},
        {"an ordinary spend", &GameplayControl::ManageCoins, &GameSaveData::coin, 500, 30, true, 470},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        save.*s.field = s.start;
        (gc().*s.op)(s.amount, s.spend);
        EXPECT_EQ(save.*s.field, s.expected);
    }
}

TEST_F(EditedSaveTest, MonstersKeepPositiveHitPointsWhenTheBoardDamageIsAtTheLimit) {
    // A monster's hit points are the board's damage times a percent of up to 149: past the int
    // range they hold at its top instead of converting to a negative figure (a monster that
    // could never die, so the battle hung).
    GameManager::LoadAllRecords();
    CardAtkData& cards = GameManager::cardAtkData;
    for (CardData* c : {&cards.WARRIOR1, &cards.WARRIOR2, &cards.WARRIOR3, &cards.ARCHER1, &cards.ARCHER2,
                        &cards.ARCHER3, &cards.MAGE1, &cards.MAGE2, &cards.MAGE3, &cards.ALLATTACK})
        c->attack = INT32_MAX;
    int atTheTop = 0;
    for (int level = 2; level <= 12; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_TRUE(StartLevel(level));
        ASSERT_TRUE(gc().monster);
        EXPECT_GT(gc().monster->hp, 0);
        atTheTop += gc().monster->hp == INT32_MAX;
    }
    EXPECT_GT(atTheTop, 0) << "some monster drew a percent above 100, so the limit was reached";
}

TEST_F(EditedSaveTest, OutfitShieldsAddUpToTheLimit) {
    GameManager::LoadAllRecords();
    Characters& heroes = GameManager::characterData;
    Outfits& outfits = GameManager::outfitData;
    const std::pair<OutfitData*, CharacterData*> worn[] = {
        {&outfits.o1, &heroes.warrior}, {&outfits.o2, &heroes.archer}, {&outfits.o3, &heroes.axeman}};
    for (const auto& [o, hero] : worn) {
        o->unlocked = true;
        o->shield = INT32_MAX;
        hero->outfit = o->pathName;
    }
    ASSERT_TRUE(StartLevel(2));
    EXPECT_EQ(gc().OutfitShieldEffect(), INT32_MAX);
}

}  // namespace
}  // namespace lumora::test
