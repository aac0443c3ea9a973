#include "frontend/Fading.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace lumora {

Ref<Fading> Fading::instance;

float Fading::BeginFade(int direction) {
    fadeDir = direction;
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
}

void Fading::OnGUI() {
    alpha += static_cast<float>(fadeDir) * fadeSpeed * engine().time().fixedDeltaTime;
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (Overlay* o = overlay_.get()) {
        o->texture = fadeOutTexture;
        o->alpha = alpha;
        o->drawDepth = drawDepth;
    }
}

}  // namespace lumora
