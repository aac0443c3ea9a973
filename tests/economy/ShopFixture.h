/*
 * Builds a shop object that starts switched off, fills in pack sizes, prices and offers, and gives
 * each label field its own Text child before handing the component to the test. A test calls
 * MakeShop, sets up any save data it needs, then calls Show to activate the object. Reopen and
 * Wait stand for a later visit and for time passing between visits. The save records come from the
 * base fixture, so every test begins from a new game.
 */
#pragma once
#include <string>
#include <vector>

#include "economy/EconomyFixture.h"
#include "economy/ShopManager.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"

namespace lumora::test {

// A shop with every label wired and known packs and offers, hidden until Show().
class ShopFixture : public EconomyFixture {
protected:
    // In seconds, the unit Wait takes.
    static constexpr double kHour = 3600.0;

    // Coins and gems differ in all four offers, so a credited amount points to exactly one of
    // them.
    static std::vector<Offers> TestOffers() {
        return {
            {false, 10000, 25, 1, 2, 3, 4},
            {true, 2500, 10, 5, 0, 0, 1},
            {false, 40000, 100, 2, 2, 2, 2},
            {true, 1234, 1, 0, 1, 0, 1},
        };
    }

    ShopManager* MakeShop(std::vector<Offers> offers = TestOffers()) {
        GameObject* o = engine().CreateObject("Shop");
        // Switched off before the component is added, so the fields and labels below are filled in
        // while the shop is still hidden.
        o->SetActive(false);
        auto* s = o->AddComponent<ShopManager>();
        s->gold1 = 1000, s->gold2 = 2500, s->gold3 = 6000, s->gold4 = 13000, s->gold5 = 30000, s->gold6 = 75000;
        s->priceGold1 = 0.99f, s->priceGold2 = 1.5f, s->priceGold3 = 4.99f, s->priceGold4 = 9.99f,
        s->priceGold5 = 19.99f, s->priceGold6 = 1234.5f;
        s->gems1 = 10, s->gems2 = 25, s->gems3 = 60, s->gems4 = 130, s->gems5 = 300, s->gems6 = 750;
        s->priceGems1 = 0.99f, s->priceGems2 = 1.99f, s->priceGems3 = 4.99f, s->priceGems4 = 9.99f,
        s->priceGems5 = 19.99f, s->priceGems6 = 49.99f;
        s->offers = std::move(offers);
        auto text = [o](const std::string& n) { return o->CreateChild(n)->AddComponent<Text>(); };
        // These arrays hold pointers to the component's own fields, so the loop below assigns
        // straight into the shop. Index i belongs to pack i + 1.
        Ref<Text>* gold[] = {&s->gold1Text, &s->gold2Text, &s->gold3Text, &s->gold4Text, &s->gold5Text, &s->gold6Text};
        Ref<Text>* goldP[] = {&s->gold1PriceText, &s->gold2PriceText, &s->gold3PriceText,
                              &s->gold4PriceText, &s->gold5PriceText, &s->gold6PriceText};
        Ref<Text>* gems[] = {&s->gems1Text, &s->gems2Text, &s->gems3Text, &s->gems4Text, &s->gems5Text, &s->gems6Text};
        Ref<Text>* gemsP[] = {&s->gems1PriceText, &s->gems2PriceText, &s->gems3PriceText,
                              &s->gems4PriceText, &s->gems5PriceText, &s->gems6PriceText};
        for (int i = 0; i < 6; ++i) {
            *gold[i] = text("gold" + std::to_string(i + 1));
            *goldP[i] = text("goldPrice" + std::to_string(i + 1));
            *gems[i] = text("gems" + std::to_string(i + 1));
            *gemsP[i] = text("gemsPrice" + std::to_string(i + 1));
        }
        s->superOfferText = text("super");
        s->offerCoinsText = text("offerCoins");
        s->offerGemsText = text("offerGems");
        s->offerBoardCheckerText = text("boardChecker");
        s->offerFindNextCardText = text("findNextCard");
        s->offerFullHealText = text("fullHeal");
        s->offerInstantKillText = text("instantKill");
        s->goldTab = o->CreateChild("goldTab");
        s->goldLine = o->CreateChild("goldLine");
        s->gemTab = o->CreateChild("gemTab");
        s->gemLine = o->CreateChild("gemLine");
        return s;
    }
    static void Show(ShopManager* s) { s->gameObject()->SetActive(true); }
    static void Hide(ShopManager* s) { s->gameObject()->SetActive(false); }
    // A frame runs between hiding and showing, so the shop spends one whole frame inactive, as it
    // would between two visits.
    void Reopen(ShopManager* s) {
        Hide(s);
        app().RunFrames(1);
        Show(s);
    }
    // Calendar time moves with the manual clock.
    void Wait(double seconds) { app().clock().Advance(seconds); }
};

}  // namespace lumora::test
