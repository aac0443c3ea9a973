#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/services/Purchases.h"
#include "platform/services/Services.h"

namespace lumora::test {

// A purchase service whose answers the test scripts: whether it is available, and how each
// purchase ends (at once with `outcome`, or later through Finish when `outcome` is empty).
// Every started purchase is recorded.
class ScriptedPurchaseService final : public PurchaseService {
public:
    bool available = true;
    std::optional<PurchaseResult> outcome = PurchaseResult::Completed;
    std::vector<std::string> started;

    bool Available() const override { return available; }
    void Buy(const std::string& productId, std::function<void(PurchaseResult)> done) override {
        started.push_back(productId);
        pending_ = std::move(done);
        if (outcome) Finish(*outcome);
    }

    // Ends the waiting purchase (once; later calls do nothing).
    void Finish(PurchaseResult result) {
        if (auto fn = std::exchange(pending_, nullptr)) fn(result);
    }
    bool Waiting() const { return static_cast<bool>(pending_); }

    // Puts a fresh scripted service into the engine and returns it (the engine owns it).
    static ScriptedPurchaseService& Install(Engine& engine) {
        auto svc = std::make_unique<ScriptedPurchaseService>();
        ScriptedPurchaseService& ref = *svc;
        if (!engine.services()) engine.SetServices(std::make_unique<Services>());
        engine.services()->purchases = std::move(svc);
        return ref;
    }

private:
    std::function<void(PurchaseResult)> pending_;
};

}  // namespace lumora::test
