#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/services/Purchases.h"

namespace lumora {

// The shop's connection to the in-app purchase service: the game's thirteen consumable
// products, purchases started by the pack and offer buttons, and the crediting of a completed
// purchase through the live shop (ShopManager.instance). Every completed purchase also
// switches interstitial advertisements off for good (GameSaveData.removeAds, read by
// AdsControl).
class IAP : public Component {
public:
    // What ProcessPurchase answers the store: the purchase is done, or it must be reported
    // again later (a pack bought while no shop exists to credit it).
    enum class PurchaseProcessingResult { Complete, Pending };

    std::string goldProductId1 = "com.thornwickbay.lumora.gold1";
    std::string goldProductId2 = "com.thornwickbay.lumora.gold2";
    std::string goldProductId3 = "com.thornwickbay.lumora.gold3";
    std::string goldProductId4 = "com.thornwickbay.lumora.gold4";
    std::string goldProductId5 = "com.thornwickbay.lumora.gold5";
    std::string goldProductId6 = "com.thornwickbay.lumora.gold6";
    std::string gemProductId1 = "com.thornwickbay.lumora.gem1";
    std::string gemProductId2 = "com.thornwickbay.lumora.gem2";
    std::string gemProductId3 = "com.thornwickbay.lumora.gem3";
    std::string gemProductId4 = "com.thornwickbay.lumora.gem4";
    std::string gemProductId5 = "com.thornwickbay.lumora.gem5";
    std::string gemProductId6 = "com.thornwickbay.lumora.gem6";
    std::string offerProductId = "com.thornwickbay.lumora.offer";

    void Start() override { InitializePurchasing(); }

    void InitializePurchasing();
    void BuyGold(int goldID);
    void BuyGem(int gemID);
    void BuyOffer();

    // Listener side of the purchase service.
    void OnInitialized(PurchaseService* controller);
    void OnInitializeFailed(const std::string& reason);
    PurchaseProcessingResult ProcessPurchase(const std::string& productId);
    void OnPurchaseFailed(const std::string& productId, const std::string& reason);

    // The registered products (all consumable), in registration order: gold 1-6, gem 1-6,
    // offer. Empty before InitializePurchasing.
    const std::vector<std::string>& products() const { return products_; }
    bool initialized() const { return StoreController() != nullptr; }

    // The identifier of coin or gem pack n (1..6), or nullptr.
    const std::string* GoldProductId(int n) const;
    const std::string* GemProductId(int n) const;

    // The purchase service's name for an outcome other than completed.
    static const char* FailureReason(PurchaseResult result);

private:
    PurchaseService* Service() const;
    // The controller kept at initialisation, while it is still the engine's service.
    PurchaseService* StoreController() const;
    void Purchase(const std::string& productId);

    PurchaseService* m_StoreController = nullptr;
    std::vector<std::string> products_;
};

}  // namespace lumora
