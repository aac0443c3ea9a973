#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "economy/Offers.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace lumora {

// The shop screen: six coin packs and six gem packs sold through the in-app store, and one
// timed offer that changes every 24 hours. The store (IAP) calls back here to credit what was
// bought; every credit grows with the player's progress (MultiplierCheck) and is saved at once.
// The live shop is `instance`.
class ShopManager : public Component {
public:
    static inline Ref<ShopManager> instance;
    static constexpr int kPacks = 6;
    static constexpr int64_t kOfferTicks = 24LL * 3600 * 10'000'000;  // an offer runs 24 hours

    // Pack amounts and shown prices (scene data). The prices are display texts only; what the
    // store charges is the store's business.
    int32_t gold1 = 0, gold2 = 0, gold3 = 0, gold4 = 0, gold5 = 0, gold6 = 0;
    float priceGold1 = 0, priceGold2 = 0, priceGold3 = 0, priceGold4 = 0, priceGold5 = 0, priceGold6 = 0;
    int32_t gems1 = 0, gems2 = 0, gems3 = 0, gems4 = 0, gems5 = 0, gems6 = 0;
    float priceGems1 = 0, priceGems2 = 0, priceGems3 = 0, priceGems4 = 0, priceGems5 = 0, priceGems6 = 0;

    // (scene) pack labels
    Ref<Text> gold1Text, gold2Text, gold3Text, gold4Text, gold5Text, gold6Text;
    Ref<Text> gold1PriceText, gold2PriceText, gold3PriceText, gold4PriceText, gold5PriceText, gold6PriceText;
    Ref<Text> gems1Text, gems2Text, gems3Text, gems4Text, gems5Text, gems6Text;
    Ref<Text> gems1PriceText, gems2PriceText, gems3PriceText, gems4PriceText, gems5PriceText, gems6PriceText;

    // (scene) the offers the timed offer is drawn from, and its labels
    std::vector<Offers> offers;
    Ref<Text> superOfferText, offerCoinsText, offerGemsText;
    Ref<Text> offerBoardCheckerText, offerFindNextCardText, offerFullHealText, offerInstantKillText;

    // (scene) tabs: the pages, the lines under their buttons and the buttons, the open one
    // drawn selected (and not pressable) like every open tab of the game
    Ref<GameObject> goldTab, goldLine, gemTab, gemLine;
    Ref<Button> goldTabButton, gemTabButton;

    // Created: becomes the instance and fills the pack texts. Shown: the offer timer.
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // 1 + (maxLevel / 10) / 10 x 0.5 in single precision: 1.0 below level 10, +0.05 per ten.
    float MultiplierCheck() const;
    void ManageCoins(int amount);
    void ManageGems(int amount);
    // id 0 peak, 1 match, 2 heal, 3 kill; any other id only saves.
    void ManagePowerUps(int id, int amount);
    void BuyOffer(int offer);
    void GenerateNewOffer();
    void OpenGold();
    void OpenGem();

    // Pack n (1..6) amounts and shown prices; 0 outside 1..6.
    int32_t GoldAmount(int n) const;
    int32_t GemsAmount(int n) const;
    float GoldPrice(int n) const;
    float GemsPrice(int n) const;

    // Texts as the shop shows them: m x amount with thousands separators and no decimals, in
    // the same rounding as the credit; "$" and the price with two decimals.
    static std::string AmountText(float multiplier, int32_t amount);
    static std::string PriceText(float price);

    int64_t openTime() const { return openTime_; }

private:
    void ShowTab(bool gold);
    void FillPackTexts();
    void OfferTimer();
    void ShowOffer(const Offers& offer, bool grouped);

    int64_t openTime_ = 0;        // local ticks at the last showing
    std::string openTimeString_;  // declared for the phone build's text form; unused
};

}  // namespace lumora
