#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/Sprite.h"

namespace lumora {

// The full-screen overlay of scene changes. Its opacity moves by fadeSpeed per second of the
// engine's fixed time step on every interface pass, towards opaque (+1) or clear (-1); the
// Overlay beside it draws the picture over everything at that opacity.
class Fading : public Component {
public:
    static Ref<Fading> instance;

    Sprite fadeOutTexture;  // (scene) plain black when empty
    float fadeSpeed = 0.5f;

private:
    int drawDepth = -100;

public:
    float alpha = 0.0f;

private:
    int fadeDir = -1;

public:
    // Sets the direction (+1 to opaque, -1 to clear) and returns fadeSpeed, which is also the
    // wait the loader gives the fade.
    float BeginFade(int direction);
    int direction() const { return fadeDir; }

    void Awake() override;
    void Start() override;
    void OnGUI() override;

private:
    Ref<Overlay> overlay_;
};

}  // namespace lumora
