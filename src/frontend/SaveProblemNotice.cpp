/*
 * Each frame the live instance does two separate jobs: it times the retries of waiting writes, and
 * it turns newly reported problems into queued messages. Update fills the queue and starts
 * ShowAll, the coroutine that empties it onto the banner. While running_ is set no second ShowAll
 * starts, so messages that arrive meanwhile are picked up by the loop already running.
 */
#include "frontend/SaveProblemNotice.h"

#include "data/GameManager.h"
#include "data/SaveProblems.h"
#include "data/SaveStore.h"
#include "frontend/SaveProblemText.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SingleInstance.h"

namespace lumora {

void SaveProblemNotice::Awake() {
    if (!KeepFirstInstance(this, instance)) return;
    if (banner) banner->SetActive(false);
}

void SaveProblemNotice::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the live notice.
    if (instance.get() == this) instance = {};
}

Component::FrameWork SaveProblemNotice::QuietFrameWork() const {
    if (instance.get() != this) return FrameWork::Idle;
    return SaveProblems::Pending() || SaveStore::PendingWrites() > 0 ? FrameWork::Acts : FrameWork::Idle;
}

void SaveProblemNotice::Update() {
    if (instance.get() != this) return;
    if (SaveStore::PendingWrites() > 0) {
        const double now = engine().time().realtimeSinceStartup;
        // A negative nextRetry_ means no timer is set: writes first seen waiting at 100 s are
        // tried at 105 s, then every 5 s while some remain.
        if (nextRetry_ < 0.0) {
            nextRetry_ = now + kRetrySeconds;
        } else if (now >= nextRetry_) {
            nextRetry_ = now + kRetrySeconds;
            if (SaveStore::RetryPendingWrites(GameManager::saveSettings) == 0) {
                Log::Info("the saves that waited are written");
                nextRetry_ = -1.0;
            }
        }
    } else {
        nextRetry_ = -1.0;
    }
    if (!SaveProblems::Pending()) return;
    for (std::string& m : SaveProblemMessages(SaveProblems::Take())) {
        Log::Warn("told the player: {}", m);
        queue_.push_back(std::move(m));
    }
    if (banner && !running_) StartCoroutine(ShowAll());
}

Routine SaveProblemNotice::ShowAll() {
    running_ = true;
    while (!queue_.empty() && banner) {
        showing_ = std::move(queue_.front());
        queue_.pop_front();
        if (message) message->text = showing_;
        banner->SetActive(true);
        co_await WaitRealtime(kShowSeconds);
    }
    showing_.clear();
    if (banner) banner->SetActive(false);
    running_ = false;
}

}  // namespace lumora
