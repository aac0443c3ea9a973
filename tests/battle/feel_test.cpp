// The battle's effects in the real play scene on a manual clock: each hero's attack and the
// hit's spark, the arrow's flight held by a pause, the miss shake, the "not now" mark on a tap
// during a resolving turn, and the specials' effects.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "battle/BattleFeel.h"
#include "battle/CardFeel.h"
#include "battle/FxSprite.h"
#include "combat/Character.h"
#include "combat/CritHpLoseEffect.h"
#include "PlayReadyFixture.h"
#include "data/GameSaveData.h"

namespace lumora::test {
namespace {

class FeelTest : public PlayReadyFixture {
protected:
    BattleFeel& Feel() {
        GameObject* o = engine().Find("BattleFeel");
        EXPECT_NE(o, nullptr);
        return *o->GetComponent<BattleFeel>();
    }
    CardFeel& FeelOf(Card* c) { return *c->gameObject()->GetComponent<CardFeel>(); }
    // Both cards of a kind, turned by taps.
    void TapPair(CardType kind) {
        Card* a = FindCard(kind);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(Tap(a->gameObject()));
        RunFrames(1);
        Card* b = nullptr;
        for (const auto& r : gc().listCardActive)
            if (r.get() != a && r->type() == kind) b = r.get();
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(Tap(b->gameObject()));
    }
    // A miss turned by taps, and both its cards seen shaking once their faces are up.
    void MissAndSeeItShake(Card** first, Card** second) {
        ASSERT_NO_FATAL_FAILURE(TapMiss(first, second));
        RunFrames(1);
        EXPECT_EQ(FeelOf(*first).shakes(), 1);
        EXPECT_EQ(FeelOf(*second).shakes(), 1);
        RunSeconds(CardFeel::kShakeDelay + 0.1);
        EXPECT_NE((*second)->activeCard->transform.localPosition.x, 0.0f);
    }
    // The flying pictures of one sheet now on the effects' layer.
    int Flying(const std::string& sheet) {
        int n = 0;
        for (const auto& c : BattleFeel::layer->children())
            if (const Image* img = c->GetComponent<Image>(); img && img->sprite.sheet == sheet && !c->destroyPending()) ++n;
        return n;
    }
};

struct AttackCase {
    const char* name;
    CardType kind;
    std::array<int, 3> attacks;  // warrior, archer, axeman
    const char* picture;         // drawn while the attack is under way
};
void PrintTo(const AttackCase& c, std::ostream* os) { *os << c.name; }

class HeroAttacks : public FeelTest, public ::testing::WithParamInterface<AttackCase> {};

TEST_P(HeroAttacks, EachHeroAttackShowsItsEffectAndTheHitSparks) {
    const AttackCase c = GetParam();
    StartBoard(2);
    const int sparksBefore = Feel().sparks;
    TapPair(c.kind);
    // The match fires a second after the second card; the effect is drawn while the hit is
    // on its way, and the spark comes when the monster's hit points drop.
    ASSERT_TRUE(app().RunUntil([&] { return Feel().attacks == c.attacks; }, 2.0));
    RunFrames(6);
    EXPECT_GT(Flying(c.picture), 0) << c.picture;
    EXPECT_EQ(Feel().sparks, sparksBefore);
    ASSERT_TRUE(app().RunUntil([&] { return Feel().sparks > sparksBefore; }, 1.0));
    // Every effect picture goes once played.
    RunSeconds(1.5);
    EXPECT_EQ(Flying(c.picture), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, HeroAttacks,
    ::testing::Values(AttackCase{"Warrior", CardType::WARRIOR1, {1, 0, 0}, "Fx/Slash"},
                      AttackCase{"Archer", CardType::ARCHER2, {0, 1, 0}, "Fx/Arrow"},
                      AttackCase{"Axeman", CardType::MAGE3, {0, 0, 1}, "Fx/Chop"},
                      AttackCase{"AllHeroes", CardType::ALLATTACK, {1, 1, 1}, "Fx/Arrow"}),
    [](const auto& info) { return std::string(info.param.name); });

// A hit on its way lands through a pause (its sequence waits real time), and so the arrow
// that decorates it flies on and reaches the monster with it, not after the pause.
TEST_F(FeelTest, ThePauseNeitherHoldsTheArrowNorItsHit) {
    StartBoard(2);
    TapPair(CardType::ARCHER1);
    ASSERT_TRUE(app().RunUntil([&] { return Feel().attacks[1] == 1; }, 2.0));
    RunFrames(2);
    FxSprite* arrow = nullptr;
    for (const auto& o : BattleFeel::layer->children())
        if (o->GetComponent<Image>()->sprite.sheet == "Fx/Arrow") arrow = o->GetComponent<FxSprite>();
    ASSERT_NE(arrow, nullptr);
    const int hp = gc().monsterHp();
    gc().Pause(true);
    const float before = arrow->elapsed();
    RunFrames(6);
    EXPECT_GT(arrow->elapsed(), before);
    // Both end together: the hit lands while the arrow is in its last frames or just done.
    ASSERT_TRUE(app().RunUntil([&] { return gc().monsterHp() < hp; }, 1.0));
    RunFrames(1);
    EXPECT_EQ(Feel().sparks, 1);
    EXPECT_LE(Flying("Fx/Arrow"), 1);
    RunFrames(6);
    EXPECT_EQ(Flying("Fx/Arrow"), 0);
    gc().Pause(false);
}

// A miss shakes both cards once they are up, inside the cards; a tap on a third card while the
// miss resolves is not taken and says so; the shake ends with the pictures back in place.
TEST_F(FeelTest, MissShakesBothCardsAndATapWhileItResolvesSaysNotNow) {
    StartBoard(2);
    Card* a = nullptr;
    Card* b = nullptr;
    ASSERT_NO_FATAL_FAILURE(MissAndSeeItShake(&a, &b));

    Card* third = nullptr;
    for (const auto& r : gc().listCardActive)
        if (!third && r.get() != a && r.get() != b && r->faceType() == CardFaceType::FACE_DOWN) third = r.get();
    ASSERT_NE(third, nullptr);
    ASSERT_TRUE(Tap(third->gameObject()));
    RunFrames(1);
    EXPECT_EQ(third->faceType(), CardFaceType::FACE_DOWN);
    EXPECT_EQ(FeelOf(third).notNows(), 1);
    EXPECT_GT(Flying("Fx/NotNow"), 0);

    RunSeconds(1.5);
    for (Card* c : {a, b, third}) {
        EXPECT_FALSE(FeelOf(c).shaking());
        EXPECT_EQ(c->activeCard->transform.localPosition.x, 0.0f);
        EXPECT_EQ(c->notActiveCard->transform.localPosition.x, 0.0f);
    }
    // A tap the game takes says nothing.
    Card* taken = nullptr;
    for (const auto& r : gc().listCardActive)
        if (r->faceType() == CardFaceType::FACE_DOWN && r->iceCardLevel() == 0) taken = r.get();
    ASSERT_NE(taken, nullptr);
    ASSERT_TRUE(Tap(taken->gameObject()));
    RunFrames(1);
    EXPECT_EQ(taken->faceType(), CardFaceType::FACE_UP);
    EXPECT_EQ(FeelOf(taken).notNows(), 0);
}

// Every card's feel asks whether it is one of a missed pair; the answer follows each change of
// the cards in play at once, before any frame runs: another card turned, muddied, taken out of
// play, or a third card turned up.
TEST_F(FeelTest, TheMissedPairFollowsEveryChangeOfTheCardsInPlayAtOnce) {
    struct Case {
        const char* name;
        void (*change)(GameplayControl& gc, Card& partner, Card& third);
    };
    for (const Case c : {Case{"partner turned down", [](GameplayControl&, Card& p, Card&) { p.SetFaceType(CardFaceType::FACE_DOWN); }},
                         Case{"partner muddied", [](GameplayControl&, Card& p, Card&) { p.LockedCard(); }},
                         Case{"partner out of play", [](GameplayControl& gc, Card& p, Card&) { std::erase(gc.listCardActive, Ref<Card>(&p)); }},
                         Case{"a third card up", [](GameplayControl&, Card&, Card& t) { t.SetFaceType(CardFaceType::FACE_UP); }}}) {
        SCOPED_TRACE(c.name);
        StartBoard(2);
        Card* a = nullptr;
        Card* b = nullptr;
        ASSERT_NO_FATAL_FAILURE(TapMiss(&a, &b));
        RunFrames(1);
        Card* third = nullptr;
        for (const auto& r : gc().listCardActive)
            if (!third && r.get() != a && r.get() != b && r->faceType() == CardFaceType::FACE_DOWN) third = r.get();
        ASSERT_NE(third, nullptr);
        ASSERT_EQ(FeelOf(a).shakes(), 1);
        ASSERT_EQ(FeelOf(a).QuietFrameWork(), Component::FrameWork::Animates);
        c.change(gc(), *b, *third);
        EXPECT_EQ(FeelOf(a).QuietFrameWork(), Component::FrameWork::Acts);
        RunFrames(1);
        EXPECT_NE(FeelOf(a).QuietFrameWork(), Component::FrameWork::Acts);
        EXPECT_EQ(FeelOf(a).shakes(), 1);
    }
}

TEST_F(FeelTest, MatchedCardsSparkleAndAMatchDoesNotShake) {
    StartBoard(2);
    TapPair(CardType::SHIELD);
    RunSeconds(1.5);
    int sparkled = 0, shook = 0;
    for (const auto& r : gc().listCardInactive) {
        sparkled += FeelOf(r.get()).sparkles();
        shook += FeelOf(r.get()).shakes();
    }
    EXPECT_EQ(sparkled, 2);
    EXPECT_EQ(shook, 0);
}

// Matched cards stay face up on the board; a miss beside them shakes only its own two cards.
TEST_F(FeelTest, AMissLeavesTheMatchedCardsStill) {
    StartBoard(2);
    CardType kind = CardType::SHIELD;
    for (const auto& r : gc().listCardActive)
        if (r->type() != CardType::SHIELD && r->type() != CardType::HP && r->type() != CardType::X2) kind = r->type();
    ASSERT_NE(kind, CardType::SHIELD);
    TapPair(kind);
    RunSeconds(2.0);
    ASSERT_EQ(gc().listCardInactive.size(), 2u);
    Card* a = nullptr;
    Card* b = nullptr;
    ASSERT_NO_FATAL_FAILURE(MissAndSeeItShake(&a, &b));
    for (const auto& r : gc().listCardInactive) {
        Card* matched = r.get();
        ASSERT_EQ(matched->faceType(), CardFaceType::FACE_UP);
        EXPECT_EQ(FeelOf(matched).shakes(), 0);
        EXPECT_FALSE(FeelOf(matched).shaking());
        EXPECT_EQ(matched->activeCard->transform.localPosition.x, 0.0f);
        EXPECT_EQ(matched->notActiveCard->transform.localPosition.x, 0.0f);
    }
}

TEST_F(FeelTest, SpecialsHaveTheirEffects) {
    StartBoard(2);
    auto total = [&](int (CardFeel::*count)() const) {
        int n = 0;
        for (const auto& list : {gc().listCardActive, gc().listCardInactive})
            for (const auto& r : list) n += (FeelOf(r.get()).*count)();
        return n;
    };
    gc().SkillIce();
    RunFrames(2);
    EXPECT_GE(total(&CardFeel::iceBursts), 1);
    gc().SkillRemoveCard();
    RunFrames(2);
    EXPECT_EQ(total(&CardFeel::mudSplashes), 2);
    const int swapsBefore = Feel().swaps;
    gc().SkillChangePos();
    RunFrames(2);
    EXPECT_EQ(Feel().swaps, swapsBefore + 1);
    EXPECT_EQ(Flying("Cards/Back"), 2);
    gc().SkillPosionAttack();
    RunFrames(2);
    EXPECT_EQ(Feel().clouds, 1);
    EXPECT_GT(Flying("Fx/Poison"), 0);
}

// Each status the monster puts on the party has its own picture over the heroes, once as it
// is put on (not again while it lasts), and the pictures go when played.
TEST_F(FeelTest, EachStatusOnThePartyHasItsOwnPicture) {
    struct Case {
        const char* name;
        void (GameplayControl::*skill)();
        int BattleFeel::*count;
        const char* sheet;
    };
    for (const Case c : {Case{"poison", &GameplayControl::SkillPosionAttack, &BattleFeel::clouds, "Fx/Poison"},
                         Case{"bleeding", &GameplayControl::SkillBleedAttack, &BattleFeel::bleeds, "Fx/Bleed"},
                         Case{"withering", &GameplayControl::SkillWitherAttack, &BattleFeel::withers, "Fx/Wither"}}) {
        SCOPED_TRACE(c.name);
        StartBoard(2);
        RunFrames(2);
        // A frame the effects may sit out until the status comes, and one they act in after.
        EXPECT_NE(Feel().QuietFrameWork(), Component::FrameWork::Acts);
        (gc().*c.skill)();
        EXPECT_EQ(Feel().QuietFrameWork(), Component::FrameWork::Acts);
        RunFrames(2);
        EXPECT_EQ(Feel().*c.count, 1);
        EXPECT_GT(Flying(c.sheet), 0);
        for (const char* other : {"Fx/Poison", "Fx/Bleed", "Fx/Wither"}) {
            if (std::string(other) != c.sheet) {
                EXPECT_EQ(Flying(other), 0) << other;
            }
        }
        RunSeconds(1.6);
        EXPECT_EQ(Flying(c.sheet), 0);
        EXPECT_EQ(Feel().*c.count, 1);
    }
}

// Each power-up spent through its button has its effect; a button pressed with none in stock
// spends nothing and shows nothing.
TEST_F(FeelTest, PowerUpsHaveTheirEffectsWhenSpent) {
    GameManager::gameSaveData = GameSaveData{};
    auto& save = GameManager::gameSaveData;
    save.peak = 1;
    save.heal = 1;
    save.kill = 1;
    save.match = 0;
    StartBoard(2);
    ASSERT_TRUE(app().RunUntil([this] { return gc().healBtn->interactable; }, 6.0));
    ASSERT_TRUE(Click("CheckerBtn"));
    RunFrames(2);
    EXPECT_EQ(Feel().powerUps[0], 1);
    EXPECT_GT(Flying("Fx/Sparkle"), 0);
    ASSERT_TRUE(Click("MatchBtn"));  // none in stock
    RunFrames(2);
    EXPECT_EQ(Feel().powerUps[1], 0);
    RunSeconds(4.0);  // the reveal and its button lock end
    gc().SetHp(gc().hp() - 3);
    ASSERT_TRUE(Click("HealBtn"));
    RunFrames(2);
    EXPECT_EQ(Feel().powerUps[2], 1);
    ASSERT_TRUE(app().RunUntil([this] { return gc().killBtn->interactable; }, 6.0));
    ASSERT_TRUE(Click("KillBtn"));
    RunFrames(2);
    EXPECT_EQ(Feel().powerUps[3], 1);
    EXPECT_GT(Flying("Fx/Spark"), 0);
}

// A critical hit shakes the battle band, which comes back exactly where it stood.
TEST_F(FeelTest, ACriticalHitShakesTheBandAndPutsItBack) {
    StartBoard(2);
    GameObject* party = engine().Find("PlayCanvas")->FindChild("Party");
    const Vec3 base = party->transform.localPosition, monsterBase = gc().monsterPos->transform.localPosition;
    gc().critHpLoseEffect->gameObject()->SetActive(true);
    RunFrames(3);
    EXPECT_EQ(Feel().shakes, 1);
    EXPECT_TRUE(Feel().shaking());
    RunSeconds(1.0);
    EXPECT_FALSE(Feel().shaking());
    EXPECT_EQ(party->transform.localPosition.x, base.x);
    EXPECT_EQ(party->transform.localPosition.y, base.y);
    EXPECT_EQ(gc().monsterPos->transform.localPosition.x, monsterBase.x);
}

// Any hit on a boss shakes the band; a plain hit on another monster only sparks.
TEST_F(FeelTest, EveryHitOnABossShakesAndAPlainHitDoesNot) {
    struct Case {
        const char* name;
        EnemieTiers tier;
        int shakes;
    };
    for (const Case c : {Case{"plain monster", EnemieTiers::one, 0}, Case{"boss", EnemieTiers::boss, 1}}) {
        SCOPED_TRACE(c.name);
        StartBoard(2);
        ASSERT_TRUE(gc().levelData);
        gc().levelData->enemies[static_cast<size_t>(gc().round)].enemieTiers = c.tier;
        const int sparks = Feel().sparks, shakes = Feel().shakes;
        gc().SetMonsterHp(gc().monsterHp() - 1);
        RunFrames(2);
        EXPECT_EQ(Feel().sparks, sparks + 1);
        EXPECT_EQ(Feel().shakes, shakes + c.shakes);
        EXPECT_EQ(Feel().shaking(), c.shakes > 0);
    }
}

// A boss's fall is a moment of its own: bursts and a ring of sparks on it and a long, hard
// shake; an ordinary monster's death is only the spark of its last hit. Decoration only: the
// death sequence, its 2.5 s and the next monster come as for any monster.
TEST_F(FeelTest, ABossFallsWithBurstsSparksAndALongShakeAnOrdinaryMonsterDoesNot) {
    struct Case {
        const char* name;
        EnemieTiers tier;
        int falls;
    };
    for (const Case c : {Case{"plain monster", EnemieTiers::one, 0}, Case{"boss", EnemieTiers::boss, 1}}) {
        SCOPED_TRACE(c.name);
        StartBoard(2);
        gc().levelData->enemies[static_cast<size_t>(gc().round)].enemieTiers = c.tier;
        const int falls = Feel().bossFalls;
        const size_t pictures = BattleFeel::layer->children().size();
        gc().SetMonsterHp(0);
        RunFrames(2);
        EXPECT_EQ(Feel().bossFalls, falls + c.falls);
        const size_t added = BattleFeel::layer->children().size() - pictures;
        if (c.falls) {
            EXPECT_GE(added, static_cast<size_t>(2 + BattleFeel::kBossSparks));
            // Still shaking well past a critical hit's shake, and the band back in place after.
            RunSeconds(BattleFeel::kShakeSeconds * 1.5);
            EXPECT_TRUE(Feel().shaking());
            RunSeconds(BattleFeel::kShakeSeconds * BattleFeel::kBossShake);
            EXPECT_FALSE(Feel().shaking());
        } else {
            EXPECT_LE(added, 1u) << "only the last hit's spark";
        }
    }
}

}  // namespace
}  // namespace lumora::test
