// The shop: the progress multiplier, pack texts, credits, power-ups, tabs, the currency display
// and the 24-hour offer on the manual clock.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "economy/GemsAndCoins.h"
#include "economy/ShopFixture.h"
#include "platform/core/DateTimeText.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace lumora::test {
namespace {

using ShopManagerTest = ShopFixture;

// The expected values follow 1 + 0.05 for each full ten levels: 25 has two full tens and gives
// 1.10, 99 has nine and gives 1.45.
TEST_F(ShopManagerTest, MultiplierGrowsByAHalfTenthEveryTenLevels) {
    ShopManager* shop = MakeShop();
    struct Case {
        int maxLevel;
        float m;
    };
    // Levels on both sides of a step (9 and 10, 19 and 20, 99 and 100) pin where it falls, and
    // 1000 shows that the growth is not capped up to there.
    const Case cases[] = {{1, 1.0f}, {9, 1.0f}, {10, 1.05f}, {19, 1.05f}, {20, 1.10f},
                          {25, 1.10f}, {99, 1.45f}, {100, 1.5f}, {1000, 6.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxLevel);
        // The level changes after the shop was made, so MultiplierCheck has to read the record on
        // each call and not keep a value from its creation.
        GameManager::gameSaveData.maxLevel = c.maxLevel;
        EXPECT_FLOAT_EQ(shop->MultiplierCheck(), c.m);
    }
}

TEST_F(ShopManagerTest, PackTextsShowTheScaledAmountAndTheDollarPrice) {
    // The level is set before the shop is shown, so the texts come out at this m: 1,000 coins show
    // as 1,100, 75,000 as 82,500, and 750 gems as 825.
    GameManager::gameSaveData.maxLevel = 25;  // m = 1.10
    ShopManager* shop = MakeShop();
    Show(shop);
    EXPECT_EQ(ShopManager::instance.get(), shop);
    EXPECT_EQ(shop->gold1Text->text, "1,100");
    EXPECT_EQ(shop->gold6Text->text, "82,500");
    EXPECT_EQ(shop->gems1Text->text, "11");
    EXPECT_EQ(shop->gems6Text->text, "825");
    EXPECT_EQ(shop->gold1PriceText->text, "$0.99");
    EXPECT_EQ(shop->gold2PriceText->text, "$1.50");
    EXPECT_EQ(shop->gold6PriceText->text, "$1,234.50");
    EXPECT_EQ(shop->gems5PriceText->text, "$19.99");
    // What a pack shows is what it credits.
    const int coins = GameManager::gameSaveData.coin;
    // ManageCoins takes the unscaled pack amount and applies the multiplier itself. Handing it the
    // 1,100 on display would scale twice and credit 1,210.
    shop->ManageCoins(shop->gold1);
    EXPECT_EQ(GameManager::gameSaveData.coin, coins + 1100);
    EXPECT_EQ(StoredGame()->coin, coins + 1100);
}

TEST_F(ShopManagerTest, CreditsAreScaledRoundedHalfToEvenAndSaved) {
    ShopManager* shop = MakeShop();
    struct Case {
        int maxLevel, amount, credited;
    };
    // Single precision: 1.05 x 10 is 10.4999995 and 1.05 x 30 is 31.499998; at m 1.5 the exact
    // halves 4.5 and 7.5 go to the even neighbour.
    const Case cases[] = {{1, 1000, 1000}, {10, 1000, 1050}, {10, 10, 10}, {25, 1000, 1100}, {30, 5, 6},
                          {10, 30, 31}, {100, 3, 4}, {100, 5, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.maxLevel) + " x " + std::to_string(c.amount));
        GameManager::gameSaveData.maxLevel = c.maxLevel;
        // Credits pile up in the same record from case to case, so each case measures from the
        // balances it finds.
        const int coin = GameManager::gameSaveData.coin, gem = GameManager::gameSaveData.gem;
        shop->ManageCoins(c.amount);
        EXPECT_EQ(GameManager::gameSaveData.coin, coin + c.credited);
        shop->ManageGems(c.amount);
        EXPECT_EQ(GameManager::gameSaveData.gem, gem + c.credited);
        // The whole record is compared with the file, so a credit that stayed in memory, or a save
        // that disturbed another field, would show here.
        EXPECT_EQ(*StoredGame(), GameManager::gameSaveData);
    }
}

TEST_F(ShopManagerTest, PowerUpsGoToTheirCountAndAnUnknownIdOnlySaves) {
    ShopManager* shop = MakeShop();
    const GameSaveData start = GameManager::gameSaveData;
    // Each id gets a different amount, so two counts that were swapped could not pass unnoticed.
    shop->ManagePowerUps(0, 2);
    shop->ManagePowerUps(1, 3);
    shop->ManagePowerUps(2, 4);
    shop->ManagePowerUps(3, 5);
    EXPECT_EQ(GameManager::gameSaveData.peak, start.peak + 2);
    EXPECT_EQ(GameManager::gameSaveData.match, start.match + 3);
    EXPECT_EQ(GameManager::gameSaveData.heal, start.heal + 4);
    EXPECT_EQ(GameManager::gameSaveData.kill, start.kill + 5);
    const GameSaveData before = GameManager::gameSaveData;
    const std::string file = GameFile();
    shop->ManagePowerUps(4, 5);
    shop->ManagePowerUps(-1, 5);
    EXPECT_EQ(GameManager::gameSaveData, before);
    // The record has not changed, so it is the fresh IV of a new write that makes the bytes
    // differ; comparing contents could not tell a save from no save.
    EXPECT_NE(GameFile(), file) << "an unknown id still saves";
    EXPECT_EQ(*StoredGame(), before);
}

TEST_F(ShopManagerTest, BuyingTheOfferScalesCurrencyTwiceAndPowerUpsNever) {
    GameManager::gameSaveData.maxLevel = 12;  // m = 1.05
    ShopManager* shop = MakeShop();
    const GameSaveData s0 = GameManager::gameSaveData;
    shop->BuyOffer(0);  // 10000 coins, 25 gems, 1/2/3/4 power-ups
    // The offer's amounts are scaled once, and the crediting scales them again: 10,000 becomes
    // 10,500 and then 11,025.
    EXPECT_EQ(GameManager::gameSaveData.coin, s0.coin + 11025);
    // Rounding after each step matters: 26.25 becomes 26, and 27.3 becomes 27. Scaling 25 by
    // 1.1025 in one go would give 27.56 and credit 28.
    EXPECT_EQ(GameManager::gameSaveData.gem, s0.gem + 27);  // round(1.05 x round(1.05 x 25)) = round(27.3)
    EXPECT_EQ(GameManager::gameSaveData.peak, s0.peak + 1);
    EXPECT_EQ(GameManager::gameSaveData.match, s0.match + 2);
    EXPECT_EQ(GameManager::gameSaveData.heal, s0.heal + 3);
    EXPECT_EQ(GameManager::gameSaveData.kill, s0.kill + 4);
    EXPECT_EQ(*StoredGame(), GameManager::gameSaveData);
    // An index outside the offers credits nothing.
    const GameSaveData s1 = GameManager::gameSaveData;
    // The test offers have indices 0 to 3, so 4 and -1 are the nearest values outside on either
    // side.
    shop->BuyOffer(4);
    shop->BuyOffer(-1);
    EXPECT_EQ(GameManager::gameSaveData, s1);
}

TEST_F(ShopManagerTest, FirstOpeningDrawsAnOfferForTwentyFourHours) {
    ShopManager* shop = MakeShop();
    // An empty shopTime is the state of a save that has never had an offer, which is what makes
    // this opening draw one.
    ASSERT_TRUE(GameManager::gameSaveData.shopTime.empty());
    Show(shop);
    const int index = GameManager::gameSaveData.currentOffer;
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 4);
    // The draw can be any of the four, so the expected texts come from the table at the drawn
    // index and not from fixed numbers.
    const Offers o = TestOffers()[static_cast<size_t>(index)];
    // Equality to the tick works because the manual clock does not run on by itself between the
    // opening and this read.
    EXPECT_EQ(shop->openTime(), engine().clock().LocalTicks());
    EXPECT_EQ(ParseDateTimeText(GameManager::gameSaveData.shopTime),
              engine().clock().LocalTicks() + ShopManager::kOfferTicks);
    // A fresh draw shows plain numbers; never the multiplier.
    EXPECT_EQ(shop->offerCoinsText->text, std::to_string(o.coins));
    EXPECT_EQ(shop->offerGemsText->text, std::to_string(o.gems));
    EXPECT_EQ(shop->superOfferText->text, o.superOffer ? "Super Offer" : "");
    EXPECT_EQ(shop->offerBoardCheckerText->text, std::to_string(o.boardChecker));
    EXPECT_EQ(shop->offerFindNextCardText->text, std::to_string(o.findNextCard));
    EXPECT_EQ(shop->offerFullHealText->text, std::to_string(o.fullHeal));
    EXPECT_EQ(shop->offerInstantKillText->text, std::to_string(o.instantKill));
    ASSERT_TRUE(StoredGame());
    EXPECT_EQ(StoredGame()->shopTime, GameManager::gameSaveData.shopTime);
    EXPECT_EQ(StoredGame()->currentOffer, index);
}

TEST_F(ShopManagerTest, TheOfferStaysWithinTwentyFourHoursAndChangesAfter) {
    ShopManager* shop = MakeShop();
    Show(shop);
    const std::string expiry = GameManager::gameSaveData.shopTime;
    const int index = GameManager::gameSaveData.currentOffer;
    const std::string file = GameFile();
    // Reopened within the 24 hours: same offer, now grouped, and nothing saved.
    double waited = 0.0;
    for (double wait : {1.0, 12 * kHour, 24 * kHour - 3.0}) {
        SCOPED_TRACE(wait);
        // The listed times count from the first opening, so only the difference is waited: 1 s,
        // then 43,199 s, then 43,197 s, ending three seconds short of the full day.
        Wait(wait - waited);
        waited = wait;
        Reopen(shop);
        EXPECT_EQ(GameManager::gameSaveData.shopTime, expiry);
        EXPECT_EQ(GameManager::gameSaveData.currentOffer, index);
        // A reopened offer is written with group separators, unlike a fresh draw: 10000 coins now
        // read 10,000.
        EXPECT_EQ(shop->offerCoinsText->text, FormatThousands(TestOffers()[static_cast<size_t>(index)].coins));
        EXPECT_EQ(GameFile(), file) << "a running offer saves nothing";
    }
    // Reaching the expiry itself ends it: a new draw and a new expiry 24 h from this opening.
    const int64_t expiryTicks = *ParseDateTimeText(expiry);
    // A tick is 100 ns, so dividing by 1e7 gives seconds. The remainder is taken from the clock so
    // that the wait ends on the expiry itself, not somewhere past it.
    Wait(static_cast<double>(expiryTicks - engine().clock().LocalTicks()) / 1e7);
    Reopen(shop);
    // The expiry is compared and not the offer index, because a new draw may land on the same
    // offer again.
    EXPECT_NE(GameManager::gameSaveData.shopTime, expiry);
    EXPECT_EQ(ParseDateTimeText(GameManager::gameSaveData.shopTime),
              engine().clock().LocalTicks() + ShopManager::kOfferTicks);
    EXPECT_NE(GameFile(), file);
    EXPECT_EQ(StoredGame()->shopTime, GameManager::gameSaveData.shopTime);
}

TEST_F(ShopManagerTest, EachDayDrawsAfreshFromAllOffers) {
    ShopManager* shop = MakeShop();
    std::set<int> seen;
    for (int day = 0; day < 40; ++day) {
        Reopen(shop);
        seen.insert(GameManager::gameSaveData.currentOffer);
        // The extra minute puts every reopening past the last expiry, so each pass makes a new
        // draw.
        Wait(24 * kHour + 60.0);
    }
    // With even draws, one given offer would be missing from all 40 with a chance of about 1 in
    // 100,000 (0.75 to the 40th power).
    EXPECT_EQ(seen.size(), 4u) << "every offer comes up over 40 days";
}

TEST_F(ShopManagerTest, NoOfferChangesWhileTheShopIsHidden) {
    ShopManager* shop = MakeShop();
    Show(shop);
    Hide(shop);
    const GameSaveData s = GameManager::gameSaveData;
    // Three days is well past the expiry, so a check that ran while the shop was hidden would have
    // replaced the offer and changed the record.
    Wait(72 * kHour);
    app().RunFrames(3);
    EXPECT_EQ(GameManager::gameSaveData, s);
}

TEST_F(ShopManagerTest, AnUnreadableExpiryOrAnUnknownOfferDrawsANewOne) {
    struct Case {
        const char* shopTime;
        int currentOffer;
    };
    // The first two cases carry a valid offer index, so the text alone must force the draw: one is
    // no date at all, the other is well formed but names 30 February.
    const Case cases[] = {{"not a date", 1}, {"2026-02-30 00:00:00", 1}, {"9999-12-31 23:59:59.9999999", 9},
                          {"9999-12-31 23:59:59.9999999", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shopTime);
        GameManager::gameSaveData.shopTime = c.shopTime;
        GameManager::gameSaveData.currentOffer = c.currentOffer;
        ShopManager* shop = MakeShop();
        Show(shop);
        EXPECT_GE(GameManager::gameSaveData.currentOffer, 0);
        EXPECT_LT(GameManager::gameSaveData.currentOffer, 4);
        EXPECT_EQ(ParseDateTimeText(GameManager::gameSaveData.shopTime),
                  engine().clock().LocalTicks() + ShopManager::kOfferTicks);
        // The shop goes and a frame runs before the next case makes its own, since
        // ShopManager::instance refers to one shop at a time.
        engine().Destroy(shop->gameObject());
        app().RunFrames(1);
    }
}

// An offer drawn while the clock was set ahead (then put right), or an expiry edited far ahead,
// is drawn again; one that ends within the 24 hours stands.
TEST_F(ShopManagerTest, AnExpiryFurtherAheadThanADayDrawsANewOne) {
    struct Case {
        const char* name;
        int64_t ahead;  // ticks from now; 0: the text below
        const char* text;
        bool kept;
    };
    const int64_t day = ShopManager::kOfferTicks;
    // A day is the longest an expiry can lie ahead, as that is what a fresh draw stores, so
    // exactly a day must stand while 10,000,000 ticks more, one second, must not.
    const Case cases[] = {{"drawn 400 days ahead", 400 * day + day, nullptr, false},
                          {"edited to the year 9999", 0, "9999-12-31 23:59:59.9999999", false},
                          {"a second past a day", day + 10'000'000, nullptr, false},
                          {"exactly a day", day, nullptr, true},
                          {"an hour left", day / 24, nullptr, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int64_t now = engine().clock().LocalTicks();
        GameManager::gameSaveData.shopTime = c.text ? c.text : DateTimeText(now + c.ahead);
        // A valid index leaves the expiry as the only reason to draw again.
        GameManager::gameSaveData.currentOffer = 2;
        const std::string stored = GameManager::gameSaveData.shopTime;
        ShopManager* shop = MakeShop();
        Show(shop);
        if (c.kept) {
            EXPECT_EQ(GameManager::gameSaveData.shopTime, stored);
            EXPECT_EQ(GameManager::gameSaveData.currentOffer, 2);
        } else {
            EXPECT_EQ(ParseDateTimeText(GameManager::gameSaveData.shopTime), now + day);
        }
        engine().Destroy(shop->gameObject());
        app().RunFrames(1);
    }
}

TEST_F(ShopManagerTest, TabsShowOneSideAtATime) {
    ShopManager* shop = MakeShop();
    Show(shop);
    // Gems are opened first and gold after, so both directions of the switch are tested whichever
    // tab the shop starts on.
    shop->OpenGem();
    EXPECT_FALSE(shop->goldTab->activeSelf());
    EXPECT_FALSE(shop->goldLine->activeSelf());
    EXPECT_TRUE(shop->gemTab->activeSelf());
    EXPECT_TRUE(shop->gemLine->activeSelf());
    shop->OpenGold();
    EXPECT_TRUE(shop->goldTab->activeSelf());
    EXPECT_TRUE(shop->goldLine->activeSelf());
    EXPECT_FALSE(shop->gemTab->activeSelf());
    EXPECT_FALSE(shop->gemLine->activeSelf());
}

TEST_F(ShopManagerTest, CurrencyDisplayFollowsTheBalancesEachFrame) {
    GameObject* o = engine().CreateObject("Wallet");
    engine().BeginBatch();
    auto* w = o->AddComponent<GemsAndCoins>();
    // Both text fields are set before the first frame runs, because the display writes to them
    // every frame.
    w->coinsText = o->CreateChild("c")->AddComponent<Text>();
    w->gemsText = o->CreateChild("g")->AddComponent<Text>();
    engine().EndBatch();
    GameManager::gameSaveData.coin = 1234567;
    GameManager::gameSaveData.gem = 1000;
    app().RunFrames(1);
    EXPECT_EQ(w->coinsText->text, "1,234,567");
    EXPECT_EQ(w->gemsText->text, "1,000");
    // The balance is changed directly in the record with no call to the display, which must pick
    // it up by reading the record again on the next frame.
    GameManager::gameSaveData.coin = 5;
    app().RunFrames(1);
    EXPECT_EQ(w->coinsText->text, "5");
}

TEST_F(ShopManagerTest, PriceTextFollowsTheNumberCulture) {
    ASSERT_TRUE(SetCulture("de-DE"));
    // The culture changes only the separators; the dollar sign stays in front and two decimals are
    // kept.
    EXPECT_EQ(ShopManager::PriceText(1234.5f), "$1.234,50");
    ASSERT_TRUE(SetCulture("en-US"));
    EXPECT_EQ(ShopManager::PriceText(1234.5f), "$1,234.50");
    EXPECT_EQ(ShopManager::PriceText(0.0f), "$0.00");
}

}  // namespace
}  // namespace lumora::test
