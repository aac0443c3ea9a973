#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace lumora {

class AdService;

// The game's one gateway to the advertising service: an interstitial after every first,
// second or third level result (never once the player has bought something), and rewarded
// videos whose reward is named by the request. Survives scene changes; the live one is
// `instance` (a later copy destroys its own object).
class AdsControl : public Component {
public:
    static Ref<AdsControl> instance;
    // The name reported to the callbacks: the local service has one advertiser, the house.
    static constexpr const char* kAdvertiser = "Lumora";

    int32_t adCount = 0;      // level results since the last interstitial attempt
    int32_t adShowCount = 0;  // results to let pass before the next attempt (0..2)
    // Ad unit ids of the phone platforms; the service reads its units from its own set-up.
    std::string androidAdUnitId;
    std::string iosAdUnitId;
    std::string androidAdUnitIdReward;
    std::string iosAdUnitIdReward;
    // The service's debug switch and its on-screen debug writer (optional).
    bool debugMode = false;
    Ref<Text> debugText;

    void Awake() override;
    void OnDestroy() override;

    void ResetAdCount();
    void ShowAd();
    void ShowRewardedAd(const std::string& adName);
    void InterstitialClosed(const std::string& advertiser);
    void CompleteMethod(bool completed, const std::string& advertiser);

    // The interstitial frequency, counted once per level result by the win and lose popups:
    // below adShowCount the result only counts; otherwise the counter resets and an
    // interstitial is attempted.
    void CountLevelResult();

    const std::string& rewardedADType() const { return rewardedADType_; }

private:
    AdService* Service() const;
    std::string rewardedADType_;
};

}  // namespace lumora
