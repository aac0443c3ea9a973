/*
 * Wins a level with a chosen random seed and checks what the reward boxes show against what is
 * really paid. Coins and gems come from the level's own record; LevelComplete credits them, may
 * draw a bonus, saves the main record and fills gc().rewardBoxes, and the video offers then pay
 * again. Boxes() turns the scene objects into comparable values, while Saved() reads the stored
 * record, so display and payment are tested separately. The order matters: level record first,
 * then the level load, then the seed, then the win.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/GameplayControl.h"
#include "battle/RewardItem.h"
#include "data/GameManager.h"
#include "data/SaveStore.h"
#include "economy/AdsControl.h"
#include "economy/LocalAdService.h"
#include "platform/core/Random.h"
#include "platform/services/Services.h"
#include "support/PlaySceneFixture.h"

namespace lumora::test {
namespace {

// A seed after which the shared generator's next draws satisfy `want`.
int32_t SeedWhere(const std::function<bool(Random&)>& want) {
    // Tries seeds in turn, each on a fresh generator, so the predicate must make the same draws
    // with the same ranges and in the same order as the battle does. If the bonus code changes its
    // draws, the predicates below must change with it.
    for (int32_t seed = 1; seed < 1000000; ++seed) {
        Random r(seed);
        if (want(r)) return seed;
    }
    // Records the failure without stopping, since ASSERT macros cannot be used in a function that
    // returns a value. The 0 is just a filler seed.
    ADD_FAILURE() << "no seed found";
    return 0;
}
// A bonus is given when the first draw is 1. Both bounds of Int can come up, as the roll of 99 in
// BonusTableEdges requires, so that is one draw in four.
int32_t SeedNoBonus() {
    return SeedWhere([](Random& r) { return r.Int(0, 3) != 1; });
}
// The second draw, 0 to 99, picks the bonus and is made only after the first has hit. A given roll
// turns up for about one seed in 400, well within the search limit.
int32_t SeedBonusRoll(int roll) {
    return SeedWhere([roll](Random& r) { return r.Int(0, 3) == 1 && r.Int(0, 99) == roll; });
}

// What one reward box shows. The amount is kept as text because the label is part of the test: hit
// points read "+2", not "2". The defaulted comparison lets whole lists be compared at once, order
// included.
struct Box {
    int id;
    std::string amount;
    bool collected;
    bool bonus;
    friend bool operator==(const Box&, const Box&) = default;
};
// GoogleTest uses this operator to print a Box when a comparison fails. It must stay in the same
// namespace as Box to be found.
std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "{" << b.id << ", \"" << b.amount << "\", " << (b.collected ? "collected" : "new")
              << (b.bonus ? ", bonus" : "") << "}";
}

class RewardsTest : public PlaySceneFixture {
protected:
    static constexpr int kLevel = 2;

    RewardsTest() {
        // Level select created the level's record when the level was first opened.
        GameManager::SaveLevelCoins(kLevel, 120, 1);
    }

    // Opens the level and wins it at once, with the generator seeded for the bonus draw.
    void Win(int32_t seed) {
        LoadLevel(kLevel);
        AdsControl::instance->adShowCount = 2;  // keep interstitials out of the way
        // Seeded after the load and right before the win, so that random draws made while the
        // level is set up cannot shift the bonus draws.
        engine().random().InitState(seed);
        gc().LevelComplete();
    }

    std::vector<Box> Boxes() {
        std::vector<Box> out;
        for (const Ref<GameObject>& ref : gc().rewardBoxes) {
            GameObject* o = ref.get();
            // A box dropped by the game can stay in the list with its object still alive until the
            // destruction is carried out. Skipping it gives the boxes the player is left with.
            if (!o || o->destroyPending()) continue;
            auto* item = o->GetComponent<RewardItem>();
            out.push_back({item->RewardID, item->rewardAmount->text, item->collected->activeSelf(),
                           item->bonusItem->activeSelf()});
        }
        return out;
    }

    // The main record as stored on disk.
    GameSaveData Saved() {
        auto rec = SaveStore::Load<GameSaveData>(GameManager::kGameDataSlot.key, GameManager::kGameDataSlot.file,
                                                 GameManager::saveSettings);
        // A missing main record is reported here, so the defaults returned below cannot pass
        // unnoticed for real values.
        EXPECT_TRUE(rec.has_value());
        return rec.value_or(GameSaveData{});
    }
};

TEST_F(RewardsTest, FirstWinPaysShowsThreeBoxesAndOffersTheDouble) {
    const GameSaveData before = GameManager::gameSaveData;
    Win(SeedNoBonus());
    EXPECT_EQ(Boxes(), (std::vector<Box>{{0, "120", false, false}, {1, "1", false, false}, {8, "+2", false, false}}));
    const GameSaveData saved = Saved();
    EXPECT_EQ(saved.coin, before.coin + 120);
    EXPECT_EQ(saved.gem, before.gem + 1);
    EXPECT_EQ(saved.playerHP, before.playerHP + 2);
    EXPECT_TRUE(Shown(gc().doubleRewards));
    EXPECT_FALSE(Shown(gc().recollectRewards));
    EXPECT_TRUE(Shown(gc().winPopup));
    // The boxes carry their pictures and sit side by side on the popup.
    RunFrames(1);
    GameObject* coins = gc().rewardBoxes[0].get();
    GameObject* hearts = gc().rewardBoxes[2].get();
    EXPECT_EQ(coins->GetComponent<RewardItem>()->rewardImage->sprite.sheet, "Icons/Coin");
    EXPECT_EQ(hearts->GetComponent<RewardItem>()->rewardImage->sprite.sheet, "Icons/Heart");
    EXPECT_LT(coins->transform.localPosition.x, hearts->transform.localPosition.x);
}

// "Watch a short video" stands under a video offer and nowhere else: with the double offer after
// a first win, the recollect offer after a repeat win, and not once the offer was used.
TEST_F(RewardsTest, TheVideoHintShowsOnlyWithAVideoOffer) {
    ads().rewardedOutcome = AdResult::Finished;
    auto hintsShown = [&] {
        std::vector<Text*> texts;
        // Inactive children are left out of this search, so a hint that exists but is hidden does
        // not count as shown.
        gc().winPopup->GetComponentsInChildren<Text>(texts);
        int shown = 0;
        for (Text* t : texts) shown += t->text == "Watch a short video" ? 1 : 0;
        return shown;
    };
    // The steps form one story and must stay in this order: each starts from the popup the one
    // before left behind, and the third reloads the scene to win the same level again.
    const struct {
        const char* step;
        std::function<void()> act;
        int hints;
    } steps[] = {
        {"first win", [&] { Win(SeedNoBonus()); }, 1},
        {"double watched", [&] { ASSERT_TRUE(Click("DoubleRewards")); }, 0},
        {"second win", [&] { engine().LoadSceneNow("scn_play"); Win(SeedNoBonus()); }, 1},
        {"recollect watched", [&] { ASSERT_TRUE(Click("RecollectRewards")); }, 0},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.act();
        RunFrames(1);
        ASSERT_TRUE(Shown(gc().winPopup));
        EXPECT_EQ(hintsShown(), s.hints);
    }
}

TEST_F(RewardsTest, SecondWinShowsThemCollectedAndPaysNothing) {
    Win(SeedNoBonus());
    engine().LoadSceneNow("scn_play");  // play it again
    // Taken after the first win, so it already holds that win's payment; the second win must leave
    // the whole record equal to it.
    const GameSaveData before = Saved();
    Win(SeedBonusRoll(95));  // even a lucky draw pays no bonus on a level won before
    EXPECT_EQ(Boxes(), (std::vector<Box>{{0, "120", true, false}, {1, "1", true, false}, {8, "+2", true, false}}));
    EXPECT_EQ(Saved(), before);
    EXPECT_FALSE(Shown(gc().doubleRewards));
    EXPECT_TRUE(Shown(gc().recollectRewards));
}

TEST_F(RewardsTest, DoubleAfterAChestPaysEverythingAgain) {
    ads().rewardedOutcome = AdResult::Finished;
    const GameSaveData before = GameManager::gameSaveData;
    Win(SeedBonusRoll(85));
    ASSERT_EQ(Boxes().size(), 4u);
    EXPECT_EQ(Boxes()[3], (Box{2, "350", false, true}));
    EXPECT_EQ(Saved().coin, before.coin + 120 + 350);
    ASSERT_TRUE(Click("DoubleRewards"));
    EXPECT_EQ(ads().rewardedShown, 1);
    // The video pays the full amount once more and doubles the labels: 120 becomes 240, the chest
    // 350 becomes 700, and "+2" becomes "+4" with its sign kept. In coins that is 470 from the win
    // and 940 after the video.
    EXPECT_EQ(Boxes(), (std::vector<Box>{{0, "240", false, false},
                                         {1, "2", false, false},
                                         {8, "+4", false, false},
                                         {2, "700", false, true}}));
    const GameSaveData saved = Saved();
    EXPECT_EQ(saved.coin, before.coin + 2 * (120 + 350));
    EXPECT_EQ(saved.gem, before.gem + 2);
    EXPECT_EQ(saved.playerHP, before.playerHP + 4);
    EXPECT_FALSE(Shown(gc().doubleRewards));
    // The amounts behind the boxes are unchanged; only what they show doubled.
    EXPECT_EQ(gc().rewardBoxes[3]->GetComponent<RewardItem>()->RewardAmount, 350);
}

TEST_F(RewardsTest, DoublePaysTheBonusGemsAndPowerUpAgain) {
    ads().rewardedOutcome = AdResult::Finished;
    // Bonus rolls: 0-19 reveal, 20-39 next card, 40-59 potion, 60-79 kill, 90-99 five gems.
    const struct {
        int roll;
        // A pointer to member lets one loop test different counters of the save record.
        int GameSaveData::*field;
        int each;
    } cases[] = {{5, &GameSaveData::peak, 1},  {25, &GameSaveData::match, 1}, {45, &GameSaveData::heal, 1},
                 {65, &GameSaveData::kill, 1}, {95, &GameSaveData::gem, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.roll);
        GameManager::SaveLevelCoins(kLevel, 120, 1);  // a level not won yet: it pays a bonus
        // Writes memory to disk first, so that the stored copy taken as the starting point also
        // holds for the in-memory check at the end of the loop.
        GameManager::SaveGameData();
        const GameSaveData before = Saved();
        Win(SeedBonusRoll(c.roll));
        ASSERT_EQ(Boxes().size(), 4u);
        // Gems are the one field here that the level pays too. In that row the win gives 5 + 1 = 6
        // and the video brings the total to 12; in the other rows it is 1 and then 2.
        const int levelGems = c.field == &GameSaveData::gem ? 1 : 0;  // the level's own gem
        EXPECT_EQ(Saved().*c.field, before.*c.field + c.each + levelGems);
        ASSERT_TRUE(Click("DoubleRewards"));
        EXPECT_EQ(Saved().*c.field, before.*c.field + 2 * (c.each + levelGems)) << "the bonus is paid again";
        EXPECT_EQ(GameManager::gameSaveData.*c.field, before.*c.field + 2 * (c.each + levelGems));
    }
}

TEST_F(RewardsTest, RecollectPaysCoinsAndGemsAgainAndDropsTheHitPointBox) {
    ads().rewardedOutcome = AdResult::Finished;
    Win(SeedNoBonus());
    engine().LoadSceneNow("scn_play");
    Win(SeedNoBonus());
    // The second win paid nothing, so from here the difference is what the recollect video pays.
    const GameSaveData before = Saved();
    log().Clear();
    ASSERT_TRUE(Click("RecollectRewards"));
    // One deletion for one dropped box, the one with hit points. The log was cleared just before
    // the click so that earlier deletions are not counted.
    EXPECT_EQ(log().Count("Delete"), 1);
    RunFrames(1);
    EXPECT_EQ(Boxes(), (std::vector<Box>{{0, "120", false, false}, {1, "1", false, false}}));
    // Counts the real children of the row as well, since Boxes() would already hide a box that is
    // waiting to be destroyed.
    EXPECT_EQ(engine().Find("WinPopup")->Find("RewardTransform")->children().size(), 2u);
    const GameSaveData saved = Saved();
    EXPECT_EQ(saved.coin, before.coin + 120);
    EXPECT_EQ(saved.gem, before.gem + 1);
    EXPECT_EQ(saved.playerHP, before.playerHP);
    EXPECT_FALSE(Shown(gc().recollectRewards));
}

TEST_F(RewardsTest, BonusTableEdges) {
    struct Case {
        int roll;
        Box box;
        int coins, gems;
        int32_t GameSaveData::*powerUp;  // the counter that rises by one, if any
    };
    // Rolls at the ends of the bands: 79 still gives a power-up while 80 gives the chest, and 89
    // still gives the chest while 90 gives five gems. An off-by-one in a limit moves one of these
    // rows into its neighbour.
    const Case cases[] = {
        {0, {4, "1", false, true}, 0, 0, &GameSaveData::peak},
        {20, {5, "1", false, true}, 0, 0, &GameSaveData::match},
        {59, {6, "1", false, true}, 0, 0, &GameSaveData::heal},
        {79, {7, "1", false, true}, 0, 0, &GameSaveData::kill},
        {80, {2, "350", false, true}, 350, 0, nullptr},
        {89, {2, "350", false, true}, 350, 0, nullptr},
        {90, {3, "5", false, true}, 0, 5, nullptr},
        {99, {3, "5", false, true}, 0, 5, nullptr},
    };
    LoadLevel(kLevel);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        // The level is loaded once for all rows, so the list is emptied to leave just the box of
        // the current roll.
        gc().rewardBoxes.clear();
        const GameSaveData before = GameManager::gameSaveData;
        const GameSaveData stored = Saved();
        engine().random().InitState(SeedBonusRoll(c.roll));
        gc().BonusItem();
        ASSERT_EQ(Boxes(), std::vector<Box>{c.box});
        // Starts from a full copy and changes what the row names, so a bonus that also touches
        // some other field fails the comparison.
        GameSaveData expected = before;
        expected.coin += c.coins;
        expected.gem += c.gems;
        if (c.powerUp) expected.*c.powerUp += 1;
        EXPECT_EQ(GameManager::gameSaveData, expected);
        EXPECT_EQ(Saved(), stored) << "credited in memory: the win's record writes it with the rest";
    }
    gc().rewardBoxes.clear();
    const GameSaveData before = GameManager::gameSaveData;
    engine().random().InitState(SeedNoBonus());
    gc().BonusItem();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(GameManager::gameSaveData, before);
}

TEST_F(RewardsTest, RewardsComeFromThePlayedLevelsOwnRecord) {
    GameManager::SaveLevelCoins(5, 999, 9);  // the slot now holds another level's record
    LoadLevel(kLevel);
    const GameSaveData before = GameManager::gameSaveData;
    engine().random().InitState(SeedNoBonus());
    gc().LevelComplete();
    // The amounts saved for level 5, 999 and 9, would appear here if the win paid from the record
    // saved last instead of the one for the level being played.
    EXPECT_EQ(Boxes(), (std::vector<Box>{{0, "120", false, false}, {1, "1", false, false}, {8, "+2", false, false}}));
    EXPECT_EQ(Saved().coin, before.coin + 120);
}

TEST_F(RewardsTest, ALevelWithoutARecordPaysAndShowsNothing) {
    LoadLevel(3);  // never opened through level select: no Level_3 record
    const GameSaveData before = Saved();
    gc().LevelComplete();
    // With no record there are no amounts to pay, so no box is made, and with nothing to repeat
    // neither video offer is shown.
    EXPECT_TRUE(gc().rewardBoxes.empty());
    EXPECT_EQ(Saved().coin, before.coin);
    EXPECT_FALSE(Shown(gc().doubleRewards));
    EXPECT_FALSE(Shown(gc().recollectRewards));
}

TEST_F(RewardsTest, CoinFormulasFollowTheHeroCardCosts) {
    LoadLevel(kLevel);
    EXPECT_EQ(gc().ChestofCoinsAmount(), 350);
    EXPECT_EQ(gc().CoinsAmount(), 120);
    CardAtkData& t = GameManager::cardAtkData;
    for (CardData* c : {&t.WARRIOR1, &t.WARRIOR2, &t.WARRIOR3, &t.ARCHER1, &t.ARCHER2, &t.ARCHER3, &t.MAGE1, &t.MAGE2,
                        &t.MAGE3})
        c->cost = 150;
    t.SHIELD.cost = 100000;  // only the nine hero cards count
    // The results fit 3.5 and 1.15 times the average hero cost, rounded to tens with halves going
    // to the even number. At 150 that is 525, so 52.5 becomes 52 and pays 520, and 172.5, so 17.25
    // becomes 17 and pays 170. An average of 100 gives the 350 and 120 above, as 11.5 rounds to
    // 12.
    EXPECT_EQ(gc().ChestofCoinsAmount(), 520);  // 52.5 rounds to the even 52
    EXPECT_EQ(gc().CoinsAmount(), 170);         // 17.25
}

TEST_F(RewardsTest, CurrencyOperationsAddOrSpendAndSave) {
    LoadLevel(kLevel);
    GameManager::gameSaveData.coin = 10;
    // True spends and false adds: 10 coins less 30 leaves -20, and 5 gems plus 4 makes 9. Each
    // call saves by itself, as the test reads the store without saving first.
    gc().ManageCoins(30, true);
    gc().ManageGems(4, false);
    gc().ManageHealth(3, true);
    const GameSaveData saved = Saved();
    EXPECT_EQ(saved.coin, -20) << "callers test the balance first; the operation itself does not";
    EXPECT_EQ(saved.gem, 5 + 4);
    EXPECT_EQ(saved.playerHP, 10 - 3);
}

TEST_F(RewardsTest, VideoClosedEarlyOrMissingGrantsNothing) {
    Win(SeedNoBonus());
    const GameSaveData before = Saved();
    // Kept so that a refused video is also shown to leave the labels alone, not just the balance.
    const std::vector<Box> boxes = Boxes();
    ads().rewardedOutcome = AdResult::Skipped;
    ASSERT_TRUE(Click("DoubleRewards"));
    EXPECT_EQ(ads().rewardedShown, 1);
    ads().rewardedAvailable = false;
    ASSERT_TRUE(Click("DoubleRewards"));
    EXPECT_EQ(ads().rewardedShown, 1) << "no video available: nothing is shown";
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(Boxes(), boxes);
    EXPECT_TRUE(Shown(gc().doubleRewards)) << "the offer stays for another try";
}

// The real house video in the battle: it counts down in real time while the win popup is up,
// closing it early pays nothing, watching it through doubles.
TEST_F(RewardsTest, HouseVideoDoublesOnlyWhenWatchedThrough) {
    InstallLocalAdService(engine());
    auto* house = dynamic_cast<LocalAdService*>(engine().services()->ads.get());
    Win(SeedNoBonus());
    const GameSaveData before = Saved();
    ASSERT_TRUE(Click("DoubleRewards"));
    ASSERT_TRUE(house->Showing());
    RunSeconds(3.0);
    ASSERT_TRUE(Tap(house->overlay()->Find("Panel/Close")));
    EXPECT_EQ(Saved(), before);
    ASSERT_TRUE(Click("DoubleRewards"));
    // Runs slightly past the full length, so the countdown is over and the Collect button can be
    // tapped.
    RunSeconds(LocalAdService::kRewardedSeconds + 0.2);
    ASSERT_TRUE(Tap(house->overlay()->Find("Panel/Collect")));
    // The starting record was read after the win had paid, so one more payment of 120 is the
    // doubling.
    EXPECT_EQ(Saved().coin, before.coin + 120);
    EXPECT_FALSE(Shown(gc().doubleRewards));
}

}  // namespace
}  // namespace lumora::test
