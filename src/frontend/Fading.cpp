#include "frontend/Fading.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace lumora {

Ref<Fading> Fading::instance;

float Fading::BeginFade(int direction) {
    fadeDir = direction;
    lastPass_ = engine().time().realtimeSinceStartup;  // the sweep starts now, not at the last pass
    return fadeSpeed;
}

void Fading::Awake() {
    Overlay* o = gameObject()->GetComponent<Overlay>();
    if (!o) o = gameObject()->AddComponent<Overlay>();
    overlay_ = o;
}

void Fading::Start() {
    if (!instance) {
        instance = this;
    } else if (instance.get() != this) {
        engine().Destroy(gameObject());
    }
    engine().time().timeScale = 1.0f;
    alpha = 0.0f;
    lastPass_ = engine().time().realtimeSinceStartup;
}

void Fading::OnGUI() {
    // Real time since the last pass: the fade runs while the game is paused, and a second pass
    // in the same frame adds nothing.
    const double now = engine().time().realtimeSinceStartup;
    const double elapsed = now - lastPass_;
    lastPass_ = now;
    if (fadeSpeed > 0.0f)
        alpha += static_cast<float>(fadeDir * elapsed / fadeSpeed);
    else
        alpha = fadeDir > 0 ? 1.0f : 0.0f;
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (Overlay* o = overlay_.get()) {
        o->texture = fadeOutTexture;
        o->alpha = alpha;
        o->drawDepth = drawDepth;
    }
}

}  // namespace lumora
