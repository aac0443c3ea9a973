#pragma once
#include <functional>
#include <optional>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/services/Ads.h"
#include "platform/services/Services.h"

namespace lumora::test {

// An advertising service whose answers the test scripts: what is available, and how a rewarded
// video ends (at once with `rewardedOutcome`, or later through EndRewarded when it is empty).
class ScriptedAdService final : public AdService {
public:
    bool interstitialAvailable = true;
    bool rewardedAvailable = true;
    std::optional<AdResult> rewardedOutcome = AdResult::Finished;
    bool closeInterstitialAtOnce = true;

    int interstitialsShown = 0;
    int rewardedShown = 0;

    bool InterstitialReady() const override { return interstitialAvailable; }
    bool RewardedReady() const override { return rewardedAvailable; }

    void ShowInterstitial(std::function<void()> closed) override {
        ++interstitialsShown;
        pendingClose_ = std::move(closed);
        if (closeInterstitialAtOnce) CloseInterstitial();
    }
    void ShowRewarded(std::function<void(AdResult)> done) override {
        ++rewardedShown;
        pendingDone_ = std::move(done);
        if (rewardedOutcome) EndRewarded(*rewardedOutcome);
    }

    void CloseInterstitial() {
        if (auto fn = std::exchange(pendingClose_, nullptr)) fn();
    }
    void EndRewarded(AdResult result) {
        if (auto fn = std::exchange(pendingDone_, nullptr)) fn(result);
    }
    bool RewardedOpen() const { return static_cast<bool>(pendingDone_); }

    // Puts a fresh scripted service into the engine and returns it (the engine owns it).
    static ScriptedAdService& Install(Engine& engine) {
        auto svc = std::make_unique<ScriptedAdService>();
        ScriptedAdService& ref = *svc;
        if (!engine.services()) engine.SetServices(std::make_unique<Services>());
        engine.services()->ads = std::move(svc);
        return ref;
    }

private:
    std::function<void()> pendingClose_;
    std::function<void(AdResult)> pendingDone_;
};

}  // namespace lumora::test
