#include <string>

#include "battle/GameplayControl.h"
#include "economy/LocalAdService.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/services/Services.h"
#include "sim/Battle.h"
#include "sim/BattleScreen.h"

namespace lumora::sim {

namespace {

// Frames a player takes to read a popup before tapping on it (half a second).
constexpr int kPopupReadFrames = 30;

}  // namespace

LocalAdService* Battle::Ads() const {
    Services* s = app_->engine().services();
    return s ? dynamic_cast<LocalAdService*>(s->ads.get()) : nullptr;
}

bool Battle::WatchVideoContinue(GameplayControl& gc) {
    LocalAdService* ads = Ads();
    GameObject* watch = gc.continueGO->Find("ContinueWatchButton");
    if (!ads || !watch) return false;
    // An interstitial counted on this result covers the popup: a player closes it first.
    for (int guard = 0; guard < 4 && ads->Showing(); ++guard) {
        GameObject* close = ads->overlay()->Find("Panel/Close");
        if (!close) return false;
        Step(close);
    }
    Step(watch);
    GameObject* video = ads->overlay();
    if (!video || video->name != "HouseAdVideo") return false;
    // Watched to the end: the countdown runs on real time, then "Collect" shows.
    const int maxFrames = static_cast<int>((LocalAdService::kRewardedSeconds + 2.0f) * 60.0f);
    GameObject* collect = nullptr;
    for (int i = 0; i < maxFrames; ++i) {
        collect = video->Find("Panel/Collect");
        if (collect && collect->activeInHierarchy()) break;
        Step();
    }
    if (!collect || !collect->activeInHierarchy()) return false;
    Step(collect);
    return !Shown(gc.losePopup);
}

bool Battle::TryContinue(GameplayControl& gc) {
    const ContinuePolicy policy = setup_.continues ? *setup_.continues
                                  : strategy_->TakesContinues() ? ContinuePolicy::Gems
                                                                : ContinuePolicy::None;
    if (policy == ContinuePolicy::None) return false;
    // A player reads the popup first; meanwhile it counts the result for the advertising, which
    // may put an interstitial over it.
    for (int i = 0; i < kPopupReadFrames; ++i) Step();
    if (policy == ContinuePolicy::Videos && WatchVideoContinue(gc)) {
        ++report_.continuesByVideo;
        return true;
    }
    if (!Shown(gc.losePopup) || !Shown(gc.continueGO)) return false;
    if (LocalAdService* ads = Ads())
        for (int guard = 0; guard < 4 && ads->Showing(); ++guard) {
            GameObject* close = ads->overlay()->Find("Panel/Close");
            if (!close) return false;
            Step(close);
        }
    GameObject* pay = gc.continueGO->Find("ContinueGemButton");
    if (!pay) return false;
    Step(pay);
    return !Shown(gc.losePopup);
}

}  // namespace lumora::sim
