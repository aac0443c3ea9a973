#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/Sprite.h"

namespace lumora {

// The full-screen overlay of scene changes. Its opacity moves on real time towards opaque (+1)
// or clear (-1), a whole sweep taking fadeSpeed seconds whatever the frame rate (the loader
// waits the same fadeSpeed, so the scene changes under full cover); the Overlay beside it
// draws the picture over everything at that opacity.
class Fading : public Component {
public:
    static Ref<Fading> instance;

    Sprite fadeOutTexture;  // (scene) plain black when empty
    float fadeSpeed = 0.5f;  // seconds of real time from clear to opaque (and back)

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
    FrameWork QuietFrameWork() const override { return FrameWork::Animates; }

private:
    Ref<Overlay> overlay_;
    double lastPass_ = 0.0;  // real time of the last interface pass (several may fall in a frame)
};

}  // namespace lumora
