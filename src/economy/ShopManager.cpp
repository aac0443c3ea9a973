/*
 * Fills the shop's labels, credits purchases to the save and keeps one timed offer running. Awake
 * writes the pack labels, while each OnEnable runs OfferTimer, which shows the stored offer again
 * or draws a new one. Credits go through ManageCoins, ManageGems and ManagePowerUps, which change
 * GameManager::gameSaveData and save it; BuyOffer is built from these three. The offer lives in
 * that same save as an index into offers and an expiry text, so it outlasts the screen.
 */
#include "economy/ShopManager.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "data/GameManager.h"
#include "platform/core/DateTimeText.h"
#include "platform/core/Engine.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Saturate.h"

namespace lumora {
namespace {

// A label the scene leaves unset is skipped, so callers need no null checks.
void SetText(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.get()) t->text = text;
}

// The decimal mark of the number culture (the group separator comes from FormatThousands).
const char* DecimalMark() {
    const std::string& c = CurrentCulture();
    return (c == "de-DE" || c == "fr-FR") ? "," : ".";
}

}  // namespace

void ShopManager::Awake() {
    instance = this;
    FillPackTexts();
}

void ShopManager::OnEnable() { OfferTimer(); }

void ShopManager::OnDestroy() {
    // Only the current instance clears the reference: if another shop has already taken it in
    // Awake, the old one's destruction must not wipe it.
    if (instance.get() == this) instance.Reset();
}

float ShopManager::MultiplierCheck() const {
    // Integer division drops the units, so the factor moves in steps: level 37 gives 3 tens and 1
    // + 0.3 x 0.5 = 1.15, the same as level 30.
    const int32_t tens = GameManager::gameSaveData.maxLevel / 10;
    return 1.0f + static_cast<float>(tens) / 10.0f * 0.5f;
}

int32_t ShopManager::GoldAmount(int n) const {
    const int32_t v[] = {gold1, gold2, gold3, gold4, gold5, gold6};
    return n >= 1 && n <= kPacks ? v[n - 1] : 0;
}
int32_t ShopManager::GemsAmount(int n) const {
    const int32_t v[] = {gems1, gems2, gems3, gems4, gems5, gems6};
    return n >= 1 && n <= kPacks ? v[n - 1] : 0;
}
float ShopManager::GoldPrice(int n) const {
    const float v[] = {priceGold1, priceGold2, priceGold3, priceGold4, priceGold5, priceGold6};
    return n >= 1 && n <= kPacks ? v[n - 1] : 0.0f;
}
float ShopManager::GemsPrice(int n) const {
    const float v[] = {priceGems1, priceGems2, priceGems3, priceGems4, priceGems5, priceGems6};
    return n >= 1 && n <= kPacks ? v[n - 1] : 0.0f;
}

std::string ShopManager::AmountText(float multiplier, int32_t amount) {
    // A tie goes to the even neighbour: 1.5 x 3 = 4.5 shows 4, while 1.5 x 5 = 7.5 shows 8.
    const float scaled = multiplier * static_cast<float>(amount);
    return FormatThousands(RoundHalfEven(scaled));
}

std::string ShopManager::PriceText(float price) {
    // Whole cents of the shown price (0.99f is 0.9900000095...).
    const int64_t cents = std::llround(static_cast<double>(price) * 100.0);
    // The sign is split off because quotient and remainder of a negative count would both carry
    // it. With a point as decimal mark, -1.05 becomes 105 cents and reads -$1.05, the cents padded
    // to two digits.
    const int64_t mag = cents < 0 ? -cents : cents;
    return fmt::format("{}${}{}{:02d}", cents < 0 ? "-" : "", FormatThousands(mag / 100), DecimalMark(), mag % 100);
}

void ShopManager::FillPackTexts() {
    const float m = MultiplierCheck();
    // The four tables run in parallel: entry n - 1 belongs to pack n, in the order used by
    // GoldAmount and its siblings. A label out of place would show another pack's figure.
    const Ref<Text>* goldTexts[] = {&gold1Text, &gold2Text, &gold3Text, &gold4Text, &gold5Text, &gold6Text};
    const Ref<Text>* goldPrices[] = {&gold1PriceText, &gold2PriceText, &gold3PriceText,
                                     &gold4PriceText, &gold5PriceText, &gold6PriceText};
    const Ref<Text>* gemTexts[] = {&gems1Text, &gems2Text, &gems3Text, &gems4Text, &gems5Text, &gems6Text};
    const Ref<Text>* gemPrices[] = {&gems1PriceText, &gems2PriceText, &gems3PriceText,
                                    &gems4PriceText, &gems5PriceText, &gems6PriceText};
    for (int n = 1; n <= kPacks; ++n) {
        SetText(*goldTexts[n - 1], AmountText(m, GoldAmount(n)));
        SetText(*goldPrices[n - 1], PriceText(GoldPrice(n)));
        SetText(*gemTexts[n - 1], AmountText(m, GemsAmount(n)));
        SetText(*gemPrices[n - 1], PriceText(GemsPrice(n)));
    }
}

// Takes the unscaled amount and applies the multiplier itself, rounding as AmountText does, so at
// an unchanged level the credit matches the pack's label. The addition saturates, so a huge stored
// balance cannot wrap round to a negative one.
void ShopManager::ManageCoins(int amount) {
    GameSaveData& s = GameManager::gameSaveData;
    s.coin = SaturatingAdd(s.coin, RoundHalfEven(MultiplierCheck() * static_cast<float>(amount)));
    GameManager::SaveGameData();
}

void ShopManager::ManageGems(int amount) {
    GameSaveData& s = GameManager::gameSaveData;
    s.gem = SaturatingAdd(s.gem, RoundHalfEven(MultiplierCheck() * static_cast<float>(amount)));
    GameManager::SaveGameData();
}

// Amounts are credited as given; unlike coins and gems, power-ups do not grow with the multiplier.
void ShopManager::ManagePowerUps(int id, int amount) {
    GameSaveData& s = GameManager::gameSaveData;
    switch (id) {
        // Held to int: the stocks come from an editable save.
        case 0: s.peak = SaturatingAdd(s.peak, amount); break;
        case 1: s.match = SaturatingAdd(s.match, amount); break;
        case 2: s.heal = SaturatingAdd(s.heal, amount); break;
        case 3: s.kill = SaturatingAdd(s.kill, amount); break;
        default: break;
    }
    GameManager::SaveGameData();
}

void ShopManager::BuyOffer(int offer) {
    if (offer < 0 || offer >= static_cast<int>(offers.size())) {
        // Only reachable with a stored index the shop has not replaced yet: nothing to credit.
        Log::Warning(fmt::format("Offer {} is not in the shop's {} offers; nothing credited", offer, offers.size()));
        return;
    }
    const Offers o = offers[static_cast<size_t>(offer)];
    // At level 100 the factor is 1.5, so an offer of 100 coins passes on 150 and credits 225. Each
    // of the six calls below saves on its own.
    const float m = MultiplierCheck();
    // ManageCoins/ManageGems scale again: the player gets round(m x round(m x coins)).
    ManageCoins(RoundHalfEven(static_cast<float>(o.coins) * m));
    ManageGems(RoundHalfEven(static_cast<float>(o.gems) * m));
    ManagePowerUps(0, o.boardChecker);
    ManagePowerUps(1, o.findNextCard);
    ManagePowerUps(2, o.fullHeal);
    ManagePowerUps(3, o.instantKill);
}

// grouped adds thousands separators to coins and gems only. A fresh draw passes false and the
// stored offer shown again passes true, so 1500 has no separator at first and gains one at a later
// showing.
void ShopManager::ShowOffer(const Offers& o, bool grouped) {
    SetText(superOfferText, o.superOffer ? "Super Offer" : "");
    SetText(offerCoinsText, grouped ? FormatThousands(o.coins) : std::to_string(o.coins));
    SetText(offerGemsText, grouped ? FormatThousands(o.gems) : std::to_string(o.gems));
    SetText(offerBoardCheckerText, std::to_string(o.boardChecker));
    SetText(offerFindNextCardText, std::to_string(o.findNextCard));
    SetText(offerFullHealText, std::to_string(o.fullHeal));
    SetText(offerInstantKillText, std::to_string(o.instantKill));
}

void ShopManager::GenerateNewOffer() {
    // With nothing to draw from, the stored index and the labels stay as they were.
    if (offers.empty()) {
        Log::Warning("The shop has no offers to draw from");
        return;
    }
    // The previous offer is not excluded, so the same one can come up twice running.
    const int index = engine().random().Int(0, static_cast<int>(offers.size()) - 1);
    ShowOffer(offers[static_cast<size_t>(index)], false);
    // Only the index is stored here. The expiry is written by OfferTimer, so calling this method
    // directly swaps the offer without extending its time.
    GameManager::gameSaveData.currentOffer = index;
    GameManager::SaveGameData();
}

void ShopManager::OfferTimer() {
    // The clock is read once, so the expiry test and a new expiry are based on the same moment.
    openTime_ = engine().clock().LocalTicks();
    GameSaveData& s = GameManager::gameSaveData;
    if (!s.shopTime.empty()) {
        const std::optional<int64_t> expiry = ParseDateTimeText(s.shopTime);
        const bool known = s.currentOffer >= 0 && s.currentOffer < static_cast<int>(offers.size());
        // An expiry that cannot be read, or an index outside today's offers, counts as expired.
        // So does one further ahead than an offer lasts: drawn while the clock was set ahead (or
        // edited to the year 9999), it would otherwise stand until that date.
        if (!expiry) Log::Warning("Shop offer expiry unreadable, drawing a new offer: " + s.shopTime);
        // Exactly kOfferTicks ahead is still accepted, because that is what remains if the shop is
        // shown again at the very moment of the draw.
        const bool tooFar = expiry && *expiry - openTime_ > kOfferTicks;
        if (tooFar) Log::Warning("Shop offer expiry is more than a day ahead, drawing a new offer: " + s.shopTime);
        // The comparison is strict: a shop opened exactly at the expiry draws a new offer.
        if (expiry && known && openTime_ < *expiry && !tooFar) {
            ShowOffer(offers[static_cast<size_t>(s.currentOffer)], true);
            return;
        }
    }
    GenerateNewOffer();
    // Written after the draw and saved a second time, since GenerateNewOffer saved while shopTime
    // still held the old text.
    s.shopTime = DateTimeText(openTime_ + kOfferTicks);
    GameManager::SaveGameData();
}

void ShopManager::OpenGold() { ShowTab(true); }

void ShopManager::OpenGem() { ShowTab(false); }

// Both tabs are set on every call, so the result does not depend on which one was open before.
void ShopManager::ShowTab(bool gold) {
    if (GameObject* o = goldTab.get()) o->SetActive(gold);
    if (GameObject* o = goldLine.get()) o->SetActive(gold);
    if (GameObject* o = gemTab.get()) o->SetActive(!gold);
    if (GameObject* o = gemLine.get()) o->SetActive(!gold);
    for (auto [button, open] : {std::pair{goldTabButton.get(), gold}, std::pair{gemTabButton.get(), !gold}})
        if (button) {
            button->selected = open;
            button->interactable = !open;
        }
}

}  // namespace lumora
