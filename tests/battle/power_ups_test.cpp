// The four power-ups, their button lock and their counters, in the real play scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "combat/Character.h"
#include "combat/HpLoseEffect.h"
#include "battle/PlayReadyFixture.h"

namespace lumora::test {
namespace {

class PowerUpsTest : public PlayReadyFixture {
protected:
    // Cards ready to tap and the level-start lock (5 s of real time) over.
    void Ready() {
        StartBoard();
        ASSERT_TRUE(app().RunUntil([this] { return AllUnlocked(); }, 2.0));
    }

    bool AllUnlocked() {
        return gc().checkerBtn->interactable && gc().matchBtn->interactable && gc().healBtn->interactable &&
               gc().killBtn->interactable;
    }
    bool AllLocked() {
        return !gc().checkerBtn->interactable && !gc().matchBtn->interactable && !gc().healBtn->interactable &&
               !gc().killBtn->interactable;
    }

    // A level record of these tiers in place of the loaded one, its first monster created.
    void UseMonsters(std::initializer_list<EnemieTiers> tiers) {
        LevelData data;
        data.level = GameManager::currentLevel;
        for (EnemieTiers t : tiers) data.enemies.push_back({ObjectTemplate{"Goblin"}, Specials::None, t});
        gc().levelData = data;
        gc().round = 0;
        gc().CreateEnemy();
    }
};

TEST_F(PowerUpsTest, LevelStartShowsTheCountsAndLocksTheButtonsForFiveSecondsOfRealTime) {
    GameManager::gameSaveData.peak = 3;
    GameManager::gameSaveData.kill = 12;
    GameManager::SaveGameData();
    Load(2);
    EXPECT_EQ(TextOf(gc().checkerText), "3");
    EXPECT_EQ(TextOf(gc().killText), "12");
    EXPECT_TRUE(AllLocked());
    engine().time().timeScale = 0.0f;  // real time: a popup does not hold the lock
    RunSeconds(4.9);
    EXPECT_TRUE(AllLocked());
    RunSeconds(0.2);
    EXPECT_TRUE(AllUnlocked());
}

TEST_F(PowerUpsTest, RevealShowsEveryPlayableCardForThreeSecondsAndKeepsTheFirstCardUp) {
    Ready();
    GameManager::gameSaveData.peak = 1;
    Card* first = FindCard(CardType::ARCHER1);
    first->CardSelected();
    ASSERT_EQ(gc().choosingCard, first);
    ASSERT_TRUE(Click("CheckerBtn"));
    EXPECT_EQ(GameManager::gameSaveData.peak, 0);
    EXPECT_EQ(Saved().peak, 0);
    EXPECT_EQ(TextOf(gc().checkerText), "0");
    EXPECT_TRUE(AllLocked());
    for (const auto& c : gc().listCardActive) EXPECT_EQ(c->faceType(), CardFaceType::FACE_UP);
    // Nothing can be tapped while the board is shown.
    FindCard(CardType::MAGE2)->CardSelected();
    EXPECT_TRUE(gc().canFlipCard);
    // The 3 s are real time: with game time stopped meanwhile the board still turns back.
    engine().time().timeScale = 0.0f;
    RunSeconds(2.9);
    for (const auto& c : gc().listCardActive) EXPECT_EQ(c->faceType(), CardFaceType::FACE_UP);
    RunSeconds(0.2);
    for (const auto& c : gc().listCardActive)
        EXPECT_EQ(c->faceType(), c.get() == first ? CardFaceType::FACE_UP : CardFaceType::FACE_DOWN);
    engine().time().timeScale = 1.0f;
    EXPECT_TRUE(AllUnlocked());
    RunSeconds(0.3);
    EXPECT_TRUE(first->activeCard->activeSelf());
    EXPECT_EQ(gc().choosingCard, first);

    // None left: nothing happens.
    ASSERT_TRUE(Click("CheckerBtn"));
    EXPECT_TRUE(AllUnlocked());
    EXPECT_EQ(GameManager::gameSaveData.peak, 0);
    for (const auto& c : gc().listCardActive)
        EXPECT_EQ(c->faceType(), c.get() == first ? CardFaceType::FACE_UP : CardFaceType::FACE_DOWN);
}

// A continue shows the board for 3 s of real time. When the board runs out meanwhile the new deal
// has its own face-up show, which ends a second later than the continue's: the continue must not
// turn the new cards down early, or a pair picked in that second is turned down again by the deal
// while it waits to match, and leaves play showing its back: two cards that look playable and
// never take a tap again.
TEST_F(PowerUpsTest, ContinueShowEndsOnlyTheCardsItShowedNotABoardDealtMeanwhile) {
    Ready();
    GameManager::gameSaveData.gem = 5;
    gc().SetHp(0);
    RunFrames(1);
    ASSERT_TRUE(Shown(gc().losePopup));
    ASSERT_TRUE(Click("ContinueGemButton"));
    ASSERT_FALSE(Shown(gc().losePopup));
    for (const auto& c : gc().listCardActive) EXPECT_EQ(c->faceType(), CardFaceType::FACE_UP) << "the continue's show";
    RunSeconds(0.2);
    gc().ResetBoard();
    RunSeconds(2.95);  // 3.15 s after the continue: its show is over, the new deal's is not
    ASSERT_EQ(gc().listCardActive.size(), 25u);
    for (const auto& c : gc().listCardActive) EXPECT_EQ(c->faceType(), CardFaceType::FACE_UP) << "the deal's own show";

    // A player who remembered a pair from the show taps it now.
    std::vector<Card*> pair;
    for (const auto& ref : gc().listCardActive)
        if (ref && ref->type() == CardType::WARRIOR1) pair.push_back(ref.get());
    ASSERT_EQ(pair.size(), 2u);
    for (Card* c : pair) Tap(c->gameObject());
    EXPECT_FALSE(gc().choosingCard) << "no card is picked while the deal shows the board";
    RunSeconds(3.0);

    // Every card showing its back is one a tap still turns.
    int backs = 0;
    for (const Ref<GameObject>* row : {&gc().row0, &gc().row1, &gc().row2, &gc().row3, &gc().row4})
        for (const auto& child : (*row)->children()) {
            const Card* card = child->GetComponent<Card>();
            if (!child->activeSelf() || !card || !card->notActiveCard->activeSelf()) continue;
            ++backs;
            SCOPED_TRACE(child->name);
            EXPECT_TRUE(std::find(gc().listCardActive.begin(), gc().listCardActive.end(), Ref<Card>(const_cast<Card*>(card))) !=
                        gc().listCardActive.end());
            EXPECT_TRUE(card->col2D && card->col2D->enabled);
        }
    EXPECT_EQ(backs, 25);
    ASSERT_TRUE(Tap(pair[0]->gameObject()));
    ASSERT_TRUE(Tap(pair[1]->gameObject()));
    RunSeconds(1.5);
    for (Card* c : pair) {
        EXPECT_EQ(c->faceType(), CardFaceType::FACE_UP) << "a matched pair leaves play face up";
        EXPECT_FALSE(std::find(gc().listCardActive.begin(), gc().listCardActive.end(), Ref<Card>(c)) != gc().listCardActive.end());
    }
}

// The other order: the board runs out while the lose popup holds game time still, so the new
// cards wait for their own show (game time) when the continue's show (real time) starts. Their
// show then begins a second into the continue's and outlasts it; a pair picked as soon as the
// continue turns the cards down must not be turned down again by the deal's late end of show.
TEST_F(PowerUpsTest, ADealWaitingBehindTheLosePopupNeverTurnsDownAPairPickedAfterTheContinue) {
    Ready();
    GameManager::gameSaveData.gem = 5;
    gc().SetHp(0);
    RunFrames(1);
    ASSERT_TRUE(Shown(gc().losePopup));
    gc().ResetBoard();
    RunFrames(3);
    ASSERT_EQ(gc().listCardActive.size(), 25u) << "the new board is dealt behind the popup";
    ASSERT_TRUE(Click("ContinueGemButton"));
    ASSERT_TRUE(app().RunUntil([this] { return AllDownAndStill(); }, 3.5)) << "the continue's show ends";

    std::vector<Card*> pair;
    for (const auto& ref : gc().listCardActive)
        if (ref && ref->type() == CardType::WARRIOR1) pair.push_back(ref.get());
    ASSERT_EQ(pair.size(), 2u);
    ASSERT_TRUE(Tap(pair[0]->gameObject()));
    RunFrames(12);
    ASSERT_TRUE(Tap(pair[1]->gameObject()));
    ASSERT_EQ(gc().choosingCard.get(), pair[0]);
    // The deal's own show ends while the pair waits to match: it passes the pair by.
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames(1);
        for (Card* c : pair) ASSERT_EQ(c->faceType(), CardFaceType::FACE_UP) << "frame " << frame;
    }

    for (Card* c : pair) {
        EXPECT_EQ(c->faceType(), CardFaceType::FACE_UP) << "a matched pair leaves play face up";
        EXPECT_FALSE(c->notActiveCard->activeSelf()) << "no back over a card out of play";
    }
    // Every other card still shows its back and takes a tap.
    int backs = 0;
    for (const auto& ref : gc().listCardActive) {
        ASSERT_TRUE(ref);
        if (!ref->notActiveCard->activeSelf()) continue;
        ++backs;
        EXPECT_TRUE(ref->col2D && ref->col2D->enabled) << ref->gameObject()->name;
    }
    EXPECT_EQ(backs, 23);
}

TEST_F(PowerUpsTest, PotionHealsToFullOnlyWhenHurt) {
    Ready();
    GameManager::gameSaveData.playerHP = 150;
    GameManager::gameSaveData.heal = 2;
    gc().SetHp(40);
    ASSERT_TRUE(Click("HealBtn"));
    EXPECT_EQ(gc().hp(), 150);
    EXPECT_EQ(TextOf(gc().tHp), "150");
    EXPECT_EQ(GameManager::gameSaveData.heal, 1);
    EXPECT_EQ(Saved().heal, 1);
    EXPECT_EQ(TextOf(gc().healText), "1");
    EXPECT_TRUE(AllLocked());
    RunSeconds(2.1);
    EXPECT_TRUE(AllUnlocked());

    // At full health nothing changes, and nothing locks.
    ASSERT_TRUE(Click("HealBtn"));
    EXPECT_EQ(gc().hp(), 150);
    EXPECT_EQ(GameManager::gameSaveData.heal, 1);
    EXPECT_EQ(TextOf(gc().healText), "1");
    EXPECT_TRUE(AllUnlocked());
}

TEST_F(PowerUpsTest, InstantKillTakesExactlyTheMonstersRemainingHitPoints) {
    Ready();
    GameManager::gameSaveData.kill = 1;
    gc().SetMonsterHp(73);
    const int roundBefore = gc().round;
    ASSERT_TRUE(Click("KillBtn"));
    EXPECT_EQ(GameManager::gameSaveData.kill, 0);
    EXPECT_EQ(Saved().kill, 0);
    EXPECT_EQ(TextOf(gc().killText), "0");
    EXPECT_EQ(gc().monsterHp(), 73);
    RunSeconds(0.55);
    EXPECT_EQ(gc().monsterHp(), 0);
    EXPECT_EQ(gc().hpLoseEffect->label()->text, "-73");
    EXPECT_EQ(gc().round, roundBefore + 1);
    RunSeconds(2.0);
    EXPECT_TRUE(AllUnlocked());  // 2.5 s lock

    // While the beaten monster is dying there is nothing left to kill: the kill is kept.
    GameManager::gameSaveData.kill = 1;
    ASSERT_TRUE(Click("KillBtn"));
    EXPECT_EQ(GameManager::gameSaveData.kill, 1);
    EXPECT_TRUE(AllUnlocked());
}

TEST_F(PowerUpsTest, BossKeepsTheKillButtonLockedUntilTheLockAfterTheNextMonster) {
    Ready();
    UseMonsters({EnemieTiers::boss, EnemieTiers::one});
    EXPECT_FALSE(gc().killBtn->interactable);
    EXPECT_TRUE(gc().checkerBtn->interactable);
    // Every lock's end locks the kill button again.
    for (int i = 0; i < 2; ++i) {
        gc().StartCoroutine(gc().PowerUpWait(1.0f));
        EXPECT_TRUE(AllLocked());
        RunSeconds(1.05);
        EXPECT_TRUE(gc().healBtn->interactable);
        EXPECT_FALSE(gc().killBtn->interactable);
    }
    // The boss is beaten: the next monster finds the button still locked.
    gc().round = 1;
    gc().CreateEnemy();
    EXPECT_FALSE(gc().killBtn->interactable);
    RunSeconds(3.0);
    EXPECT_FALSE(gc().killBtn->interactable);
    gc().StartCoroutine(gc().PowerUpWait(1.0f));
    RunSeconds(1.05);
    EXPECT_TRUE(AllUnlocked());

    // After the last monster there is no entry to test: all four open.
    gc().round = 2;
    gc().StartCoroutine(gc().PowerUpWait(0.5f));
    RunSeconds(0.6);
    EXPECT_TRUE(AllUnlocked());
}

TEST_F(PowerUpsTest, OverlappingLocksEachUnlockAllFourAtTheirEnd) {
    Ready();
    gc().StartCoroutine(gc().PowerUpWait(3.0f));
    RunSeconds(1.0);
    gc().StartCoroutine(gc().PowerUpWait(1.0f));
    RunSeconds(1.05);  // the shorter, later lock ends first and opens all four
    EXPECT_TRUE(AllUnlocked());
    gc().StartCoroutine(gc().PowerUpWait(4.0f));
    RunSeconds(1.0);  // the first lock ends: open again although the third still runs
    EXPECT_TRUE(AllUnlocked());
}

TEST_F(PowerUpsTest, NextCardCompletesTheFirstCardsPair) {
    Ready();
    GameManager::gameSaveData.match = 2;
    Card* first = FindCard(CardType::SHIELD);
    first->CardSelected();
    Card* partner = nullptr;
    for (const auto& c : gc().listCardActive)
        if (c->type() == CardType::SHIELD && c.get() != first) partner = c.get();
    ASSERT_TRUE(partner);
    const int shield = gc().playerShieldLevel();
    ASSERT_TRUE(Click("MatchBtn"));
    EXPECT_EQ(log().Count("matching Card"), 1);
    EXPECT_EQ(GameManager::gameSaveData.match, 1);
    EXPECT_EQ(Saved().match, 1);
    EXPECT_EQ(TextOf(gc().matchText), "1");
    EXPECT_EQ(partner->faceType(), CardFaceType::FACE_UP);
    EXPECT_TRUE(AllLocked());
    RunSeconds(1.05);
    EXPECT_EQ(gc().listCardActive.size(), 23u);
    EXPECT_EQ(gc().playerShieldLevel(), shield + partner->cardValue);
    EXPECT_FALSE(gc().choosingCard);
    RunSeconds(3.0);
    EXPECT_TRUE(AllUnlocked());

    // Without a first card nothing happens.
    ASSERT_TRUE(Click("MatchBtn"));
    EXPECT_EQ(GameManager::gameSaveData.match, 1);
    EXPECT_TRUE(AllUnlocked());
}

TEST_F(PowerUpsTest, NextCardOnTheWildCardSpendsOneAndDoesNothingElse) {
    Ready();
    GameManager::gameSaveData.match = 1;
    Card* wild = FindCard(CardType::X2);
    wild->CardSelected();
    ASSERT_TRUE(Click("MatchBtn"));
    EXPECT_EQ(GameManager::gameSaveData.match, 0);
    EXPECT_EQ(Saved().match, 0);
    EXPECT_EQ(TextOf(gc().matchText), "0");
    RunSeconds(1.5);
    EXPECT_EQ(gc().listCardActive.size(), 25u);
    EXPECT_EQ(gc().choosingCard, wild);
    EXPECT_TRUE(gc().canFlipCard);
    int up = 0;
    for (const auto& c : gc().listCardActive) up += c->faceType() == CardFaceType::FACE_UP;
    EXPECT_EQ(up, 1);
}

TEST_F(PowerUpsTest, NextCardWaitsWhileATurnResolvesAndSpendsNothing) {
    Ready();
    GameManager::gameSaveData.match = 1;
    FindCard(CardType::WARRIOR1)->CardSelected();
    FindCard(CardType::ARCHER2)->CardSelected();  // a mismatch pending
    ASSERT_FALSE(gc().canFlipCard);
    ASSERT_TRUE(Click("MatchBtn"));
    EXPECT_EQ(GameManager::gameSaveData.match, 1);
    EXPECT_TRUE(AllUnlocked());
}

TEST_F(PowerUpsTest, ManagePowerUpsAddsToTheNamedCounterAndAlwaysSaves) {
    Load(2);
    GameSaveData& save = GameManager::gameSaveData;
    const struct {
        int id;
        int32_t GameSaveData::*field;
    } counters[] = {{1, &GameSaveData::peak}, {2, &GameSaveData::match}, {3, &GameSaveData::heal}, {4, &GameSaveData::kill}};
    for (const auto& c : counters) {
        SCOPED_TRACE(c.id);
        const GameSaveData before = save;
        gc().ManagePowerUps(c.id, 1);
        EXPECT_EQ(save.*c.field, before.*c.field + 1);
        EXPECT_EQ(Saved().*c.field, before.*c.field + 1);
        for (const auto& other : counters)
            if (other.id != c.id) {
                EXPECT_EQ(save.*other.field, before.*other.field);
            }
    }
    // The count texts are not refreshed.
    EXPECT_EQ(TextOf(gc().matchText), "1");

    // Any other id changes nothing, but the record is written.
    const GameSaveData before = save;
    save.coin += 7;  // an unsaved change: written along with the record
    gc().ManagePowerUps(0, 1);
    const GameSaveData saved = Saved();
    EXPECT_EQ(saved.coin, before.coin + 7);
    EXPECT_EQ(saved.peak, before.peak);
    EXPECT_EQ(saved.match, before.match);
    EXPECT_EQ(saved.heal, before.heal);
    EXPECT_EQ(saved.kill, before.kill);
}

}  // namespace
}  // namespace lumora::test
