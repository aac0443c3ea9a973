#include "frontend/LoadSceneFading.h"
#include "platform/core/SingleInstance.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace lumora {

Ref<LoadSceneFading> LoadSceneFading::instance;

void LoadSceneFading::Awake() {
    if (KeepFirstInstance(this, instance)) SceneExit::Register(*this, *this);
}

void LoadSceneFading::FadeTo(const std::string& sceneName) {
    if (loadSequence.Running()) return;
    loadSequence = StartCoroutine(LoadSequence(sceneName), "LoadSceneFading");
}

Routine LoadSceneFading::LoadSequence(std::string sceneName) {
    float wait = 0.0f;
    if (Fading* f = fading.get()) {
        f->alpha = 0.0f;
        wait = f->BeginFade(1);
    }
    // Real time: a paused game (time scale 0) can still leave.
    co_await WaitRealtime(wait);
    // The cut happens under full cover, even when the sweep's last step rounded short of it.
    if (Fading* f = fading.get()) f->alpha = 1.0f;
    engine().LoadScene(sceneName);
    co_await NextFrame();
    if (Fading* f = fading.get()) {
        f->alpha = 1.0f;
        f->BeginFade(-1);
    }
    loadSequence.Reset();
}

}  // namespace lumora
