/*
 * Turns the save store's disk-full notice into a log line and a timed banner.
 */
#include "frontend/SaveProblemNotice.h"

#include "data/SaveStore.h"
#include "platform/core/Log.h"
#include "platform/core/SingleInstance.h"

namespace lumora {

void SaveProblemNotice::Awake() {
    if (!KeepFirstInstance(this, instance)) return;
    if (banner) banner->SetActive(false);
}

void SaveProblemNotice::OnDestroy() {
    if (instance.get() == this) instance = {};
}

Component::FrameWork SaveProblemNotice::QuietFrameWork() const {
    return instance.get() == this && SaveStore::DiskFullNoticePending() ? FrameWork::Acts : FrameWork::Idle;
}

void SaveProblemNotice::Update() {
    // The instance test comes first: a duplicate must not take the notice, which would then be
    // lost to the live one.
    if (instance.get() != this || !SaveStore::TakeDiskFullNotice()) return;
    Log::Warn("{}", kDiskFullText);
    if (banner) StartCoroutine(ShowFor(kShowSeconds));
}

Routine SaveProblemNotice::ShowFor(float seconds) {
    banner->SetActive(true);
    co_await WaitRealtime(seconds);
    // Tested again because the banner may have been destroyed during the wait.
    if (banner) banner->SetActive(false);
}

}  // namespace lumora
