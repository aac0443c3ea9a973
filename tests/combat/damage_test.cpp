// The hit sequences, criticals, the shield and the monster's death in the real play scene.
#include <gtest/gtest.h>

#include "combat/CombatFixture.h"

namespace lumora::test {
namespace {

using DamageTest = CombatFixture;

// Needs no scene, as the function is static. In these rows a critical adds a fifth, rounded, and
// at least one: 13 gains 2.6 and becomes 16, 2 gains only 0.4 but becomes 3, and even 0 becomes 1.
TEST(CriticalDamage, AddsATenthAndAHalfOrAtLeastOne) {
    const std::pair<int, int> table[] = {{10, 12}, {5, 6}, {2, 3}, {1, 2}, {0, 1}, {100, 120}, {13, 16}, {15, 18}};
    for (const auto& [in, out] : table) {
        EXPECT_EQ(Character::CriticalDamage(in, true), out) << in;
        EXPECT_EQ(Character::CriticalDamage(in, false), in) << in;
    }
}

TEST_F(DamageTest, CriticalHitShowsTheGoldNumberAndDealsTheRaisedDamage) {
    Start();
    gc().SetMonsterHp(1000);
    // With the second argument true, the seed is one whose next draw is critical, so 10 becomes 12
    // and 1000 hit points drop to 988.
    SeedCriticals(1, true);
    Warrior().Attack(10, false, true);
    RunSeconds(0.55);
    EXPECT_EQ(gc().monsterHp(), 988);
    EXPECT_EQ(CritNumber(), "Crit -12");
    EXPECT_TRUE(gc().critHpLoseEffect->gameObject()->activeSelf());
    EXPECT_FALSE(PlainShown());
}

// Each blocked attack uses up one shield level whatever its size, which is why the second one is
// 9999. The level goes from 2 to 1 to 0, and the third attack deals its full 10.
TEST_F(DamageTest, ShieldOfTwoShowsMissTwiceAndTheThirdHitLands) {
    Start();
    gc().SetHp(500);
    gc().SetPlayerShieldLevel(2);
    // Seeded once for the whole loop, with a miss for each of the three attacks. Only the third
    // can show a critical, as it is the one that deals damage.
    SeedCriticals(3);
    for (int hit = 0; hit < 3; ++hit) {
        SCOPED_TRACE(hit);
        for (Character* h : {&Warrior(), &Archer(), &Axeman()}) h->animator->SetBool("Hit", false);
        // Set by hand before each attack so that the outcomes can be told apart: a landed hit
        // returns the state to PLAYING, a block leaves ATTACKING in place.
        GameManager::gameState = GameState::ATTACKING;
        Monster().Attack(hit == 1 ? 9999 : 10, false, false);
        RunSeconds(0.35);
        if (hit < 2) {
            EXPECT_EQ(gc().hp(), 500);
            EXPECT_EQ(gc().playerShieldLevel(), 1 - hit);
            EXPECT_EQ(PlainNumber(), "Miss");
            EXPECT_EQ(gc().hpLoseEffect->label()->color, HpLoseEffect::kMissColor);
            EXPECT_FALSE(Warrior().animator->GetBool("Hit")) << "nobody flinches behind the shield";
            EXPECT_EQ(GameManager::gameState, GameState::ATTACKING) << "a block leaves the state alone";
        } else {
            EXPECT_EQ(gc().hp(), 490);
            EXPECT_EQ(PlainNumber(), "-10");
            EXPECT_NE(gc().hpLoseEffect->label()->color, HpLoseEffect::kMissColor);
            EXPECT_TRUE(Warrior().animator->GetBool("Hit"));
            EXPECT_EQ(GameManager::gameState, GameState::PLAYING);
        }
        RunSeconds(0.6);
    }
}

// A hit of 8 on 5 hit points stores 0, not -3, while the number still shows the full 8. The second
// monster in the level keeps this death from being the last one.
TEST_F(DamageTest, KillingHitStoresZeroDiesOnceAndEndsInPlay) {
    Start(GameMode::None, 2);
    gc().SetMonsterHp(5);
    SeedCriticals(1);
    const int roundBefore = gc().round;
    GameManager::gameState = GameState::ATTACKING;
    Warrior().Attack(8, false, true);
    RunSeconds(0.55);
    EXPECT_EQ(gc().monsterHp(), 0);
    EXPECT_EQ(PlainNumber(), "-8");
    EXPECT_TRUE(Monster().deathStarted());
    EXPECT_EQ(gc().round, roundBefore + 1) << "one death moves the level on once";
    EXPECT_EQ(Monster().animator->GetInteger("State"), 2);
    EXPECT_TRUE(Monster().animator->GetBool("Death"));
    EXPECT_EQ(GameManager::gameState, GameState::PLAYING);
}

// Three monsters are needed because two die here, and neither may be the last.
TEST_F(DamageTest, HitArrivingAfterAnotherRouteKilledTheMonsterDealsNothing) {
    Start(GameMode::None, 3);
    // An instant kill under way when a hero's hit starts: the kill lands first.
    gc().SetMonsterHp(40);
    const int roundBefore = gc().round;
    Monster().InstantDeath(gc().monsterHp());
    RunSeconds(0.2);
    SeedCriticals(1);
    Warrior().Attack(10, false, true);  // the monster still lives: a hit starts
    // The kill started 0.55 s ago and has landed; the warrior's hit started 0.35 s ago and is
    // still under way.
    RunSeconds(0.35);
    EXPECT_EQ(gc().monsterHp(), 0);
    EXPECT_EQ(PlainNumber(), "-40");
    RunSeconds(0.3);  // the warrior's hit lands on the dead monster
    EXPECT_EQ(gc().monsterHp(), 0);
    EXPECT_EQ(PlainNumber(), "-40") << "a hit on a dead monster shows no number";
    EXPECT_EQ(gc().round, roundBefore + 1) << "Death() ran once";
    EXPECT_EQ(GameManager::gameState, GameState::PLAYING);

    // A status tick kills the next monster while a hero's hit is pending.
    RunSeconds(2.5);
    ASSERT_EQ(gc().round, roundBefore + 1);
    ASSERT_FALSE(Monster().deathStarted());
    gc().SetMonsterHp(20);
    SeedCriticals(1);
    Warrior().Attack(10, false, true);
    RunSeconds(0.2);
    // Stands in for the status tick: setting the hit points to zero is enough to start a death. It
    // shows no number, so the text below is still the "-40" of the first kill.
    gc().SetMonsterHp(0);
    RunSeconds(0.4);
    EXPECT_EQ(gc().monsterHp(), 0);
    EXPECT_EQ(gc().round, roundBefore + 2);
    EXPECT_EQ(PlainNumber(), "-40");

    // Death() called again on a dying monster does nothing more.
    Monster().Death();
    EXPECT_EQ(gc().round, roundBefore + 2);
}

// With no turns left, a hit of 10 on 1000 hit points loses the level, while the same hit on 5
// kills and does not. The checks at 0.95 s and 1.05 s straddle the one second.
TEST_F(DamageTest, OutOfTurnsAHitThatLeavesTheMonsterAliveLosesOneSecondAfterItStarted) {
    for (bool kills : {false, true}) {
        SCOPED_TRACE(kills);
        Start(GameMode::Turns, 2);
        gc().turnsLeft = 0;
        gc().SetMonsterHp(kills ? 5 : 1000);
        SeedCriticals(1);
        // The first pass logs a game over; without clearing, the second pass would count it as its
        // own.
        log().Clear();
        Warrior().Attack(10, false, true);
        RunSeconds(0.95);
        EXPECT_EQ(log().Count("GameOver Activated"), 0);
        RunSeconds(0.1);
        EXPECT_EQ(log().Count("GameOver Activated"), kills ? 0 : 1);
        EXPECT_EQ(Shown(gc().losePopup), !kills);
    }
}

TEST_F(DamageTest, DeadMonsterIsRemovedTwoAndAHalfSecondsAfterTheKillExceptTheLast) {
    Start(GameMode::None, 2);
    for (int monster = 0; monster < 2; ++monster) {
        SCOPED_TRACE(monster);
        const bool last = monster == 1;
        // The reference turns false once its character is destroyed, so it can be tested after the
        // removal, when a plain pointer would dangle.
        Ref<Character> dying(&Monster());
        gc().SetMonsterHp(5);
        SeedCriticals(1);
        Warrior().Attack(10, false, true);
        RunSeconds(0.5);
        // Runs on to the frame in which the hit lands, so that the 2.4 s and 0.2 s that follow are
        // measured from the kill and not from the swing.
        app().RunUntil([&] { return gc().monsterHp() == 0; }, 0.1);
        RunSeconds(2.4);
        ASSERT_TRUE(dying) << "still there just before 2.5 s";
        RunSeconds(0.2);
        // The first monster is gone by 2.6 s and a new one has taken its place; the last one is
        // never removed.
        EXPECT_EQ(static_cast<bool>(dying), last);
        if (!last) {
            ASSERT_TRUE(gc().monster);
            EXPECT_NE(gc().monster->characterControl.get(), nullptr);
            EXPECT_NE(gc().monster->characterControl.get(), dying.get());
            EXPECT_EQ(GameManager::gameState, GameState::PLAYING);
        } else {
            EXPECT_TRUE(dying->animator->GetBool("Death")) << "the last one stays in its death pose";
            EXPECT_TRUE(log().Contains("Level Complete"));
        }
    }
    EXPECT_TRUE(log().Contains("Remove Enemy Status Icons"));
}

// Counts and icons are set directly, with no attack or roll. Setting the hit points to zero then
// starts the death sequence, which must clear them so that the next monster does not inherit them.
TEST_F(DamageTest, DeathSequenceClearsTheMonstersStatusCountsAndIcons) {
    Start(GameMode::None, 2);
    gc().poisonedTurns = 2;
    gc().bleedingTurns = 1;
    gc().witheringTurns = 2;
    for (auto* icon : {&gc().enemyPoisonedIcon, &gc().enemyBleedingIcon, &gc().enemyWitheringIcon})
        (*icon)->SetActive(true);
    gc().SetMonsterHp(0);
    RunSeconds(2.6);
    EXPECT_EQ(gc().poisonedTurns + gc().bleedingTurns + gc().witheringTurns, 0);
    for (auto* icon : {&gc().enemyPoisonedIcon, &gc().enemyBleedingIcon, &gc().enemyWitheringIcon})
        EXPECT_FALSE(Shown(*icon));
}

TEST_F(DamageTest, InstantKillAtFortyShowsMinusFortyAndKillsHalfASecondLater) {
    Start(GameMode::None, 2);
    gc().SetMonsterHp(40);
    const int roundBefore = gc().round;
    // The caller passes the amount, here all the hit points the monster has, and that amount
    // becomes the number shown.
    Monster().InstantDeath(gc().monsterHp());
    RunSeconds(0.45);
    EXPECT_EQ(gc().monsterHp(), 40);
    RunSeconds(0.1);
    EXPECT_EQ(gc().monsterHp(), 0);
    EXPECT_EQ(PlainNumber(), "-40");
    EXPECT_TRUE(PlainShown());
    EXPECT_EQ(gc().round, roundBefore + 1);
}

// With the time scale at 0, a wait counted in game time would never end. Both hits must still land
// within 0.55 s, the monster's first and then the hero's.
TEST_F(DamageTest, HitsWaitInRealTimeWhileGameTimeStands) {
    Start();
    gc().SetMonsterHp(1000);
    gc().SetHp(1000);
    SeedCriticals(2);
    engine().time().timeScale = 0.0f;
    Warrior().Attack(10, false, true);
    Monster().Attack(10, false, false);
    RunSeconds(0.55);
    EXPECT_EQ(gc().monsterHp(), 990);
    EXPECT_EQ(gc().hp(), 990);
    engine().time().timeScale = 1.0f;
}

TEST_F(DamageTest, NumbersRiseFromTheHitPointTextOfTheSideHit) {
    Start();
    SeedCriticals(2);
    Warrior().Attack(10, false, true);
    RunSeconds(0.5);
    // Stops as soon as the number appears, so its position is read early in its rise, while it is
    // still on show.
    app().RunUntil([&] { return PlainShown(); }, 0.1);
    const Vec3 monsterText = gc().tMonsterHp->gameObject()->WorldPosition();
    const Vec3 at = gc().hpLoseEffect->gameObject()->WorldPosition();
    EXPECT_NEAR(at.x, monsterText.x, 0.01f);
    EXPECT_GE(at.y, monsterText.y);
    EXPECT_LT(at.y, monsterText.y + FloatingNumber::kRiseHeight);
    // The first number must be gone before the second hit; otherwise the wait below would end at
    // once on the old number, still over the monster.
    RunSeconds(0.6);
    Monster().Attack(10, false, false);
    RunSeconds(0.3);
    app().RunUntil([&] { return PlainShown(); }, 0.1);
    EXPECT_NEAR(gc().hpLoseEffect->gameObject()->WorldPosition().x, gc().tHp->gameObject()->WorldPosition().x, 0.01f);
}

}  // namespace
}  // namespace lumora::test

namespace lumora::test {
namespace {

TEST_F(DamageTest, HitReactionOnlyWhileTheMonsterLives) {
    // Heroes and monster alike flinch (and play their hit sound) only while the monster is
    // alive; once it is dead the reaction is logged and nothing moves.
    Start(GameMode::None, 2);
    const struct {
        const char* name;
        bool monsterAlive;
    } cases[] = {{"alive", true}, {"dead", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No time runs inside the loops, so once the hit points are zero no new monster can
        // arrive, and all four characters are tested against the same dead one.
        if (!c.monsterAlive) gc().SetMonsterHp(0);
        for (Character* who : {&Warrior(), &Archer(), &Axeman(), &Monster()}) {
            SCOPED_TRACE(who->gameObject()->name);
            who->animator->SetBool("Hit", false);
            // Cleared for each character, so that the line found belongs to this one and not to
            // the one before.
            log().Clear();
            who->Damage();
            EXPECT_EQ(who->animator->GetBool("Hit"), c.monsterAlive);
            EXPECT_EQ(log().Contains("Character is Dead!"), !c.monsterAlive);
        }
    }
}

// Called directly on a living monster to show that it sets the pose and nothing else.
TEST_F(DamageTest, LastEnemyDeathOnlyPutsTheMonsterInItsDeathPose) {
    Start(GameMode::None, 2);
    const int hp = gc().monsterHp();
    const int round = gc().round;
    // The pose values are reset first, so that finding 2 and true afterwards proves that the call
    // set them.
    Monster().animator->SetInteger("State", 0);
    Monster().animator->SetBool("Death", false);
    Monster().LastEnemyDeath();
    EXPECT_EQ(Monster().animator->GetInteger("State"), 2);
    EXPECT_TRUE(Monster().animator->GetBool("Death"));
    // No death: the state, the hit points and the progress stay; no sequence brings a monster.
    EXPECT_EQ(GameManager::gameState, GameState::PLAYING);
    // Longer than the 2.5 s after which a killed monster is replaced, so a death sequence started
    // by mistake would show up in the checks below.
    RunSeconds(3.0);
    EXPECT_EQ(gc().monsterHp(), hp);
    EXPECT_EQ(gc().round, round);
    EXPECT_FALSE(log().Contains("Remove Enemy Status Icons"));
}

}  // namespace
}  // namespace lumora::test
