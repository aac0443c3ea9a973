// Status effects on both sides: the weapons' rolls, the monster's display and the ticks, in the
// real play scene.
#include <gtest/gtest.h>
#include <fmt/format.h>

#include <functional>
#include <set>

#include "combat/BleedLoseEffect.h"
#include "combat/Character.h"
#include "combat/EnemyBleedLoseEffect.h"
#include "combat/EnemyPoisonLoseEffect.h"
#include "combat/EnemyWitherLoseEffect.h"
#include "combat/PoisonLoseEffect.h"
#include "combat/WitherLoseEffect.h"
#include "data/WeaponData.h"
#include "heroes/CharacterManagerMaster.h"
#include "platform/core/Random.h"
#include "battle/PlayReadyFixture.h"

namespace lumora::test {
namespace {

// Only the three status flags are set here; the other fields keep WeaponData's defaults, so these
// rolls do not depend on the weapon catalog.
WeaponData Weapon(bool poison, bool bleed, bool wither) {
    WeaponData w;
    w.posion = poison;
    w.bleed = bleed;
    w.wither = wither;
    return w;
}

// Both accessors look the character up through gc() at each call and store nothing, so they keep
// following the scene after a test calls Load or StartBoard again. A reference saved across such a
// reload would not.
class StatusTest : public PlayReadyFixture {
protected:
    Character& enemy() { return *gc().monster->characterControl; }
    Character& warrior() { return *gc().warrior; }

    // One turn that ends in a mismatch, played by taps: two face-down cards of different kinds
    // (neither the wild card), then the pair's second.
    void MismatchTurn() {
        // Takes the first usable card in list order, then the first later one of another type.
        // With types A, A, B it taps the first A and then B. Iced cards and cards not lying face
        // down are skipped because the turn needs two taps that count.
        Card* first = nullptr;
        Card* second = nullptr;
        for (const auto& ref : gc().listCardActive) {
            Card* c = ref.get();
            if (c->type() == CardType::X2 || c->faceType() != CardFaceType::FACE_DOWN || c->iceCardLevel() > 0) continue;
            if (!first) first = c;
            else if (c->type() != first->type()) {
                second = c;
                break;
            }
        }
        // A failing ASSERT leaves only this helper; the calling test is marked failed but runs on.
        ASSERT_TRUE(first && second);
        first->CardSelected();
        second->CardSelected();
        // Right after the second tap the board must refuse further flips, which shows that both
        // taps were taken as one turn.
        ASSERT_FALSE(gc().canFlipCard);
    }
};

// The start state is mixed on purpose: poison and withering are on, bleeding is off. A roll that
// wrongly clears an effect shows as well as one that wrongly sets it.
TEST_F(StatusTest, WeaponWithoutFlagsNeverChangesCountsFlagsOrIcons) {
    Load(2);
    gc().poisonedTurns = 2;
    gc().bleedingTurns = 0;
    gc().witheringTurns = 1;
    enemy().poisoned = true;
    enemy().withering = true;
    // Many seeds, since a single one could hide a stray roll behind a lucky outcome.
    for (int32_t seed = 1; seed <= 30; ++seed) {
        engine().random().InitState(seed);
        warrior().RollWeaponStatus(Weapon(false, false, false));
    }
    // Waits past the 0.75 s after which a successful roll shows its icon, so a late change would
    // be caught too.
    RunSeconds(1.0);
    EXPECT_EQ(gc().poisonedTurns, 2);
    EXPECT_EQ(gc().bleedingTurns, 0);
    EXPECT_EQ(gc().witheringTurns, 1);
    EXPECT_TRUE(enemy().poisoned);
    EXPECT_FALSE(enemy().bleeding);
    EXPECT_TRUE(enemy().withering);
    EXPECT_FALSE(log().Contains("Didnt take effect"));
    EXPECT_FALSE(log().Contains("Status Icons"));
}

// The roll is Int(0, 2) with both ends included: 0 misses, while 1 and 2 take hold and become the
// number of ticks. That is where the two in three comes from.
TEST_F(StatusTest, RollsTakeHoldTwoTimesInThreeForOneOrTwoTicksAndShowTheIconLater) {
    Load(2);
    const struct {
        WeaponData weapon;
        // Pointers to members let one loop body check all three effects: gc().*c.count reads
        // poisonedTurns in the first case and bleedingTurns in the second.
        int GameplayControl::*count;
        bool Character::*flag;
        Ref<GameObject> GameplayControl::*icon;
        Ref<Text> GameplayControl::*text;
        const char* shownLine;
        const char* missLine;
    } cases[] = {
        {Weapon(true, false, false), &GameplayControl::poisonedTurns, &Character::poisoned,
         &GameplayControl::enemyPoisonedIcon, &GameplayControl::enemyPoisonedIconText,
         "Activate Enemy Posion Status Icons", "Poison Didnt take effect!"},
        {Weapon(false, true, false), &GameplayControl::bleedingTurns, &Character::bleeding,
         &GameplayControl::enemyBleedingIcon, &GameplayControl::enemyBleedingIconText,
         "Remove Enemy Bleeding Status Icons", "Bleeding Didnt take effect!"},
        {Weapon(false, false, true), &GameplayControl::witheringTurns, &Character::withering,
         &GameplayControl::enemyWitheringIcon, &GameplayControl::enemyWitheringIconText,
         "Remove Enemy Withering Status Icons", "Withering Didnt take effect!"},
    };
    // The cases share one loaded board. Each has its own count, flag and icon, so the poison count
    // left at 2 does not disturb the bleeding case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missLine);
        // A zero roll on a monster that is not affected leaves everything as it was.
        log().Clear();
        // The predicate draws from the generator just as the code under test will, so seeding with
        // the result fixes the coming roll. A further draw ahead of the roll would shift the
        // sequence and break the match.
        engine().random().InitState(SeedWhere([](Random& r) { return r.Int(0, 2) == 0; }));
        warrior().RollWeaponStatus(c.weapon);
        EXPECT_EQ(log().Count(c.missLine), 1);
        EXPECT_EQ(gc().*c.count, 0);
        EXPECT_FALSE(enemy().*c.flag);
        RunSeconds(1.0);
        EXPECT_FALSE(Shown(gc().*c.icon));

        // A roll of 2: the flag at once, the icon with its count 0.75 s of real time later,
        // also while game time stands still.
        engine().random().InitState(SeedWhere([](Random& r) { return r.Int(0, 2) == 2; }));
        engine().time().timeScale = 0.0f;
        warrior().RollWeaponStatus(c.weapon);
        EXPECT_EQ(gc().*c.count, 2);
        EXPECT_TRUE(enemy().*c.flag);
        // The two waits bracket the 0.75 s mark: still hidden at 0.7 s, shown at 0.8 s.
        RunSeconds(0.7);
        EXPECT_FALSE(Shown(gc().*c.icon));
        RunSeconds(0.1);
        EXPECT_TRUE(Shown(gc().*c.icon));
        EXPECT_EQ(TextOf(gc().*c.text), "2");
        EXPECT_EQ(log().Count(c.shownLine), 1);
        // Game time has to run again for the next case, whose missed roll is checked under normal
        // time.
        engine().time().timeScale = 1.0f;
    }

    // Each flag of a weapon rolls on its own: over many rolls all three outcomes come up.
    std::set<int> seen;
    for (int32_t seed = 1; seed <= 60; ++seed) {
        engine().random().InitState(seed);
        warrior().RollWeaponStatus(Weapon(true, true, true));
        // Packs the three counts into one number, a decimal digit for each: 2 poison, 0 bleeding
        // and 1 withering give 201.
        seen.insert(gc().poisonedTurns * 100 + gc().bleedingTurns * 10 + gc().witheringTurns);
    }
    // If the three flags shared a single roll, the digits would move together and only a few
    // values could come up. More than 10 different ones need separate rolls.
    EXPECT_GT(seen.size(), 10u);
}

TEST_F(StatusTest, ZeroRollAfterASuccessInTheSameAttackEndsTheEffect) {
    Load(2);
    // Warrior's share rolls 2, the axeman's then 0 (an all-heroes attack, both with poison).
    const int32_t seed = SeedWhere([](Random& r) { return r.Int(0, 2) == 2 && r.Int(0, 2) == 0; });
    engine().random().InitState(seed);
    warrior().RollWeaponStatus(Weapon(true, false, false));
    gc().mage->RollWeaponStatus(Weapon(true, false, false));
    EXPECT_EQ(gc().poisonedTurns, 0);
    EXPECT_FALSE(enemy().poisoned);
    // Outlasts the delayed display that the first, successful roll had already started.
    RunSeconds(1.0);
    // The display of the earlier success does not bring the icon back.
    EXPECT_FALSE(Shown(gc().enemyPoisonedIcon));

    // A count left at 0 on an active effect is ended by its next tick, never ticked below 0.
    enemy().poisoned = true;
    // Sets up by hand a state with the flag and icon on but no ticks left, then starts the tick
    // routine directly, without a turn.
    gc().poisonedTurns = 0;
    gc().enemyPoisonedIcon->SetActive(true);
    enemy().StartCoroutine(enemy().MonsterTakePoisonDamageIEnum(1));
    RunSeconds(1.6);
    EXPECT_FALSE(enemy().poisoned);
    EXPECT_FALSE(Shown(gc().enemyPoisonedIcon));
}

TEST_F(StatusTest, HeroAttackWithAStatusWeaponAffectsTheMonsterAndTheNextTurnTicks) {
    const struct {
        const char* name;
        bool WeaponData::*flag;
        bool Character::*affected;
        int GameplayControl::*turns;
        Ref<GameObject> GameplayControl::*icon;
        Ref<Text> GameplayControl::*iconText;
        const char* tickLine;
    } cases[] = {
        {"poison", &WeaponData::posion, &Character::poisoned, &GameplayControl::poisonedTurns,
         &GameplayControl::enemyPoisonedIcon, &GameplayControl::enemyPoisonedIconText, "Do Poison Effect Here!"},
        {"bleeding", &WeaponData::bleed, &Character::bleeding, &GameplayControl::bleedingTurns,
         &GameplayControl::enemyBleedingIcon, &GameplayControl::enemyBleedingIconText, "Do Bleeding Effect Here!"},
        {"withering", &WeaponData::wither, &Character::withering, &GameplayControl::witheringTurns,
         &GameplayControl::enemyWitheringIcon, &GameplayControl::enemyWitheringIconText, "Do Withering Effect Here!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh board for each case, so counts, icons and pending routines of the previous
        // effect cannot leak into this one.
        StartBoard();
        // High enough on both sides that neither the attack nor the turns played here can end the
        // battle.
        gc().SetHp(100000);
        gc().SetMonsterHp(100000);
        // A tick takes 5 to 10 for each full hundred of the starting hit points: 300 gives 3
        // hundreds, so 15 to 30. The 100000 current hit points do not enter into it.
        gc().monster->hp = 300;  // ticks of 15 to 30
        // The warrior's worn weapon, as the catalog holds it, learns this one effect.
        const WeaponData* worn = warrior().wornWeapon();
        ASSERT_NE(worn, nullptr);
        WeaponData* entry = nullptr;
        for (WeaponData* w : CharacterManagerMaster::instance->listAllWeapons)
            if (w == worn) entry = w;
        ASSERT_NE(entry, nullptr);
        // All three flags are cleared first, so that the weapon's own effects add no rolls and
        // exactly one effect is under test.
        entry->posion = entry->bleed = entry->wither = false;
        entry->*c.flag = true;

        // Relies on the status roll being the first draw that Attack makes after the seeding; the
        // 1 becomes a count of one tick.
        engine().random().InitState(SeedWhere([](Random& r) { return r.Int(0, 2) == 1; }));
        warrior().Attack(1, false, true);
        EXPECT_EQ(gc().*c.turns, 1);
        EXPECT_TRUE(enemy().*c.affected);
        RunSeconds(0.8);
        EXPECT_TRUE(Shown(gc().*c.icon));
        EXPECT_EQ(TextOf(gc().*c.iconText), "1");

        // The tick comes from the taps of the next turn.
        const int before = gc().monsterHp();
        log().Clear();
        MismatchTurn();
        // The tick is announced during the taps themselves, before any time has passed; the damage
        // follows within the next 0.8 s.
        EXPECT_EQ(log().Count(c.tickLine), 1);
        RunSeconds(0.8);
        const int loss = before - gc().monsterHp();
        EXPECT_GE(loss, 15);
        EXPECT_LE(loss, 30);
        EXPECT_EQ(gc().*c.turns, 0);
        EXPECT_EQ(TextOf(gc().*c.iconText), "0");
        RunSeconds(0.8);  // the tick's end: its count is spent
        EXPECT_FALSE(enemy().*c.affected);
        EXPECT_FALSE(Shown(gc().*c.icon));
        // The next turn no longer ticks.
        RunSeconds(1.5);
        MismatchTurn();
        // The log was last cleared before the first turn, so a count still at 1 means that the
        // second turn added no tick.
        EXPECT_EQ(log().Count(c.tickLine), 1);
    }
}

TEST_F(StatusTest, MonsterTickAmountsFollowItsStartingHitPointsPerHundred) {
    StartBoard();
    gc().SetHp(100000);
    // 99 holds no full hundred, and the amount is then raised to 1. 200 holds two, so the range is
    // 2 x 5 = 10 to 2 x 10 = 20.
    const struct {
        int startingHp, lo, hi;
    } cases[] = {{99, 1, 1}, {200, 10, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startingHp);
        gc().monster->hp = c.startingHp;
        std::set<int> losses;
        for (int turn = 0; turn < 40; ++turn) {
            // Hit points, flag and count are set again each turn. Every loss is thus measured from
            // 100000, and the count only goes from 2 to 1, so the effect never runs out.
            gc().SetMonsterHp(100000);
            enemy().poisoned = true;
            gc().poisonedTurns = 2;
            MismatchTurn();
            RunSeconds(0.7);
            EXPECT_EQ(gc().monsterHp(), 100000);
            RunSeconds(0.1);  // 0.75 s after the second card
            const int loss = 100000 - gc().monsterHp();
            losses.insert(loss);
            EXPECT_EQ(TextOf(gc().tMonsterHp), std::to_string(gc().monsterHp()));
            EXPECT_EQ(gc().poisonedTurns, 1);
            EXPECT_EQ(TextOf(gc().enemyPoisonedIconText), "1");
            EXPECT_TRUE(log().Contains("Take Damage " + std::to_string(loss)));
            EXPECT_EQ(gc().enemyPoisonLoseEffect->label()->text, fmt::format("-{}", loss));
            RunSeconds(1.0);  // the turn resolves; the tick ends with the count still 1
            EXPECT_TRUE(enemy().poisoned);
            RunSeconds(1.2);  // the monster's turn and its refill, if they came
        }
        // The set is sorted, so its ends are the smallest and largest loss. Equality asks that
        // both limits really come up within the 40 turns, not only that no loss lies outside them.
        EXPECT_EQ(*losses.begin(), c.lo);
        EXPECT_EQ(*losses.rbegin(), c.hi);
    }
}

// A tick has two stages: damage, number and count change first, and about 0.75 s later a spent
// effect loses its flag and icon. Each stage is checked on its own.
TEST_F(StatusTest, MonsterEffectEndsWithTheTickThatSpendsItsCount) {
    Load(2);
    gc().SetMonsterHp(50);
    enemy().bleeding = true;
    gc().bleedingTurns = 1;
    gc().enemyBleedingIcon->SetActive(true);
    // Unlike the IEnum form, this call starts the tick by itself and needs no StartCoroutine.
    enemy().MonsterTakeBleedingDamage(0);  // an amount of 0 deals 1
    RunSeconds(0.8);
    EXPECT_EQ(gc().monsterHp(), 49);
    EXPECT_EQ(gc().bleedingTurns, 0);
    EXPECT_EQ(TextOf(gc().enemyBleedingIconText), "0");
    // The icon stays up with its 0 until the second stage of the tick.
    EXPECT_TRUE(Shown(gc().enemyBleedingIcon));
    EXPECT_EQ(gc().enemyBleedLoseEffect->label()->text, "-1");
    RunSeconds(0.75);
    EXPECT_FALSE(enemy().bleeding);
    EXPECT_FALSE(Shown(gc().enemyBleedingIcon));
}

TEST_F(StatusTest, MonsterKilledByOneTickLosesNothingToTheOtherPendingTick) {
    Load(2);
    gc().SetMonsterHp(3);
    enemy().poisoned = true;
    enemy().withering = true;
    gc().poisonedTurns = 2;
    gc().witheringTurns = 2;
    // Both ticks are pending together. The poison's 5 takes the 3 hit points down to 0, not to -2,
    // and the withering's 4 then finds nothing left to take.
    enemy().MonsterTakePoisonDamage(5);
    enemy().MonsterTakeWitheringDamage(4);
    RunSeconds(0.8);
    EXPECT_EQ(gc().monsterHp(), 0);
    EXPECT_EQ(TextOf(gc().tMonsterHp), "0");
    // Both numbers show and both counts go down; the monster died once.
    EXPECT_EQ(gc().enemyPoisonLoseEffect->label()->text, "-5");
    EXPECT_EQ(gc().enemyWitherLoseEffect->label()->text, "-4");
    EXPECT_EQ(gc().poisonedTurns, 1);
    EXPECT_EQ(gc().witheringTurns, 1);
    EXPECT_TRUE(enemy().deathStarted());
    EXPECT_EQ(gc().round, 1);
}

TEST_F(StatusTest, PartySpecialOfThreeTurnsTicksThreeTimesAndItsIconHidesAfterTheLast) {
    // Each special writes its own icon's count and its own number.
    const struct {
        Specials special;
        // The party's ticks are routines run on a hero, but the loss comes off the shared
        // gc().hp().
        Routine (Character::*tick)(int);
        Ref<GameObject> GameplayControl::*icon;
        Ref<Text> GameplayControl::*iconText;
        // A function rather than a member pointer, because the labels belong to three separate
        // effect classes.
        std::function<std::string(GameplayControl&)> number;
    } cases[] = {
        {Specials::Poison, &Character::TakePoisonDamageIEnum, &GameplayControl::poisonIcon,
         &GameplayControl::poisonIconText, [](GameplayControl& gc) { return gc.poisonLoseEffect->label()->text; }},
        {Specials::Bleeding, &Character::TakeBleedDamageIEnum, &GameplayControl::bleedingIcon,
         &GameplayControl::bleedingIconText, [](GameplayControl& gc) { return gc.bleedLoseEffect->label()->text; }},
        {Specials::Wither, &Character::TakeWitherDamageIEnum, &GameplayControl::witheringIcon,
         &GameplayControl::witheringIconText, [](GameplayControl& gc) { return gc.witherLoseEffect->label()->text; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.special));
        // Reloads for every case, since specialTurns, specialAmount and currentSpecial are shared
        // by all three specials.
        Load(2);
        gc().SetHp(100);
        gc().SetMonsterHp(100);
        gc().specialTurns = 3;
        gc().specialAmount = 4;
        gc().currentSpecial = c.special;
        (gc().*c.icon)->SetActive(true);
        // The other icons' texts, to see that only this one's changes.
        for (const auto& other : cases)
            if (other.iconText != c.iconText) (gc().*other.iconText)->text = "x";
        log().Clear();
        Character& axeman = *gc().mage;
        for (int tick = 1; tick <= 3; ++tick) {
            SCOPED_TRACE(tick);
            axeman.StartCoroutine((axeman.*c.tick)(gc().specialAmount));
            RunSeconds(0.7);
            // At 0.7 s only the earlier ticks have landed. In tick 2 this reads 96, then 92 at 0.8
            // s with one turn left.
            EXPECT_EQ(gc().hp(), 100 - 4 * (tick - 1));
            RunSeconds(0.1);
            EXPECT_EQ(gc().hp(), 100 - 4 * tick);
            EXPECT_EQ(TextOf(gc().tHp), std::to_string(100 - 4 * tick));
            EXPECT_EQ(gc().specialTurns, 3 - tick);
            EXPECT_EQ(TextOf(gc().*c.iconText), std::to_string(3 - tick));
            EXPECT_EQ(c.number(gc()), "-4");
            EXPECT_TRUE(Shown(gc().*c.icon));
            RunSeconds(0.65);
            EXPECT_TRUE(Shown(gc().*c.icon));  // 0.7 s after the damage
            RunSeconds(0.1);
            // Hidden only once the third tick has brought specialTurns to 0; after ticks 1 and 2
            // the icon must stay.
            EXPECT_EQ(Shown(gc().*c.icon), tick < 3);
        }
        for (const auto& other : cases) {
            if (other.iconText != c.iconText) {
                EXPECT_EQ(TextOf(gc().*other.iconText), "x");
            }
        }
        // All three specials log this same line, once per tick, so 3 is right for each case.
        EXPECT_EQ(log().Count("Take Posion Damage 4"), 3);
    }
}

TEST_F(StatusTest, PartyTicksComeFromTheSecondCardOfEachTurnAndWaitWithGameTime) {
    StartBoard();
    gc().SetHp(1000);
    // The special's amount follows this saved value, 300 giving 15 to 30, and not the 1000 current
    // hit points set above.
    GameManager::gameSaveData.playerHP = 300;
    gc().SkillWitherAttack();
    // Replaces the number of turns that the skill chose, so that the count of 1 after one tick is
    // certain.
    gc().specialTurns = 2;
    const int amount = gc().specialAmount;
    ASSERT_GE(amount, 15);
    ASSERT_LE(amount, 30);
    MismatchTurn();
    // Game time stands still: so does the tick.
    engine().time().timeScale = 0.0f;
    // The damage waits on game time, in contrast to the icon of a weapon's effect, which appears
    // on real time even while the game stands still.
    RunSeconds(2.0);
    EXPECT_EQ(gc().hp(), 1000);
    engine().time().timeScale = 1.0f;
    RunSeconds(0.8);
    EXPECT_EQ(gc().witherLoseEffect->label()->text, "-" + std::to_string(amount));
    EXPECT_EQ(TextOf(gc().witheringIconText), "1");
    EXPECT_EQ(gc().specialTurns, 1);
}

}  // namespace
}  // namespace lumora::test
