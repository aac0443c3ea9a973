// The monster's turn and its special skills, in the real play scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>
#include <functional>
#include <set>

#include "combat/Character.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "battle/PlayReadyFixture.h"

namespace lumora::test {
namespace {

// Plays the monster's turn and the special skills in a loaded play scene and checks what they
// leave in the card lists, the party's hit points, the log and the icons. The outcomes hang on
// random draws, so the tests seed the engine's generator just before a call whose draws matter,
// and replay or predict the same draws with a Random of their own. A special passes through two
// stages: the monster's turn draws 0 to 2 and takes the special on a 1, then the skill runs a
// quarter second later with draws of its own. Tests of a skill's picks skip the first stage and
// call the skill directly.
int32_t SpecialDrawSeed(int32_t from = 1) {
    return SeedWhere([](Random& r) { return r.Int(0, 2) == 1; }, from);
}

class SpecialsTest : public PlayReadyFixture {
protected:
    // A one-monster record with that special in place of the loaded one, created as the
    // current monster (tier two, so it has an attack on every level above 1).
    void UseMonster(Specials special) {
        LevelData data;
        data.level = GameManager::currentLevel;
        data.enemies.push_back({ObjectTemplate{"Goblin"}, special, EnemieTiers::two});
        gc().levelData = data;
        // The record holds a single monster, so the round goes back to zero before CreateEnemy
        // builds from it. A test can therefore call this helper again to bring in the next
        // monster.
        gc().round = 0;
        gc().CreateEnemy();
        ASSERT_TRUE(gc().monster);
        ASSERT_TRUE(gc().monster->characterControl);
    }

    // Compares addresses, not kinds, so the two cards of a pair stay distinct. The result is -1
    // for a card that is out of play, which the mud test uses as its proof of removal.
    int IndexOf(const Card* card) const {
        const auto& list = GameplayControl::instance->listCardActive;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].get() == card) return static_cast<int>(i);
        return -1;
    }

    // Puts `card` at `index` of the playable list (the skills pick cards by index).
    void PlaceAt(Card* card, int index) {
        // The card must be in play, since a -1 from IndexOf would turn into a huge index in the
        // cast. Swapping two entries, rather than moving one, leaves the index of every other card
        // as it was.
        auto& list = gc().listCardActive;
        std::swap(list[static_cast<size_t>(IndexOf(card))], list[static_cast<size_t>(index)]);
    }

    // Puts `first` and `second` where a swap drawn from `seed` picks its two cards; seed the
    // engine's generator with it right before the swap.
    void PlaceForSwap(Card* first, Card* second, int32_t seed) {
        Random predict(seed);
        const int a = predict.Int(0, 23);
        int b = predict.Int(0, 23);
        while (b == a) b = predict.Int(0, 23);
        PlaceAt(first, a);
        PlaceAt(second, b);
    }

    // Any playable card other than those given, of a kind other than theirs.
    Card* OtherKind(std::initializer_list<CardType> not_) {
        for (const auto& ref : gc().listCardActive)
            if (std::find(not_.begin(), not_.end(), ref->type()) == not_.end()) return ref.get();
        return nullptr;
    }
};

TEST_F(SpecialsTest, MonsterWithoutASpecialAttacksAndNeverUsesASkill) {
    Load(2);
    UseMonster(Specials::None);
    // With no shield, whatever damage the attack does shows up in the hit points.
    gc().SetPlayerShieldLevel(0);
    int specialDraws = 0;
    for (int32_t seed = 1; seed <= 60; ++seed) {
        gc().SetHp(1000);
        engine().random().InitState(seed);
        // A fresh Random with the same seed gives the turn's first draw without using up one of
        // the engine's.
        if (Random(seed).Int(0, 2) == 1) ++specialDraws;
        gc().MonsterTurn();
        RunSeconds(0.5);
        EXPECT_LT(gc().hp(), 1000) << "seed " << seed;  // the attack landed
    }
    ASSERT_GT(specialDraws, 5);  // the one-in-three draw came up, with nothing to use
    EXPECT_FALSE(log().Contains("Enemy has"));
    // The line marks the turns whose draw did not ask for a special, not a monster that lacks one.
    // With 20 draws of 1 among the 60 seeds it would be logged 40 times.
    EXPECT_EQ(log().Count("No Special Attack"), 60 - specialDraws);
    EXPECT_EQ(gc().specialTurns, 0);
}

TEST_F(SpecialsTest, EachSpecialLogsItsLineAndRunsItsSkillAQuarterSecondLater) {
    StartBoard();
    // Enough hit points to outlast the six monsters that follow, as the party is not healed
    // between the cases.
    gc().SetHp(100000);
    // What the board and the party show once the skill has run, against how they stood before.
    struct Before {
        size_t active;
        std::vector<CardType> kinds;
    };
    auto kindsNow = [this] {
        std::vector<CardType> kinds;
        for (const auto& c : gc().listCardActive) kinds.push_back(c->type());
        return kinds;
    };
    // Counts the places whose kind differs, over the shorter of the two lists. HP, MAGE3, SHIELD
    // against SHIELD, MAGE3, HP gives 2, as the middle card kept its kind.
    auto changedPlaces = [](const std::vector<CardType>& a, const std::vector<CardType>& b) {
        int n = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
        return n;
    };
    // Each row pairs a special with its log line, the name its skill is scheduled under, and a
    // check that also rules out the effects of other skills, such as ice left by a swap.
    const struct {
        Specials special;
        const char* line;
        const char* skill;
        // Only this skill's effect: ice on one or two cards, two kinds traded, a pair buried, or
        // the party's special set.
        std::function<void(GameplayControl&, const Before&, const std::vector<CardType>&)> ran;
    } cases[] = {
        {Specials::Ice, "Enemy has Ice Special", "SkillIce",
         [&](GameplayControl& gc, const Before& b, const std::vector<CardType>& now) {
             EXPECT_GE(gc.listIceCard.size(), 1u);
             EXPECT_EQ(gc.listCardActive.size(), b.active);
             EXPECT_EQ(now, b.kinds) << "ice changes no kind";
             EXPECT_EQ(gc.specialTurns, 0);
         }},
        {Specials::Mud, "Enemy has Mud special", "SkillRemoveCard",
         [&](GameplayControl& gc, const Before& b, const std::vector<CardType>&) {
             EXPECT_EQ(gc.listCardActive.size(), b.active - 2) << "a pair is buried";
             EXPECT_TRUE(gc.listIceCard.empty());
             EXPECT_EQ(gc.specialTurns, 0);
         }},
        {Specials::Swap, "Enemy has Swap special", "SkillChangePos",
         [&](GameplayControl& gc, const Before& b, const std::vector<CardType>& now) {
             EXPECT_EQ(gc.listCardActive.size(), b.active);
             EXPECT_TRUE(gc.listIceCard.empty());
             EXPECT_EQ(changedPlaces(b.kinds, now), 2) << "two cards traded kinds";
             // Equal sorted copies mean the board holds the same kinds in the same numbers.
             // Together with the two changed places this shows a trade, not two cards given new
             // kinds.
             std::vector<CardType> x = b.kinds, y = now;
             std::sort(x.begin(), x.end());
             std::sort(y.begin(), y.end());
             EXPECT_EQ(x, y);
             EXPECT_EQ(gc.specialTurns, 0);
         }},
        {Specials::Poison, "Enemy has Poison special", "SkillPosionAttack",
         [&](GameplayControl& gc, const Before& b, const std::vector<CardType>& now) {
             EXPECT_EQ(gc.currentSpecial, Specials::Poison);
             EXPECT_GE(gc.specialTurns, 1);
             EXPECT_EQ(now, b.kinds);
         }},
        {Specials::Bleeding, "Enemy has Bleeding special", "SkillBleedAttack",
         [&](GameplayControl& gc, const Before& b, const std::vector<CardType>& now) {
             EXPECT_EQ(gc.currentSpecial, Specials::Bleeding);
             EXPECT_GE(gc.specialTurns, 1);
             EXPECT_EQ(now, b.kinds);
         }},
        {Specials::Wither, "Enemy has Wither special", "SkillWitherAttack",
         [&](GameplayControl& gc, const Before& b, const std::vector<CardType>& now) {
             EXPECT_EQ(gc.currentSpecial, Specials::Wither);
             EXPECT_GE(gc.specialTurns, 1);
             EXPECT_EQ(now, b.kinds);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        UseMonster(c.special);
        // A party special still running from the case before would block the next one, so it is
        // ended here. Ice is kept both in the list and as a level on the card, and both have to be
        // cleared.
        gc().specialTurns = 0;
        gc().currentSpecial = Specials::None;
        gc().listIceCard.clear();
        for (const auto& card : gc().listCardActive) card->SetIceCardLevel(0);
        log().Clear();
        const Before before{gc().listCardActive.size(), kindsNow()};
        // This seed only serves the turn's choice of the special. The skill's picks get their own
        // seed below, after the delay has been checked.
        engine().random().InitState(SpecialDrawSeed());
        gc().MonsterTurn();
        EXPECT_EQ(log().Count(c.line), 1);
        EXPECT_TRUE(gc().IsInvoking(c.skill));
        // The two runs stand on either side of the quarter second: at 0.2 the skill is still
        // pending, and the further 0.1 makes 0.3, by which time it has run.
        RunSeconds(0.2);
        EXPECT_TRUE(gc().IsInvoking(c.skill));
        EXPECT_EQ(kindsNow(), before.kinds) << "nothing has run yet";
        // The skill's picks: for the swap two cards of different kinds, so the trade shows.
        const int n = static_cast<int>(before.active);
        // Repeats the picks the swap will make. With 25 cards both indices lie in 0 to 23, and the
        // second is drawn again until it differs. A seed that picked two cards of one kind would
        // trade them with no visible change, so such seeds are passed over.
        engine().random().InitState(SeedWhere([&](Random& r) {
            const int x = r.Int(0, n - 2);
            int y = r.Int(0, n - 2);
            while (y == x) y = r.Int(0, n - 2);
            return before.kinds[static_cast<size_t>(x)] != before.kinds[static_cast<size_t>(y)];
        }));
        RunSeconds(0.1);
        EXPECT_FALSE(gc().IsInvoking(c.skill));
        c.ran(gc(), before, kindsNow());
        RunSeconds(1.0);  // the refill
    }
}

// The special already on the party differs from the monster's in each row, so an overwrite would
// show in currentSpecial. The draw is seeded to ask for the special, otherwise the block would not
// be reached.
TEST_F(SpecialsTest, ActivePartySpecialBlocksASecondOneButTheMonsterStillAttacks) {
    Load(2);
    const struct {
        Specials monsterSpecial, active;
        const char* line;
        const char* skill;
    } cases[] = {
        {Specials::Poison, Specials::Bleeding, "Enemy has Poison special", "SkillPosionAttack"},
        {Specials::Bleeding, Specials::Wither, "Enemy has Bleeding special", "SkillBleedAttack"},
        {Specials::Wither, Specials::Poison, "Enemy has Wither special", "SkillWitherAttack"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skill);
        UseMonster(c.monsterSpecial);
        gc().SetPlayerShieldLevel(0);
        gc().SetHp(1000);
        gc().specialTurns = 2;
        gc().currentSpecial = c.active;
        log().Clear();
        engine().random().InitState(SpecialDrawSeed());
        gc().MonsterTurn();
        EXPECT_EQ(log().Count("Specail Is Currently Activated"), 1);
        EXPECT_FALSE(log().Contains(c.line));
        EXPECT_FALSE(gc().IsInvoking(c.skill));
        RunSeconds(0.5);
        // The refused special neither restarts nor shortens the running one, while the ordinary
        // attack still costs hit points.
        EXPECT_EQ(gc().specialTurns, 2);
        EXPECT_EQ(gc().currentSpecial, c.active);
        EXPECT_LT(gc().hp(), 1000);
        RunSeconds(1.0);  // the refill
    }
}

TEST_F(SpecialsTest, PartySpecialAmountFollowsFullHitPointsPerHundred) {
    Load(2);
    // The expected range is 5 to 10 for each full hundred: 150 has one, giving 5 to 10, and 250
    // has two, giving 10 to 20. 80 has none, and the amount is then 1 instead of 0.
    const struct {
        int playerHP, lo, hi;
    } cases[] = {{150, 5, 10}, {80, 1, 1}, {250, 10, 20}};
    // Member pointers let one loop drive the three skills, each with its own icon and counter
    // text.
    const struct {
        void (GameplayControl::*skill)();
        Specials special;
        Ref<GameObject> GameplayControl::*icon;
        Ref<Text> GameplayControl::*text;
    } skills[] = {
        {&GameplayControl::SkillPosionAttack, Specials::Poison, &GameplayControl::poisonIcon, &GameplayControl::poisonIconText},
        {&GameplayControl::SkillBleedAttack, Specials::Bleeding, &GameplayControl::bleedingIcon, &GameplayControl::bleedingIconText},
        {&GameplayControl::SkillWitherAttack, Specials::Wither, &GameplayControl::witheringIcon, &GameplayControl::witheringIconText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.playerHP);
        // The amount follows the saved playerHP, so that is what is set here, not the hit points
        // of the running battle.
        GameManager::gameSaveData.playerHP = c.playerHP;
        // Results are pooled over three skills and 100 seeds, 300 runs in all, so that both ends
        // of the range turn up.
        std::set<int> amounts, turns;
        for (const auto& s : skills) {
            for (int32_t seed = 1; seed <= 100; ++seed) {
                // Hides the icons of the run before, so an icon that shows was turned on by this
                // skill.
                gc().TurnOffIcons();
                engine().random().InitState(seed);
                (gc().*s.skill)();
                amounts.insert(gc().specialAmount);
                turns.insert(gc().specialTurns);
                EXPECT_EQ(gc().currentSpecial, s.special);
                EXPECT_TRUE(Shown(gc().*s.icon));
                EXPECT_EQ(TextOf(gc().*s.text), std::to_string(gc().specialTurns));
            }
        }
        // A std::set is ordered, so its first element is the smallest amount seen and its last the
        // largest.
        EXPECT_EQ(*amounts.begin(), c.lo);
        EXPECT_EQ(*amounts.rbegin(), c.hi);
        EXPECT_EQ(turns, (std::set<int>{1, 2, 3}));
    }
}

TEST_F(SpecialsTest, IceNeverPicksTheLastCardFirstAndFreezesOneOrTwoCardsForFourTurns) {
    StartBoard();
    const int n = static_cast<int>(gc().listCardActive.size());
    const Card* last = gc().listCardActive.back().get();
    std::set<int> firstPicks, sizes;
    for (int32_t seed = 1; seed <= 300; ++seed) {
        // Thawed by hand before each seed; otherwise cards frozen under earlier seeds would stay
        // in the list and spoil the comparison with the replay.
        for (const auto& c : gc().listCardActive) c->SetIceCardLevel(0);
        gc().listIceCard.clear();
        engine().random().InitState(seed);
        gc().SkillIce();
        // The draws in their order: the first pick, the second, then one card or two.
        Random replay(seed);
        const int a = replay.Int(0, n - 2);
        int b = replay.Int(0, n - 2);
        while (b == a) b = replay.Int(0, n - 2);
        // The second index is drawn even when one card is frozen. Draws of 7, 7, 3 and then 1 make
        // a 7 and b 3, and only the card at 7 freezes. Changing the order of the draws in the
        // skill would break this replay.
        std::vector<int> expected{a};
        if (replay.Int(1, 2) == 2) expected.push_back(b);
        std::vector<int> frozenAt;
        for (const auto& c : gc().listIceCard) frozenAt.push_back(IndexOf(c.get()));
        EXPECT_EQ(frozenAt, expected) << "seed " << seed;
        ASSERT_GE(gc().listIceCard.size(), 1u);
        ASSERT_LE(gc().listIceCard.size(), 2u);
        sizes.insert(static_cast<int>(gc().listIceCard.size()));
        EXPECT_NE(gc().listIceCard[0].get(), last);
        firstPicks.insert(IndexOf(gc().listIceCard[0].get()));
        if (gc().listIceCard.size() == 2) {
            EXPECT_NE(gc().listIceCard[0], gc().listIceCard[1]);
        }
        for (const auto& c : gc().listIceCard) {
            EXPECT_EQ(c->iceCardLevel(), 4);
            EXPECT_TRUE(c->icedCard->activeSelf());
            EXPECT_FALSE(c->notActiveCard->activeSelf());
        }
    }
    EXPECT_EQ(sizes, (std::set<int>{1, 2}));
    // With 25 cards this expects 24 different first picks, so it proves both that no other index
    // is left out and that 300 seeds are enough to reach them.
    EXPECT_EQ(static_cast<int>(firstPicks.size()), n - 1);  // every index but the last

    // Thaw: four counted turns; until then a tap on it does nothing.
    Ref<Card> frozen = gc().listIceCard[0];
    for (int turn = 1; turn <= 4; ++turn) {
        frozen->CardSelected();
        EXPECT_FALSE(gc().choosingCard) << "turn " << turn;
        // Setting the count is what takes one level of ice off: four calls bring the card from 4
        // to 0, even though the count set is the same each time.
        gc().SetTurnCount(5);
        EXPECT_EQ(frozen->iceCardLevel(), 4 - turn);
    }
    EXPECT_TRUE(gc().listIceCard.empty());
    EXPECT_FALSE(frozen->icedCard->activeSelf());
    frozen->CardSelected();
    EXPECT_EQ(gc().choosingCard, frozen);
}

TEST_F(SpecialsTest, SwapTradesKindAndValueOfTwoCardsInTheirPlaces) {
    StartBoard();
    Card* potion = FindCard(CardType::HP);
    Card* archer = FindCard(CardType::ARCHER3);
    ASSERT_TRUE(potion && archer);
    const int potionValue = potion->cardValue;
    const int archerValue = archer->cardValue;
    ASSERT_EQ(potionValue, GameManager::cardAtkData.HP.attack);
    ASSERT_EQ(archerValue, GameManager::cardAtkData.ARCHER3.attack);
    ASSERT_NE(potionValue, archerValue);

    // Put the two cards where this seed's picks fall.
    const int32_t seed = 77;
    PlaceForSwap(potion, archer, seed);
    const Vec3 potionPlace = potion->gameObject()->transform.localPosition;
    engine().random().InitState(seed);
    gc().SkillChangePos();

    EXPECT_EQ(potion->type(), CardType::ARCHER3);
    EXPECT_EQ(potion->cardModule()->type, CardType::ARCHER3);
    EXPECT_EQ(potion->cardValue, archerValue);
    EXPECT_EQ(archer->type(), CardType::HP);
    EXPECT_EQ(archer->cardValue, potionValue);
    // Places and faces stay; the swap animation plays on both.
    EXPECT_EQ(potion->gameObject()->transform.localPosition.x, potionPlace.x);
    EXPECT_EQ(potion->faceType(), CardFaceType::FACE_DOWN);
    EXPECT_TRUE(potion->IsAnimating());
    EXPECT_TRUE(archer->IsAnimating());
    RunSeconds(1.2);
    EXPECT_FALSE(potion->IsAnimating());

    // Its picture is the archer's the next time it turns up.
    potion->SetFaceType(CardFaceType::FACE_UP);
    RunSeconds(0.3);
    EXPECT_EQ(potion->currentIcon->sprite, GameDefine::instance->GetCardModuleByType(CardType::ARCHER3)->sprite);
    EXPECT_EQ(archer->currentIcon->sprite, GameDefine::instance->GetCardModuleByType(CardType::ARCHER3)->sprite);

    // Matched, the former potion card fires the archer with the archer card's value.
    gc().SetMonsterHp(1000);
    const int hpBefore = gc().hp();
    potion->Attack(potion, false);
    RunSeconds(0.6);
    const int dealt = archerValue + gc().archer->ArcherBonusAttack();
    const int loss = 1000 - gc().monsterHp();
    EXPECT_TRUE(loss == dealt || loss == Character::CriticalDamage(dealt, true)) << loss;
    EXPECT_EQ(gc().hp(), hpBefore);  // no healing
}

// A swap stops the flip of a card it picks. Caught before the flip pictured its side, the card
// once kept the old side: turned up to leave play with a match, it showed its back, looked like a
// card to tap and took no tap, and the battle ran to its time cap.
TEST_F(SpecialsTest, ASwapThatCatchesAFlipMidwayLeavesTheSideTheFlipTurnedTo) {
    struct Case {
        const char* name;
        CardFaceType to;
    };
    for (const Case& c : {Case{"turning up", CardFaceType::FACE_UP}, Case{"turning down", CardFaceType::FACE_DOWN}}) {
        SCOPED_TRACE(c.name);
        StartBoard();
        Card* card = gc().listCardActive.front().get();
        Card* other = gc().listCardActive.back().get();
        ASSERT_TRUE(card && other && card != other);
        if (c.to == CardFaceType::FACE_DOWN) {
            card->SetFaceType(CardFaceType::FACE_UP);
            RunSeconds(0.3);
            ASSERT_TRUE(Shown(card->activeCard));
        }
        const int32_t seed = 77;
        PlaceForSwap(card, other, seed);

        card->SetFaceType(c.to);
        RunFrames(2);  // on its way to the edge: the side it turns to is not pictured yet
        ASSERT_TRUE(card->IsAnimating());
        engine().random().InitState(seed);
        gc().SkillChangePos();
        RunSeconds(1.2);

        ASSERT_FALSE(card->IsAnimating());
        EXPECT_EQ(card->faceType(), c.to);
        EXPECT_EQ(Shown(card->activeCard), c.to == CardFaceType::FACE_UP);
        EXPECT_EQ(Shown(card->notActiveCard), c.to == CardFaceType::FACE_DOWN);
    }
}

TEST_F(SpecialsTest, MudBuriesTheFirstPicksPairButNothingForTheWildCard) {
    StartBoard();
    const int32_t seed = 5;
    // The skill's first draw decides which card is buried. Both halves of the test use this seed,
    // so the card placed at this index is the one picked each time.
    const int a = Random(seed).Int(0, 23);

    // The wild card: nothing removed.
    PlaceAt(FindCard(CardType::X2), a);
    engine().random().InitState(seed);
    gc().SkillRemoveCard();
    EXPECT_EQ(gc().listCardActive.size(), 25u);
    EXPECT_TRUE(gc().listCardInactive.empty());
    // The line is logged even though the wild card has no partner and stays in play, so it does
    // not show that a card was removed.
    EXPECT_EQ(log().Count("Remove Card from active"), 1);
    EXPECT_FALSE(log().Contains("No Cards Left - Reset Board"));

    // A warrior card: it and its partner leave play, locked, in that order.
    Card* picked = nullptr;
    Card* partner = nullptr;
    // The first warrior found fills picked and the next one partner. The two need telling apart
    // because the inactive list must hold the picked card first.
    for (const auto& c : gc().listCardActive)
        if (c->type() == CardType::WARRIOR2) (picked ? partner : picked) = c.get();
    ASSERT_TRUE(picked && partner);
    PlaceAt(picked, a);
    engine().random().InitState(seed);
    gc().SkillRemoveCard();
    EXPECT_EQ(gc().listCardActive.size(), 23u);
    ASSERT_EQ(gc().listCardInactive.size(), 2u);
    EXPECT_EQ(gc().listCardInactive[0].get(), picked);
    EXPECT_EQ(gc().listCardInactive[1].get(), partner);
    for (Card* c : {picked, partner}) {
        EXPECT_EQ(IndexOf(c), -1);
        EXPECT_TRUE(c->lockedCard->activeSelf());
        // A buried card is closed to play twice over: its collider is off, and selecting it
        // directly, as done next, chooses nothing either.
        EXPECT_FALSE(c->col2D->enabled);
        c->CardSelected();
        EXPECT_FALSE(gc().choosingCard);
    }
}

TEST_F(SpecialsTest, IceAndSwapOnTwoPlayableCardsTakeNoSecondCard) {
    StartBoard();
    // Only two cards left in play (say, the monster's turn came as the board emptied): no second
    // index differs from the first, so there is no second card rather than an endless draw.
    auto& active = gc().listCardActive;
    Card* a = FindCard(CardType::WARRIOR1);
    Card* b = FindCard(CardType::MAGE3);
    // With two cards the index range shrinks to 0 to 0, so the first pick is bound to be card a
    // and a second, different index does not exist.
    active.assign({Ref<Card>(a), Ref<Card>(b)});
    for (int32_t seed = 1; seed <= 20; ++seed) {
        engine().random().InitState(seed);
        gc().SkillIce();
        ASSERT_FALSE(gc().listIceCard.empty());
        // The ice list is not cleared between seeds, so the newest pick is read from its end.
        EXPECT_EQ(gc().listIceCard.back().get(), a);  // index 0, never the last
        EXPECT_EQ(b->iceCardLevel(), 0);
        engine().random().InitState(seed);
        gc().SkillChangePos();
        EXPECT_EQ(a->type(), CardType::WARRIOR1);
        EXPECT_EQ(b->type(), CardType::MAGE3);
    }
}

TEST_F(SpecialsTest, CounterShowsZeroForASecondAfterTheMonstersTurnThenItsTurns) {
    StartBoard();
    gc().SetHp(1000);
    const int turns = gc().monster->turn;
    // A monster with zero turns would make the counter read the same before and after the second
    // has passed.
    ASSERT_GE(turns, 1);
    gc().SetTurnCount(0);
    EXPECT_EQ(gc().turnCount(), 0);
    EXPECT_EQ(TextOf(gc().tMonsterTurnCount), "0");
    // Checks just before and just after the full second: 0.95, then 1.05.
    RunSeconds(0.95);
    EXPECT_EQ(TextOf(gc().tMonsterTurnCount), "0");
    RunSeconds(0.1);
    EXPECT_EQ(gc().turnCount(), turns);
    EXPECT_EQ(TextOf(gc().tMonsterTurnCount), std::to_string(turns));
}

TEST_F(SpecialsTest, MismatchAtOneBringsTheMonstersTurnThroughTheTaps) {
    StartBoard();
    gc().SetHp(1000);
    gc().SetPlayerShieldLevel(0);
    // One turn is left, so a single mismatch is enough to bring the counter to zero.
    gc().SetTurnCount(1);
    Card* first = FindCard(CardType::WARRIOR1);
    Card* second = FindCard(CardType::SHIELD);
    ASSERT_TRUE(first && second);
    first->CardSelected();
    second->CardSelected();
    RunSeconds(1.05);  // NotMatch: the counter reaches 0 and the monster acts
    EXPECT_EQ(TextOf(gc().tMonsterTurnCount), "0");
    // The draw is not seeded here, so either outcome counts as the monster having acted. The first
    // text also matches inside "No Special Attack".
    EXPECT_TRUE(log().Contains("Special Attack") || log().Contains("Enemy has"));
    RunSeconds(0.5);
    EXPECT_LT(gc().hp(), 1000);
    // This makes 2.15 seconds since the second tap, past the extra second for which the counter
    // shows zero.
    RunSeconds(0.6);
    EXPECT_EQ(gc().turnCount(), gc().monster->turn);
}

TEST_F(SpecialsTest, SpecialIconsHideWhenTheNextMonsterComes) {
    Load(2);
    UseMonster(Specials::Bleeding);
    EXPECT_TRUE(Shown(gc().enemyBleedIcon));
    gc().RemoveEnemyIcon();
    for (const auto& icon : {gc().enemySwapIcon, gc().enemyIceIcon, gc().enemyRemoveIcon, gc().enemyPoisonIcon,
                             gc().enemyBleedIcon, gc().enemyWitherIcon})
        EXPECT_FALSE(Shown(icon));
    // The icons were hidden before this call, so the one showing now belongs to the new monster.
    UseMonster(Specials::Mud);
    EXPECT_TRUE(Shown(gc().enemyRemoveIcon));
    EXPECT_FALSE(Shown(gc().enemyBleedIcon));
}

}  // namespace
}  // namespace lumora::test
