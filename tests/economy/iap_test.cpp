// The in-app store: the thirteen products, purchases started by the buttons, crediting through
// the shop exactly once, failures that change nothing, and interstitials switched off for good.
#include <gtest/gtest.h>

#include <string>

#include "economy/AdsControl.h"
#include "economy/IAP.h"
#include "economy/ShopFixture.h"
#include "platform/core/Log.h"
#include "support/ScriptedAdService.h"
#include "support/ScriptedPurchaseService.h"

namespace lumora::test {
namespace {

// Adds a scripted store to the shop fixture. Tests start a purchase on the IAP component, let the
// scripted store answer it at once or later, and compare the save data before and after.
class IAPTest : public ShopFixture {
protected:
    // Installed before any test creates an IAP component, which needs the service when it
    // initializes.
    IAPTest() : store(ScriptedPurchaseService::Install(engine())) {}

    // The shop screen as built: the shop and the store on one object, shown, first frame run.
    IAP* OpenShop() {
        // The IAP component is added while the object is still hidden, so both components start
        // together when the shop is shown.
        shop = MakeShop();
        iap = shop->gameObject()->AddComponent<IAP>();
        Show(shop);
        app().RunFrames(1);
        return iap;
    }

    ScriptedPurchaseService& store;
    LogCapture log;
    ShopManager* shop = nullptr;
    IAP* iap = nullptr;
};

TEST_F(IAPTest, RegistersTheThirteenConsumablesInOrderBeforeTheFirstFrame) {
    OpenShop();
    const std::string base = "com.thornwickbay.lumora.";
    // Must stop the test on failure, because the loop below indexes up to entry 11.
    ASSERT_EQ(iap->products().size(), 13u);
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(iap->products()[n - 1], base + "gold" + std::to_string(n));
        // Gold packs take entries 0 to 5 and gem packs 6 to 11, so gem1 sits at 1 + 5 = 6, and the
        // offer comes last at 12.
        EXPECT_EQ(iap->products()[n + 5], base + "gem" + std::to_string(n));
    }
    EXPECT_EQ(iap->products()[12], base + "offer");
    EXPECT_TRUE(iap->initialized());
    EXPECT_EQ(log.Count("In-App Purchasing successfully initialized"), 1);
}

// Each product, bought through its button, credits its pack (scaled at maxLevel 12: m 1.05)
// once, turns interstitials off and saves.
TEST_F(IAPTest, EachProductCreditsWhatItShouldOnce) {
    // Set before the shop opens, so the packs are already scaled when it is first shown.
    GameManager::gameSaveData.maxLevel = 12;
    OpenShop();
    struct Case {
        const char* id;
        void (*buy)(IAP*);
        int coins, gems, peak;
    };
    // Amounts are the pack size times 1.05, rounded to a whole number: 1000 coins become 1050, and
    // 25 gems become 26.25, credited as 26.
    const Case cases[] = {
        {"gold1", [](IAP* i) { i->BuyGold(1); }, 1050, 0, 0},
        {"gold2", [](IAP* i) { i->BuyGold(2); }, 2625, 0, 0},
        {"gold3", [](IAP* i) { i->BuyGold(3); }, 6300, 0, 0},
        {"gold4", [](IAP* i) { i->BuyGold(4); }, 13650, 0, 0},
        {"gold5", [](IAP* i) { i->BuyGold(5); }, 31500, 0, 0},
        {"gold6", [](IAP* i) { i->BuyGold(6); }, 78750, 0, 0},
        {"gem1", [](IAP* i) { i->BuyGem(1); }, 0, 10, 0},  // 10.4999995 in single precision
        {"gem2", [](IAP* i) { i->BuyGem(2); }, 0, 26, 0},
        {"gem3", [](IAP* i) { i->BuyGem(3); }, 0, 63, 0},
        {"gem4", [](IAP* i) { i->BuyGem(4); }, 0, 136, 0},
        {"gem5", [](IAP* i) { i->BuyGem(5); }, 0, 315, 0},
        {"gem6", [](IAP* i) { i->BuyGem(6); }, 0, 787, 0},  // 787.49994
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Switched back before each purchase, since the previous one turned it on and would hide a
        // product that fails to do so.
        GameManager::gameSaveData.removeAds = false;
        const GameSaveData before = GameManager::gameSaveData;
        const size_t started = store.started.size();
        // Cleared so that the count at the end covers this purchase alone.
        log.Clear();
        c.buy(iap);
        ASSERT_EQ(store.started.size(), started + 1);
        EXPECT_EQ(store.started.back(), std::string("com.thornwickbay.lumora.") + c.id);
        app().RunFrames(2);
        EXPECT_EQ(GameManager::gameSaveData.coin, before.coin + c.coins);
        EXPECT_EQ(GameManager::gameSaveData.gem, before.gem + c.gems);
        EXPECT_EQ(GameManager::gameSaveData.peak, before.peak);
        EXPECT_TRUE(GameManager::gameSaveData.removeAds);
        EXPECT_EQ(*StoredGame(), GameManager::gameSaveData);
        EXPECT_EQ(log.Count(std::string("Purchase Complete - Product: com.thornwickbay.lumora.") + c.id), 1);
    }
}

TEST_F(IAPTest, TheOfferCreditsTheOfferOnShow) {
    OpenShop();
    // The shop chose this index when it opened, so the test reads it and looks up the same entry
    // in the offer list.
    const int shown = GameManager::gameSaveData.currentOffer;
    const Offers o = TestOffers()[static_cast<size_t>(shown)];
    const GameSaveData before = GameManager::gameSaveData;
    iap->BuyOffer();
    EXPECT_EQ(store.started.back(), "com.thornwickbay.lumora.offer");
    EXPECT_EQ(GameManager::gameSaveData.coin, before.coin + o.coins);  // m is 1 at level 1
    EXPECT_EQ(GameManager::gameSaveData.gem, before.gem + o.gems);
    EXPECT_EQ(GameManager::gameSaveData.peak, before.peak + o.boardChecker);
    EXPECT_EQ(GameManager::gameSaveData.match, before.match + o.findNextCard);
    EXPECT_EQ(GameManager::gameSaveData.heal, before.heal + o.fullHeal);
    EXPECT_EQ(GameManager::gameSaveData.kill, before.kill + o.instantKill);
    EXPECT_TRUE(GameManager::gameSaveData.removeAds);
    EXPECT_EQ(GameManager::gameSaveData.currentOffer, shown) << "buying the offer does not end it";
}

TEST_F(IAPTest, ACancelledOrFailedPurchaseCreditsNothingAndLeavesAdsOn) {
    OpenShop();
    struct Case {
        PurchaseResult result;
        const char* reason;
    };
    for (const Case& c : {Case{PurchaseResult::Cancelled, "UserCancelled"}, Case{PurchaseResult::Failed, "Unknown"}}) {
        SCOPED_TRACE(c.reason);
        // With no outcome set, the purchase stays waiting until Finish answers it, which lets
        // frames pass in between.
        store.outcome.reset();
        const GameSaveData before = GameManager::gameSaveData;
        // The file's bytes are kept as well as the records, to show that a failed purchase does
        // not even write a save.
        const std::string file = GameFile();
        iap->BuyGold(4);
        ASSERT_TRUE(store.Waiting());
        app().RunFrames(3);
        store.Finish(c.result);
        store.Finish(PurchaseResult::Completed);  // a second answer is not taken
        app().RunFrames(1);
        EXPECT_EQ(GameManager::gameSaveData, before);
        EXPECT_FALSE(GameManager::gameSaveData.removeAds);
        EXPECT_EQ(GameFile(), file);
        EXPECT_EQ(log.Count(std::string("Purchase failed - Product: 'com.thornwickbay.lumora.gold4', "
                                        "PurchaseFailureReason: ") + c.reason), 1);
    }
}

TEST_F(IAPTest, ACompletedPurchaseSwitchesInterstitialsOffForGood) {
    // Installed before the AdsControl is created, so the control works with the scripted service
    // from the start.
    ScriptedAdService& ads = ScriptedAdService::Install(engine());
    AdsControl* control = engine().CreateObject("AdsControl")->AddComponent<AdsControl>();
    control->adShowCount = 0;
    control->CountLevelResult();
    EXPECT_EQ(ads.interstitialsShown, 1) << "before any purchase an interstitial comes";
    OpenShop();
    store.outcome.reset();
    iap->BuyGem(1);
    // The interstitial above drew a new random gap, so it is set to 0 again to make the next
    // result due.
    control->adShowCount = 0;
    control->CountLevelResult();
    EXPECT_EQ(ads.interstitialsShown, 2) << "a purchase still waiting changes nothing";
    store.Finish(PurchaseResult::Completed);
    // A gap is at most 2, so an interstitial would come by the third result at the latest. Six
    // results would have shown at least two if ads were still on.
    for (int result = 0; result < 6; ++result) control->CountLevelResult();
    EXPECT_EQ(ads.interstitialsShown, 2);
    // Saved: a later run reads the switch from the file.
    ASSERT_TRUE(StoredGame());
    EXPECT_TRUE(StoredGame()->removeAds);
}

TEST_F(IAPTest, PackNumbersOutsideOneToSixDoNothing) {
    OpenShop();
    // The values just outside each end of the range, plus a negative one.
    for (int n : {0, 7, -1}) {
        iap->BuyGold(n);
        iap->BuyGem(n);
    }
    EXPECT_TRUE(store.started.empty());
}

TEST_F(IAPTest, AnUnknownProductCreditsNothingButCompletesAndTurnsAdsOff) {
    OpenShop();
    const GameSaveData before = GameManager::gameSaveData;
    // Called directly, since no button leads to an unlisted product. Complete settles the purchase
    // although nothing was credited, and the steps shared by all purchases, switching ads off and
    // saving, still run.
    EXPECT_EQ(iap->ProcessPurchase("com.thornwickbay.lumora.gold7"), IAP::PurchaseProcessingResult::Complete);
    EXPECT_EQ(GameManager::gameSaveData.coin, before.coin);
    EXPECT_EQ(GameManager::gameSaveData.gem, before.gem);
    EXPECT_TRUE(GameManager::gameSaveData.removeAds);
    EXPECT_TRUE(StoredGame()->removeAds);
    EXPECT_EQ(log.Count("Purchase Complete - Product: com.thornwickbay.lumora.gold7"), 1);
}

TEST_F(IAPTest, WithoutAStoreTheButtonsAreIgnored) {
    // Set before the shop opens, because the IAP component initializes while OpenShop runs.
    store.available = false;
    OpenShop();
    EXPECT_FALSE(iap->initialized());
    EXPECT_EQ(log.Count("In-App Purchasing initialize failed: NoProductsAvailable"), 1);
    const GameSaveData before = GameManager::gameSaveData;
    iap->BuyGold(1);
    iap->BuyOffer();
    EXPECT_TRUE(store.started.empty());
    EXPECT_EQ(GameManager::gameSaveData, before);
}

TEST_F(IAPTest, APurchaseAnsweredAfterTheShopIsGoneCreditsNothing) {
    OpenShop();
    store.outcome.reset();
    iap->BuyGold(6);
    // Taken while the purchase is waiting. Any credit from gold6 would show up as 75000 more
    // coins.
    const GameSaveData before = GameManager::gameSaveData;
    // The shop and the IAP component share this object, so both are gone when the store answers.
    engine().Destroy(shop->gameObject());
    app().RunFrames(1);
    store.Finish(PurchaseResult::Completed);
    EXPECT_EQ(GameManager::gameSaveData, before);
    // With no shop at all, a pack is left for the store to report again.
    IAP* lone = engine().CreateObject("LoneStore")->AddComponent<IAP>();
    // Pending differs from the Complete given for an unknown product: this pack is real and still
    // owed, so it must not be settled before a shop can credit it.
    EXPECT_EQ(lone->ProcessPurchase("com.thornwickbay.lumora.gold1"), IAP::PurchaseProcessingResult::Pending);
    EXPECT_EQ(GameManager::gameSaveData, before);
}

}  // namespace
}  // namespace lumora::test
