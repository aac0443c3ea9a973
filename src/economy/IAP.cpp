/*
 * Opens the connection to the engine's purchase service and turns a finished purchase into coins,
 * gems or an offer. InitializePurchasing must succeed before the Buy methods can start anything:
 * they resolve a pack number to a product id and pass it to Purchase, which needs a controller.
 * The service's answer arrives in a callback that leads to ProcessPurchase or OnPurchaseFailed.
 * Crediting goes through the shop, after which the game data is saved.
 */
#include "economy/IAP.h"

#include <fmt/format.h>

#include "data/GameManager.h"
#include "economy/ShopManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"

namespace lumora {

PurchaseService* IAP::Service() const {
    Services* s = engine().services();
    return s ? s->purchases.get() : nullptr;
}

// The kept pointer is compared with the engine's current service before it is handed out, so a
// service removed since initialisation yields nullptr instead of a stale pointer.
PurchaseService* IAP::StoreController() const {
    return m_StoreController && m_StoreController == Service() ? m_StoreController : nullptr;
}

// Pack numbers start at 1 and the array at 0, so 1 gives ids[0] and 6 gives ids[5], while 0 or 7
// gives nullptr. The result points at this component's own field and is valid only while the
// component lives.
const std::string* IAP::GoldProductId(int n) const {
    const std::string* ids[] = {&goldProductId1, &goldProductId2, &goldProductId3,
                                &goldProductId4, &goldProductId5, &goldProductId6};
    return n >= 1 && n <= 6 ? ids[n - 1] : nullptr;
}

const std::string* IAP::GemProductId(int n) const {
    const std::string* ids[] = {&gemProductId1, &gemProductId2, &gemProductId3,
                                &gemProductId4, &gemProductId5, &gemProductId6};
    return n >= 1 && n <= 6 ? ids[n - 1] : nullptr;
}

void IAP::InitializePurchasing() {
    // Clearing first keeps a second call from listing the products twice.
    products_.clear();
    for (int n = 1; n <= 6; ++n) products_.push_back(*GoldProductId(n));
    for (int n = 1; n <= 6; ++n) products_.push_back(*GemProductId(n));
    products_.push_back(offerProductId);
    // The local and scripted services need no product list up front: they are ready as soon
    // as they exist. A phone store would take products_ here and answer later.
    PurchaseService* service = Service();
    if (!service) {
        OnInitializeFailed("PurchasingUnavailable");
        return;
    }
    if (!service->Available()) {
        OnInitializeFailed("NoProductsAvailable");
        return;
    }
    OnInitialized(service);
}

void IAP::OnInitialized(PurchaseService* controller) {
    m_StoreController = controller;
    Log::Write("In-App Purchasing successfully initialized");
}

void IAP::OnInitializeFailed(const std::string& reason) {
    Log::Write(fmt::format("In-App Purchasing initialize failed: {}", reason));
}

void IAP::BuyGold(int goldID) {
    if (const std::string* id = GoldProductId(goldID)) Purchase(*id);
}

void IAP::BuyGem(int gemID) {
    if (const std::string* id = GemProductId(gemID)) Purchase(*id);
}

void IAP::BuyOffer() { Purchase(offerProductId); }

const char* IAP::FailureReason(PurchaseResult result) {
    switch (result) {
        case PurchaseResult::Cancelled: return "UserCancelled";
        case PurchaseResult::Failed: return "Unknown";
        case PurchaseResult::Completed: break;
    }
    return "";
}

void IAP::Purchase(const std::string& productId) {
    PurchaseService* controller = StoreController();
    if (!controller) {
        // Tapped before the store answered (or without a store): nothing to start.
        Log::Write("Purchase ignored, store not initialized: " + productId);
        return;
    }
    Ref<IAP> self(this);
    // The id is captured by value because the answer may come after this call has returned and the
    // caller's string is gone.
    controller->Buy(productId, [self, productId](PurchaseResult result) {
        IAP* me = self.get();
        if (!me) {
            Log::Warning("Purchase reported after the shop closed: " + productId);
            return;
        }
        if (result == PurchaseResult::Completed) me->ProcessPurchase(productId);
        else me->OnPurchaseFailed(productId, FailureReason(result));
    });
}

IAP::PurchaseProcessingResult IAP::ProcessPurchase(const std::string& id) {
    ShopManager* shop = ShopManager::instance.get();
    // Pack and offer ids need the shop. Testing that before anything is changed means a pending
    // purchase leaves the game data untouched.
    const bool needsShop = id == offerProductId || [&] {
        for (int n = 1; n <= 6; ++n)
            if (id == *GoldProductId(n) || id == *GemProductId(n)) return true;
        return false;
    }();
    if (needsShop && !shop) {
        // Nothing to credit it through: leave it to the store to report again.
        Log::Warning("Purchase pending, no shop to credit it: " + id);
        return PurchaseProcessingResult::Pending;
    }
    bool credited = false;
    // A matching id made needsShop true, so shop is not null here. The credited flag ends the loop
    // at the first match and keeps the gem loop and the offer from crediting the same purchase
    // again.
    for (int n = 1; n <= 6 && !credited; ++n)
        if (id == *GoldProductId(n)) {
            shop->ManageCoins(shop->GoldAmount(n));
            credited = true;
        }
    for (int n = 1; n <= 6 && !credited; ++n)
        if (id == *GemProductId(n)) {
            shop->ManageGems(shop->GemsAmount(n));
            credited = true;
        }
    if (!credited && id == offerProductId) shop->BuyOffer(GameManager::gameSaveData.currentOffer);
    GameManager::gameSaveData.removeAds = true;
    GameManager::SaveGameData();
    Log::Write("Purchase Complete - Product: " + id);
    return PurchaseProcessingResult::Complete;
}

void IAP::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    Log::Write(fmt::format("Purchase failed - Product: '{}', PurchaseFailureReason: {}", productId, reason));
}

}  // namespace lumora
