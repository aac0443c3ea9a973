#pragma once
#include <memory>

#include "platform/services/Ads.h"
#include "platform/services/Analytics.h"
#include "platform/services/Haptics.h"
#include "platform/services/Purchases.h"
#include "platform/services/ShareSheet.h"

namespace lumora {

// The platform services the game reaches, each behind its interface. Any may be null; callers
// check (a build without a store simply has no purchases).
struct Services {
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<PurchaseService> purchases;
    std::unique_ptr<AdService> ads;
    std::unique_ptr<ShareSheet> share;
    std::unique_ptr<LinkOpener> links;
    std::unique_ptr<Haptics> haptics;
};

}  // namespace lumora
