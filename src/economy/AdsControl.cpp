#include "economy/AdsControl.h"
#include "platform/core/SingleInstance.h"

#include "data/GameManager.h"
#include "economy/RewardedVideoReceiver.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"

namespace lumora {

Ref<AdsControl> AdsControl::instance;

void AdsControl::Awake() {
    KeepFirstInstance(this, instance);
    // The rest of the set-up runs for a discarded copy too; its draw only uses up one number of
    // the shared generator. The local service is ready as soon as it exists; a phone build's
    // service would be asked to initialise here.
    adShowCount = engine().random().Int(0, 2);
}

void AdsControl::OnDestroy() {
    if (instance.get() == this) instance.Reset();
}

AdService* AdsControl::Service() const {
    Services* s = engine().services();
    return s ? s->ads.get() : nullptr;
}

void AdsControl::ResetAdCount() {
    adCount = 0;
    adShowCount = engine().random().Int(0, 2);
}

void AdsControl::ShowAd() {
    if (GameManager::gameSaveData.removeAds) return;
    AdService* ads = Service();
    if (!ads || !ads->InterstitialReady()) return;
    Ref<AdsControl> self(this);
    ads->ShowInterstitial([self] {
        if (auto* me = self.get()) me->InterstitialClosed(kAdvertiser);
    });
}

void AdsControl::CountLevelResult() {
    if (adCount < adShowCount) {
        ++adCount;
        return;
    }
    ResetAdCount();
    ShowAd();
}

void AdsControl::InterstitialClosed(const std::string& advertiser) {
    if (!debugMode) return;
    const std::string line = "Interstitial closed from: " + advertiser + " -> Resume Game ";
    Log::Write(line);
    if (debugText) debugText->text = line;
}

void AdsControl::ShowRewardedAd(const std::string& adName) {
    rewardedADType_ = adName;
    AdService* ads = Service();
    if (!ads || !ads->RewardedReady()) return;
    Ref<AdsControl> self(this);
    ads->ShowRewarded([self](AdResult result) {
        if (auto* me = self.get()) me->CompleteMethod(result == AdResult::Finished, kAdvertiser);
    });
}

void AdsControl::CompleteMethod(bool completed, const std::string& /*advertiser*/) {
    if (!completed) return;
    RewardedVideoReceiver* battle = RewardedVideoReceiver::Current();
    if (!battle) {
        // The battle was left while the video played: there is nothing to grant to.
        Log::Write("Rewarded video finished outside a battle: " + rewardedADType_);
        return;
    }
    if (rewardedADType_ == "Double") {
        battle->DoubleRewards();
    } else if (rewardedADType_ == "Recollect") {
        battle->RecollectRewards();
    } else if (rewardedADType_ == "Continue") {
        battle->Continue_Watch_Complete();
    }
}

}  // namespace lumora
