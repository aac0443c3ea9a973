#pragma once

namespace lumora {

// The engine's view of time for the current frame.
//  - game time advances by frame time x timeScale and stands still at timeScale 0;
//  - real time advances by the frame time whatever the scale.
struct Time {
    double time = 0.0;               // game time since start
    double realtimeSinceStartup = 0.0;
    float deltaTime = 0.0f;          // game seconds of this frame
    float unscaledDeltaTime = 0.0f;  // real seconds of this frame
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;    // the fixed time step
    float maximumDeltaTime = 1.0f / 3.0f;  // a long stall never becomes one huge step
    long frameCount = 0;
};

}  // namespace lumora
