/*
 * Derives the camera's half-height from the window's shape on every update.
 */
#include "frontend/MatchWidth.h"

namespace lumora {

float MatchWidth::HalfHeight(float sceneWidth, float screenWidth, float screenHeight) {
    if (screenWidth <= 0.0f) return 0.0f;
    // 10 units across 1080 x 1920 pixels give about 8.89.
    return sceneWidth / screenWidth * 0.5f * screenHeight;
}

void MatchWidth::Update() { orthographicSize = HalfHeight(sceneWidth, screenPixels.x, screenPixels.y); }

}  // namespace lumora
