// Hero, all-heroes and monster attacks in the real play scene: what they add up to, what they
// animate and sound, and how often they are critical.
#include <gtest/gtest.h>

#include <vector>

#include "battle/Card.h"
#include "combat/CombatFixture.h"

namespace lumora::test {
namespace {

using AttackTest = CombatFixture;

// The card value and the weapon's attack are added first and then doubled for the wild card: the
// warrior's 10 + 5 gives 15, or 30 with x2. The weapon attacks are set after Start(), which zeroes
// them.
TEST_F(AttackTest, HeroHitIsCardValuePlusWeaponAttackAndTheWildCardDoublesBoth) {
    Start();
    SavedWeapon(CharacterType::Warrior).attack = 5;
    SavedWeapon(CharacterType::Archer).attack = 4;
    SavedWeapon(CharacterType::Mage).attack = 3;
    // Heroes are held as pointers to the fixture's accessors because the table is built once,
    // while each row looks up its hero when it runs.
    const struct {
        Character& (CombatFixture::*hero)();
        const char* animParam;
        bool x2;
        int expected;
    } cases[] = {
        {&CombatFixture::Warrior, "Slash", false, 15},       {&CombatFixture::Warrior, "Slash", true, 30},
        {&CombatFixture::Archer, "SimpleBowShot", false, 14}, {&CombatFixture::Archer, "SimpleBowShot", true, 28},
        {&CombatFixture::Axeman, "Slash", false, 13},        {&CombatFixture::Axeman, "Slash", true, 26},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.animParam << " x2=" << c.x2);
        Character& hero = (this->*c.hero)();
        // Rows share animation flags (both warrior rows use "Slash"), so the flag is cleared
        // first; otherwise the previous row's swing would satisfy the check.
        hero.animator->SetBool(c.animParam, false);
        const size_t shots = AudioManager::instance->AS_SOUND->oneShots().size();
        gc().SetMonsterHp(1000);
        // The seed must be set right before the attack. Any draw in between would use up the known
        // miss, and a critical would turn the expected 15 into 18.
        SeedCriticals(1);
        hero.Attack(10, c.x2, true);
        EXPECT_TRUE(hero.animator->GetBool(c.animParam));
        EXPECT_EQ(AudioManager::instance->AS_SOUND->oneShots().size(), shots + 1);
        // The two waits straddle the landing: nothing has changed at 0.45 s, and the damage is in
        // at 0.55 s.
        RunSeconds(0.45);
        EXPECT_EQ(gc().monsterHp(), 1000) << "the hit lands half a second later";
        RunSeconds(0.1);
        EXPECT_EQ(gc().monsterHp(), 1000 - c.expected);
        EXPECT_EQ(PlainNumber(), "-" + std::to_string(c.expected));
        RunSeconds(0.6);
    }
}

// The three calls add up to a single hit: 12 + 3 + 4 + 5 = 24, doubled to 48 by x2. The card value
// counts once, not once per hero.
TEST_F(AttackTest, AllHeroesPairStrikesOnceForCardValuePlusEveryWeapon) {
    Start();
    SavedWeapon(CharacterType::Warrior).attack = 3;
    SavedWeapon(CharacterType::Archer).attack = 4;
    SavedWeapon(CharacterType::Mage).attack = 5;
    for (const auto& [x2, expected] : {std::pair{false, 24}, std::pair{true, 48}}) {
        SCOPED_TRACE(x2);
        gc().SetMonsterHp(1000);
        // Start() turns off the weapon statuses, so the critical is the one draw a hero can make
        // here, and three misses cover all three heroes.
        SeedCriticals(3);
        const int roundBefore = gc().round;
        Warrior().AllAttack(12, x2, false);
        Axeman().AllAttack(12, x2, false);
        Archer().AllAttack(12, x2, false);
        EXPECT_TRUE(Archer().animator->GetBool("SimpleBowShot"));
        EXPECT_TRUE(Axeman().animator->GetBool("Slash"));
        RunSeconds(0.55);
        EXPECT_EQ(gc().monsterHp(), 1000 - expected);
        EXPECT_EQ(PlainNumber(), "-" + std::to_string(expected));
        EXPECT_EQ(GameManager::gameState, GameState::PLAYING);
        EXPECT_EQ(gc().round, roundBefore);
        // A second or third hit arriving late would lower the hit points again, so they are read
        // once more well after the first landing.
        RunSeconds(0.6);
        EXPECT_EQ(gc().monsterHp(), 1000 - expected) << "one hit, not three";
    }
}

// Each weapon carries a different status, so the flag that appears on the monster tells whose
// weapon was rolled.
TEST_F(AttackTest, AllHeroesPairRollsEachHerosWeaponStatus) {
    Start();
    SavedWeapon(CharacterType::Warrior).posion = true;
    SavedWeapon(CharacterType::Mage).wither = true;
    SavedWeapon(CharacterType::Archer).bleed = true;
    // Per hero in the order they strike: its status roll (0 to 2 turns), then its critical.
    for (int32_t seed = 1;; ++seed) {
        // A private generator tries the seed first. The shared one, given the same seed below,
        // then yields the same draws to the attacks.
        Random r(seed);
        bool ok = true;
        for (int hero = 0; hero < 3 && ok; ++hero) {
            ok = r.Int(0, 2) != 0;
            // The critical's result does not matter here, but it must be drawn to keep the
            // sequence in step; without it the next hero's status roll would be read from the
            // wrong place.
            r.Int(0, 5);
        }
        if (ok) {
            engine().random().InitState(seed);
            break;
        }
    }
    Character& monster = *gc().monster->characterControl;
    ASSERT_FALSE(monster.poisoned || monster.bleeding || monster.withering);
    // The calls follow the order the seed was searched for. All three status rolls are nonzero, so
    // each status must take hold for at least one turn.
    Warrior().AllAttack(12, false, false);
    Axeman().AllAttack(12, false, false);
    Archer().AllAttack(12, false, false);
    EXPECT_TRUE(monster.poisoned) << "the warrior's weapon";
    EXPECT_TRUE(monster.withering) << "the axeman's weapon";
    EXPECT_TRUE(monster.bleeding) << "the archer's weapon";
    EXPECT_GE(gc().poisonedTurns, 1);
    EXPECT_GE(gc().witheringTurns, 1);
    EXPECT_GE(gc().bleedingTurns, 1);
    // Flags and turn counts are checked straight after the calls, before any time runs; the icons
    // are given 0.8 s to appear.
    RunSeconds(0.8);
    EXPECT_TRUE(Shown(gc().enemyPoisonedIcon));
    EXPECT_TRUE(Shown(gc().enemyWitheringIcon));
    EXPECT_TRUE(Shown(gc().enemyBleedingIcon));
}

// The all-heroes pair turned by taps on the board: every hero swings, every hero's weapon status
// is rolled once (it takes hold or its no-effect line is written), and the monster is hit once for
// the card's value plus every weapon.
TEST_F(AttackTest, AllHeroesPairTurnedOnTheBoardSwingsAndRollsForEveryHero) {
    Start();
    SavedWeapon(CharacterType::Warrior).attack = 3;
    SavedWeapon(CharacterType::Archer).attack = 4;
    SavedWeapon(CharacterType::Mage).attack = 5;
    SavedWeapon(CharacterType::Warrior).posion = true;
    SavedWeapon(CharacterType::Mage).wither = true;
    SavedWeapon(CharacterType::Archer).bleed = true;
    std::vector<Card*> pair;
    // An entry in the active list can be empty, so the pointer is tested before its type is read.
    for (const auto& ref : gc().listCardActive)
        if (Card* c = ref.get(); c && c->type() == CardType::ALLATTACK) pair.push_back(c);
    ASSERT_EQ(pair.size(), 2u);
    // Both cards must lie face down and still before the taps, so the test waits for that, for 3 s
    // at most.
    ASSERT_TRUE(app().RunUntil(
        [&] { return pair[0]->faceType() == CardFaceType::FACE_DOWN && pair[1]->faceType() == CardFaceType::FACE_DOWN &&
                     !pair[0]->IsAnimating() && !pair[1]->IsAnimating(); },
        3.0));
    for (Character* hero : {&Warrior(), &Archer(), &Axeman()}) {
        hero->animator->SetBool("Slash", false);
        hero->animator->SetBool("SimpleBowShot", false);
    }
    // The expected sum uses the value of the card tapped second, read before the taps turn the
    // pair.
    const int value = pair[1]->cardValue;
    ASSERT_GT(value, 0);
    gc().SetMonsterHp(100000);
    ASSERT_TRUE(Tap(pair[0]->gameObject()));
    ASSERT_TRUE(Tap(pair[1]->gameObject()));
    RunSeconds(1.05);
    EXPECT_TRUE(Warrior().animator->GetBool("Slash"));
    EXPECT_TRUE(Axeman().animator->GetBool("Slash"));
    EXPECT_TRUE(Archer().animator->GetBool("SimpleBowShot"));
    Character& monster = Monster();
    // The bool counts as 0 or 1, so flag plus log lines must make exactly 1. A roll that fails
    // gives 0 + 1, one that takes hold gives 1 + 0; no roll at all would give 0.
    EXPECT_EQ(monster.poisoned + log().Count("Poison Didnt take effect!"), 1) << "the warrior's weapon";
    EXPECT_EQ(monster.withering + log().Count("Withering Didnt take effect!"), 1) << "the axeman's weapon";
    EXPECT_EQ(monster.bleeding + log().Count("Bleeding Didnt take effect!"), 1) << "the archer's weapon";
    RunSeconds(1.2);
    const int sum = value + 3 + 4 + 5;
    const int dealt = 100000 - gc().monsterHp();
    // Nothing is seeded in this test, so a critical may fall. Both the plain sum and its raised
    // value are accepted: a card worth 12 may deal 24 or the critical of 24.
    EXPECT_TRUE(dealt == sum || dealt == Character::CriticalDamage(sum, true)) << dealt << " for " << sum;
}

// The three defences add up to a percentage taken off the attack: 10 + 10 + 5 = 25 leaves 7.5 of
// 10. Halves round to the even number, so 7.5 becomes 8 but 6.5 becomes 6.
TEST_F(AttackTest, MonsterAttackIsSoftenedByTheThreeOutfitsDefence) {
    Start();
    const struct {
        int atk;
        int defences[3];
        int expected;
    } cases[] = {
        {10, {10, 10, 5}, 8},  // 7.5 rounds to the even 8
        {13, {50, 0, 0}, 6},   // 6.5 rounds to the even 6
        {13, {0, 0, 0}, 13},   // no defence: exactly atk
        {37, {0, 0, 0}, 37},
        {10, {30, 0, 0}, 7},
    };
    // The order matches the defences column. The three records must name different outfits: with a
    // shared one the last write would win, and {50, 0, 0} would end as no defence.
    const CharacterData* records[] = {&GameManager::characterData.warrior, &GameManager::characterData.archer,
                                      &GameManager::characterData.axeman};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.atk);
        for (int i = 0; i < 3; ++i) SavedOutfit(records[i]->outfit).defence = c.defences[i];
        gc().SetHp(500);
        SeedCriticals(1);
        log().Clear();
        Monster().Attack(c.atk, false, false);
        EXPECT_TRUE(Monster().animator->GetBool("Attack"));
        // The monster's hit lands sooner than a hero's, between 0.25 s and 0.35 s after the attack
        // starts.
        RunSeconds(0.25);
        EXPECT_EQ(gc().hp(), 500);
        RunSeconds(0.1);
        EXPECT_EQ(gc().hp(), 500 - c.expected);
        EXPECT_EQ(PlainNumber(), "-" + std::to_string(c.expected));
        EXPECT_EQ(log().Count("Unique Thing 2"), 1);
    }
    // The log is cleared for every row, so this line comes from the last one: attack 10 with
    // defences 30, 0 and 0 leaves a factor of 0.7 and a damage of 7.
    EXPECT_TRUE(log().Contains("Int Enemy Damange = 7 || Float Enemy Damage =  || Defence = 0.7 || 30 || 0 || 0"));
}

// Two sounds start with the attack itself. Three more follow when it lands, one for each flinching
// hero, which makes five.
TEST_F(AttackTest, MonsterAttackPlaysItsSoundTwiceAndEveryHeroFlinches) {
    Start();
    gc().SetHp(500);
    for (Character* h : {&Warrior(), &Archer(), &Axeman()}) h->animator->SetBool("Hit", false);
    const size_t shots = AudioManager::instance->AS_SOUND->oneShots().size();
    SeedCriticals(1);
    Monster().Attack(10, false, false);
    EXPECT_EQ(AudioManager::instance->AS_SOUND->oneShots().size(), shots + 2);
    RunSeconds(0.35);
    for (Character* h : {&Warrior(), &Archer(), &Axeman()}) EXPECT_TRUE(h->animator->GetBool("Hit"));
    EXPECT_EQ(AudioManager::instance->AS_SOUND->oneShots().size(), shots + 5);
}

TEST_F(AttackTest, AboutOneHitInSixIsCriticalForHeroesAndMonster) {
    Start();
    constexpr int kAttacks = 6000;
    // A critical of 10 deals 12, so the damage dealt counts the criticals.
    engine().random().InitState(20261223);
    gc().SetMonsterHp(1000000);
    // All the attacks start in the same frame and land together. Even if all were critical they
    // would deal 72000, far below the 1000000 hit points, so the monster cannot die and cut the
    // count short.
    for (int i = 0; i < kAttacks; ++i) Warrior().Attack(10, false, true);
    RunSeconds(0.55);
    // Taking away the plain 10 per attack leaves 2 for each critical. With 1000 criticals the
    // damage is 62000, and (62000 - 60000) / 2 gives 1000 back.
    const int heroCrits = (1000000 - gc().monsterHp() - 10 * kAttacks) / 2;

    gc().SetHp(1000000);
    for (int i = 0; i < kAttacks; ++i) Monster().Attack(10, false, false);
    RunSeconds(0.35);
    const int monsterCrits = (1000000 - gc().hp() - 10 * kAttacks) / 2;

    // Expected 1000 each, standard deviation about 29; the seed is fixed, the band is five wide.
    for (int crits : {heroCrits, monsterCrits}) {
        EXPECT_GT(crits, 1000 - 145);
        EXPECT_LT(crits, 1000 + 145);
    }
}

TEST_F(AttackTest, AttackOnADeadMonsterAnimatesButStartsNoHit) {
    Start();
    gc().SetMonsterHp(0);
    // Counted after the hit points are set to zero, so the one extra sound belongs to the swing.
    const size_t shots = AudioManager::instance->AS_SOUND->oneShots().size();
    Warrior().animator->SetBool("Slash", false);
    Warrior().Attack(10, false, true);
    EXPECT_TRUE(Warrior().animator->GetBool("Slash"));
    EXPECT_EQ(AudioManager::instance->AS_SOUND->oneShots().size(), shots + 1);
    RunSeconds(0.6);
    EXPECT_FALSE(PlainShown());
    EXPECT_EQ(gc().monsterHp(), 0);
}

TEST_F(AttackTest, HeroesAreSetUpFromTheirFiguresAndTheMonsterFromItsObject) {
    Start();
    EXPECT_TRUE(Warrior().animator->GetBool("Ready"));
    EXPECT_TRUE(Archer().animator->GetBool("Ready"));
    EXPECT_EQ(Archer().animator->GetInteger("WeaponType"), 3);
    EXPECT_TRUE(Monster().animator->GetBool("Action"));
    EXPECT_EQ(Monster().animator.get(), Monster().gameObject()->GetComponent<Animator>());
    for (Character* c : {&Warrior(), &Archer(), &Axeman(), &Monster()}) EXPECT_EQ(c->state, CharacterState::IDLE);
    ASSERT_NE(Archer().wornWeapon(), nullptr);
    EXPECT_EQ(Archer().wornWeapon()->pathName, "Archer/FamilyBow");
    ASSERT_NE(Warrior().wornWeapon(), nullptr);
    EXPECT_EQ(Warrior().wornWeapon()->pathName, "Warrior/RustySword");
    // The monster has no worn weapon and returns null, so code that handles any character must
    // check before reading it.
    EXPECT_EQ(Monster().wornWeapon(), nullptr);
}

// The animation name passed in is an arbitrary word, so the return to idle does not depend on
// which animation ended.
TEST_F(AttackTest, AnimationFinishedReturnsTheLivingMonsterToIdle) {
    Start();
    Monster().animator->Play("hit");
    Monster().Animator_AnimationFinished("anything");
    EXPECT_EQ(Monster().animator->currentState(), "idle");
    Warrior().animator->Play("slash");
    Warrior().Animator_AnimationFinished("anything");  // heroes have no monster record
    EXPECT_EQ(Warrior().animator->currentState(), "slash");
}

}  // namespace
}  // namespace lumora::test
