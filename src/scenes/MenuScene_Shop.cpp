// The shop popup of the menu (and of level select).
#include <optional>
#include <string>

#include "economy/GemsAndCoins.h"
#include "economy/IAP.h"
#include "economy/LocalTestStore.h"
#include "economy/ShopManager.h"
#include "platform/services/Services.h"
#include "scenes/MenuScene_Shop.h"
#include "scenes/UiBuild.h"

namespace lumora {
namespace {

const Color kInk = Color::Hex(0x3A2A1A);
const Color kGold = Color::Hex(0xE8B13A);
const Color kRed = Color::Hex(0xE0553A);

// Pack amounts and shown prices, and the offers the timed offer is drawn from.
constexpr int32_t kGoldPacks[6] = {1000, 2500, 6000, 13000, 30000, 75000};
constexpr float kGoldPrices[6] = {0.99f, 1.99f, 4.99f, 9.99f, 19.99f, 49.99f};
constexpr int32_t kGemPacks[6] = {10, 25, 60, 130, 300, 750};
constexpr float kGemPrices[6] = {0.99f, 1.99f, 4.99f, 9.99f, 19.99f, 49.99f};
// One price for whichever offer is drawn. The buy button and the test store's dialog both read it,
// so they show the same figure.
constexpr float kOfferPrice = 4.99f;
// Each row is filled in the order the members of Offers are declared, so reordering that struct
// would change what these numbers mean.
const Offers kOffers[] = {
    {false, 5000, 10, 2, 2, 2, 1},
    {true, 10000, 25, 5, 5, 5, 3},
    {false, 3000, 15, 3, 1, 2, 1},
    {true, 20000, 50, 10, 10, 10, 5},
};

// Returns the text it was given, so it can wrap a MakeText call inside an assignment.
Text* Ink(Text* t) {
    t->color = kInk;
    t->outline = false;
    return t;
}

// The shop has numbered fields instead of arrays, so these pointer tables line them up with the
// constants. At i = 2, gold3 becomes 6000 and priceGold3 4.99, while gems3 becomes 60 and
// priceGems3 4.99.
void SetPackData(ShopManager* shop) {
    int32_t* gold[] = {&shop->gold1, &shop->gold2, &shop->gold3, &shop->gold4, &shop->gold5, &shop->gold6};
    float* goldPrice[] = {&shop->priceGold1, &shop->priceGold2, &shop->priceGold3,
                          &shop->priceGold4, &shop->priceGold5, &shop->priceGold6};
    int32_t* gems[] = {&shop->gems1, &shop->gems2, &shop->gems3, &shop->gems4, &shop->gems5, &shop->gems6};
    float* gemPrice[] = {&shop->priceGems1, &shop->priceGems2, &shop->priceGems3,
                         &shop->priceGems4, &shop->priceGems5, &shop->priceGems6};
    for (int i = 0; i < 6; ++i) {
        *gold[i] = kGoldPacks[i];
        *goldPrice[i] = kGoldPrices[i];
        *gems[i] = kGemPacks[i];
        *gemPrice[i] = kGemPrices[i];
    }
    // Replaces the whole list rather than appending, so filling the shop again would not duplicate
    // the offers.
    shop->offers.assign(std::begin(kOffers), std::end(kOffers));
}

// One pack button: icon, amount and shown price; both labels go to the shop.
void PackButton(GameObject* tab, const std::string& name, Vec2 pos, const char* icon, Ref<Text>& amount,
                Ref<Text>& price, std::function<void()> onClick) {
    // Built without a caption because the button carries two texts of its own. Both start empty
    // and are written into the Refs passed in, which are the shop's own fields.
    Button* b = ui::MakeButton(tab, name, pos, {450, 160}, "", std::move(onClick), {"UI/Button", 0});
    GameObject* o = b->gameObject();
    ui::MakeImage(o, "Icon", {-160, 0}, {100, 100}, {icon, 0});
    Text* a = ui::MakeText(o, "Amount", {45, 32}, {300, 64}, "", 50.0f);
    a->font = FontFace::Display;
    amount = a;
    price = ui::MakeText(o, "Price", {45, -36}, {300, 56}, "", 40.0f, kGold);
}

}  // namespace

GameObject* BuildShopPanel(Engine& engine, GameObject* parent, const std::string& name) {
    GameObject* popup = ui::MakePopup(parent, name, {1000, 1760}, "");
    // Both components sit on the popup object itself, so they are shown and hidden along with it.
    auto* shop = popup->AddComponent<ShopManager>();
    auto* iap = popup->AddComponent<IAP>();
    SetPackData(shop);
    // Callbacks hold these Refs instead of raw pointers and test them first, so a call that comes
    // after the popup is gone does nothing.
    Ref<ShopManager> shopRef(shop);
    Ref<IAP> iapRef(iap);

    Text* title = Ink(ui::MakeText(popup, "Title", {0, 800}, {800, 110}, "Shop", 84.0f));
    title->font = FontFace::Display;

    // Currencies.
    auto* wallet = ui::Node(popup, "GemsAndCoins", {0, 685}, {900, 90})->AddComponent<GemsAndCoins>();
    ui::MakeImage(wallet->gameObject(), "CoinIcon", {-250, 0}, {80, 80}, {"Icons/Coin", 0});
    wallet->coinsText = Ink(ui::MakeText(wallet->gameObject(), "Coins", {-90, 0}, {220, 70}, "", 50.0f));
    ui::MakeImage(wallet->gameObject(), "GemIcon", {110, 0}, {80, 80}, {"Icons/Gem", 0});
    wallet->gemsText = Ink(ui::MakeText(wallet->gameObject(), "Gems", {270, 0}, {220, 70}, "", 50.0f));

    // Tabs.
    shop->goldTabButton = ui::MakeButton(popup, "CoinsTabButton", {-225, 560}, {430, 120}, "Coins", [shopRef] {
        if (shopRef) shopRef->OpenGold();
    });
    shop->gemTabButton = ui::MakeButton(popup, "GemsTabButton", {225, 560}, {430, 120}, "Gems", [shopRef] {
        if (shopRef) shopRef->OpenGem();
    }, {"UI/ButtonGreen", 0});
    // Each line is centred under its tab button: the button ends at y = 500 and the line spans 494
    // to 482.
    shop->goldLine = ui::MakeImage(popup, "GoldLine", {-225, 488}, {430, 12}, {}, kGold)->gameObject();
    shop->gemLine = ui::MakeImage(popup, "GemLine", {225, 488}, {430, 12}, {}, kGold)->gameObject();
    // The two containers share one origin and their packs use the same coordinates, so just one of
    // them should be active at a time.
    GameObject* goldTab = ui::Node(popup, "GoldTab", {0, 0});
    GameObject* gemTab = ui::Node(popup, "GemTab", {0, 0});
    shop->goldTab = goldTab;
    shop->gemTab = gemTab;

    // Pointers to the shop's label fields, in pack order, so that the loop below can have
    // PackButton fill them directly.
    Ref<Text>* goldTexts[] = {&shop->gold1Text, &shop->gold2Text, &shop->gold3Text,
                              &shop->gold4Text, &shop->gold5Text, &shop->gold6Text};
    Ref<Text>* goldPrices[] = {&shop->gold1PriceText, &shop->gold2PriceText, &shop->gold3PriceText,
                               &shop->gold4PriceText, &shop->gold5PriceText, &shop->gold6PriceText};
    Ref<Text>* gemTexts[] = {&shop->gems1Text, &shop->gems2Text, &shop->gems3Text,
                             &shop->gems4Text, &shop->gems5Text, &shop->gems6Text};
    Ref<Text>* gemPrices[] = {&shop->gems1PriceText, &shop->gems2PriceText, &shop->gems3PriceText,
                              &shop->gems4PriceText, &shop->gems5PriceText, &shop->gems6PriceText};
    // Counts from 1 because BuyGold and BuyGem are given pack numbers; the tables are indexed with
    // n - 1.
    for (int n = 1; n <= 6; ++n) {
        // Odd packs go left and even ones right, and the integer division gives the row. For n = 5
        // the row is 2, so the pack sits at x = -235, y = 370 - 350 = 20. Buttons 160 high on a
        // step of 175 leave a gap of 15.
        const Vec2 pos{(n % 2 == 1) ? -235.0f : 235.0f, 370.0f - 175.0f * static_cast<float>((n - 1) / 2)};
        // The callback copies n, so each button keeps its own pack number after the loop has moved
        // on.
        PackButton(goldTab, "GoldPack" + std::to_string(n), pos, "Icons/Coin", *goldTexts[n - 1],
                   *goldPrices[n - 1], [iapRef, n] {
                       if (iapRef) iapRef->BuyGold(n);
                   });
        PackButton(gemTab, "GemPack" + std::to_string(n), pos, "Icons/Gem", *gemTexts[n - 1], *gemPrices[n - 1],
                   [iapRef, n] {
                       if (iapRef) iapRef->BuyGem(n);
                   });
    }
    // Selects the coin tab once the tabs, lines and pack labels have been handed to the shop, so
    // it starts with one tab chosen.
    shop->OpenGold();

    // The timed offer.
    GameObject* offer = ui::MakeImage(popup, "Offer", {0, -360}, {940, 540}, {"UI/PanelDark", 0})->gameObject();
    // Positions from here on are relative to the offer panel, which spans y = -90 to -630 in the
    // popup, 30 below the last row of packs.
    Text* offerTitle = ui::MakeText(offer, "OfferTitle", {0, 222}, {860, 70}, "24-Hour Offer", 56.0f, kGold);
    offerTitle->font = FontFace::Display;
    shop->superOfferText = ui::MakeText(offer, "SuperOffer", {0, 160}, {860, 54}, "", 44.0f, kRed);
    ui::MakeImage(offer, "CoinIcon", {-300, 80}, {90, 90}, {"Icons/Coin", 0});
    shop->offerCoinsText = ui::MakeText(offer, "OfferCoins", {-150, 80}, {200, 70}, "", 50.0f);
    ui::MakeImage(offer, "GemIcon", {80, 80}, {90, 90}, {"Icons/Gem", 0});
    shop->offerGemsText = ui::MakeText(offer, "OfferGems", {230, 80}, {200, 70}, "", 50.0f);
    // Holds a pointer to the shop's Ref, so the loop stores each new count label in the shop and
    // not in a copy.
    struct PowerUp {
        const char* name;
        const char* icon;
        Ref<Text>* text;
    };
    const PowerUp powerUps[] = {
        {"OfferBoardChecker", "Icons/Reveal", &shop->offerBoardCheckerText},
        {"OfferFindNextCard", "Icons/NextCard", &shop->offerFindNextCardText},
        {"OfferFullHeal", "Icons/Potion", &shop->offerFullHealText},
        {"OfferInstantKill", "Icons/Kill", &shop->offerInstantKillText},
    };
    for (int i = 0; i < 4; ++i) {
        // Column centres fall at -330, -110, 110 and 330. In the first, the icon covers -420 to
        // -330 and the count -330 to -230, so they touch but do not overlap.
        const float x = -330.0f + 220.0f * static_cast<float>(i);
        ui::MakeImage(offer, std::string(powerUps[i].name) + "Icon", {x - 45, -40}, {90, 90}, {powerUps[i].icon, 0});
        *powerUps[i].text = ui::MakeText(offer, powerUps[i].name, {x + 50, -40}, {100, 70}, "", 48.0f);
    }
    ui::MakeButton(offer, "BuyOfferButton", {0, -185}, {460, 130}, "Buy " + ShopManager::PriceText(kOfferPrice),
                   [iapRef] {
                       if (iapRef) iapRef->BuyOffer();
                   },
                   {"UI/ButtonGreen", 0});

    Ref<GameObject> self(popup);
    // Only hides the popup; the object and its components are kept for the next time it is shown.
    ui::MakeButton(popup, "CloseButton", {0, -770}, {380, 130}, "Close", [self] {
        if (self) self->SetActive(false);
    }, {"UI/ButtonRed", 0});

    // The desktop test store's dialog names what is being bought, as the shop shows it then.
    Services* services = engine.services();
    // The cast gives null for another kind of store and for an empty pointer, so with no services,
    // no store or a different store this step is skipped.
    if (auto* store = services ? dynamic_cast<LocalTestStore*>(services->purchases.get()) : nullptr) {
        // Runs when the store asks, not now, so it may outlive the popup; it then returns nullopt,
        // as it does for an id that matches no product.
        store->SetDescriber([shopRef, iapRef](const std::string& id) -> std::optional<LocalTestStore::Listing> {
            ShopManager* s = shopRef.get();
            IAP* i = iapRef.get();
            if (!s || !i) return std::nullopt;
            // Read on each call so the listing follows the multiplier of that moment. It goes into
            // the amount text but not into the price.
            const float m = s->MultiplierCheck();
            for (int n = 1; n <= 6; ++n) {
                // The result is dereferenced directly, so the loop must stay within pack numbers
                // that have a product id. A match at n = 3 lists the amount set from 6000, with
                // the multiplier applied, and the price set from 4.99.
                if (id == *i->GoldProductId(n))
                    return LocalTestStore::Listing{ShopManager::AmountText(m, s->GoldAmount(n)) + " Coins",
                                                   ShopManager::PriceText(s->GoldPrice(n))};
                if (id == *i->GemProductId(n))
                    return LocalTestStore::Listing{ShopManager::AmountText(m, s->GemsAmount(n)) + " Gems",
                                                   ShopManager::PriceText(s->GemsPrice(n))};
            }
            // The offer is listed by a fixed name and price, whichever offer was drawn, so its
            // contents do not appear in the listing.
            if (id == i->offerProductId) return LocalTestStore::Listing{"24-Hour Offer", ShopManager::PriceText(kOfferPrice)};
            return std::nullopt;
        });
    }
    return popup;
}

}  // namespace lumora
