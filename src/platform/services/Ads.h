#pragma once
#include <functional>

namespace lumora {

enum class AdResult { Finished, Skipped, Failed };

// Interstitials and rewarded videos. The desktop build shows local house advertisements as an
// in-game overlay; tests plug in a scripted service.
class AdService {
public:
    virtual ~AdService() = default;
    virtual bool InterstitialReady() const = 0;
    virtual bool RewardedReady() const = 0;
    // `closed` runs once when the player has closed it.
    virtual void ShowInterstitial(std::function<void()> closed) = 0;
    // `done` runs once: Finished only when watched to the end.
    virtual void ShowRewarded(std::function<void(AdResult)> done) = 0;
};

}  // namespace lumora
