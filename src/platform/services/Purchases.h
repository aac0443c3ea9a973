#pragma once
#include <functional>
#include <string>

namespace lumora {

enum class PurchaseResult { Completed, Cancelled, Failed };

// In-app purchases of consumable products. The desktop build has a local test store that asks
// the player to confirm; a phone build plugs in the platform's store here.
class PurchaseService {
public:
    virtual ~PurchaseService() = default;
    virtual bool Available() const = 0;
    // Starts a purchase; `done` is called once, later or at once, with the outcome.
    virtual void Buy(const std::string& productId, std::function<void(PurchaseResult)> done) = 0;
};

}  // namespace lumora
