#pragma once
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace lumora {

// Camera fitter: keeps exactly sceneWidth world units across the screen, whatever its shape,
// by setting the camera's orthographic half-height each frame. The engine draws in canvas
// units, so the half-height is kept here for the world-space layers that read it; the window
// backend sets screenPixels to the window's size.
class MatchWidth : public Component {
public:
    float sceneWidth = 10.0f;
    Vec2 screenPixels{1080.0f, 1920.0f};
    float orthographicSize = 0.0f;  // the camera's half-height in world units

    static float HalfHeight(float sceneWidth, float screenWidth, float screenHeight);
    void Update() override;
    FrameWork QuietFrameWork() const override { return FrameWork::Animates; }
};

}  // namespace lumora
