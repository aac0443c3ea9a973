#pragma once
#include <functional>

#include "platform/core/Object.h"
#include "platform/services/Ads.h"

namespace lumora {

class Engine;
class GameObject;

// The desktop build's advertising: house advertisements drawn by the game itself as an overlay
// over everything (a root object that survives scene changes and swallows taps while shown).
//  - Interstitial: a parchment panel advertising the game's own shop offer, closed by its button.
//  - Rewarded video: a dark panel with a countdown of kRewardedSeconds of real time (so it runs
//    while a popup holds the game's time scale at 0). Closing before the end reports Skipped;
//    once the countdown is over the "Collect" button (or the close button) reports Finished.
// One advertisement at a time: while one is on screen, neither kind is ready.
class LocalAdService final : public AdService {
public:
    static constexpr float kRewardedSeconds = 5.0f;
    static constexpr int kOverlayOrder = 10000;

    explicit LocalAdService(Engine& engine);

    bool InterstitialReady() const override { return !Showing(); }
    bool RewardedReady() const override { return !Showing(); }
    void ShowInterstitial(std::function<void()> closed) override;
    void ShowRewarded(std::function<void(AdResult)> done) override;

    bool Showing() const;
    // The overlay's root object while an advertisement is shown, else nullptr.
    GameObject* overlay() const;

private:
    GameObject* BuildFrame(const char* name, const char* panelSheet);

    Engine& engine_;
    Ref<GameObject> overlay_;
};

// Gives the engine the local advertising service (the desktop app calls this at start-up).
void InstallLocalAdService(Engine& engine);

}  // namespace lumora
