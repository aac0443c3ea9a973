// Whole battles on a save edited to the top of int32: every balance, stock, hit point, attack,
// cost, defence and shield at 2,147,483,647. Each sum and product of such values in play (a
// hero's hit with its weapon bonus, a doubled or critical hit, a healing or shield card, the
// monsters' hit points and the level's timer from them, the stars from the hit points left, the
// simulator's damage totals) holds at the limit instead of wrapping to a negative figure, which
// lost the battle, healed the monster or hung the board.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <type_traits>

#include "data/GameManager.h"
#include "sim/SimFixture.h"
#include "support/TempDir.h"

namespace lumora::sim {
namespace {

// Sets every whole number of the kinds a player would edit to the int32 top, nested records too.
struct ToTheTop {
    template <typename F>
    void operator()(const char* name, F& value) {
        if constexpr (SaveRecord<F>) {
            F::Fields(value, *this);
        } else if constexpr (std::is_same_v<F, int32_t>) {
            static const std::set<std::string> edited{"coin",  "gem",    "playerHP", "peak",   "match", "heal",
                                                      "kill",  "attack", "cost",     "defence", "shield"};
            if (edited.count(name)) value = INT32_MAX;
        }
    }
};

template <typename R>
void Edit(R& record) {
    ToTheTop top;
    R::Fields(record, top);
}

TEST(EditedSaveBattle, EveryFigureAtTheInt32TopStillPlaysToAThreeStarWin) {
    struct Case {
        int level;
        const char* strategy;
    };
    // Level 4's second monster is a boss (a percent above 100); greedy-powerups spends the
    // power-up stocks and the doubled hits.
    const Case cases[] = {{2, "perfect"}, {4, "perfect"}, {5, "perfect"}, {2, "greedy-powerups"}, {4, "greedy-powerups"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.strategy);
        lumora::test::TempDir dir;
        BattleSetup setup;
        setup.level = c.level;
        setup.seed = 1;
        setup.strategy = c.strategy;
        setup.dataDir = dir.path();
        setup.assetsRoot = LUMORA_TEST_ASSETS_DIR;
        setup.gameSecondsCap = 600.0;
        setup.beforeEntering = [](Engine&) {
            Edit(GameManager::gameSaveData);
            Edit(GameManager::cardAtkData);
            Edit(GameManager::outfitData);
            Edit(GameManager::weaponData);
            // Saved as an editor would leave the files: the level reads the records from them.
            GameManager::SaveGameData();
            GameManager::SaveCardAtkData();
            GameManager::SaveOutfitData();
            GameManager::SaveWeaponData();
        };
        const BattleReport r = RunBattle(setup);
        const std::string dump = r.ToJson().dump();
        EXPECT_EQ(r.outcome, "win") << dump;
        EXPECT_EQ(r.stars, 3) << dump;
        EXPECT_TRUE(r.invariantViolations.empty()) << dump;
        ASSERT_FALSE(r.monsters.empty()) << dump;
        int64_t hitPoints = 0;
        for (const auto& m : r.monsters) {
            EXPECT_GT(m.hp, 0) << dump;
            hitPoints += m.hp;
        }
        EXPECT_GE(r.damageDealt, hitPoints) << "every monster's hit points were dealt: " << dump;
    }
}

}  // namespace
}  // namespace lumora::sim
