#pragma once

namespace lumora {

class Engine;

// Calm motion, for players whom movement on screen unsettles: the battle band does not shake,
// cards shake less on a miss, effect pictures are smaller, and the phone does not vibrate. What
// happens in the game is the same either way. The player's choice in Settings (stored as
// "ReducedMotion", 1 on, 0 off) wins; until there is one, the system's wish does (a browser's
// prefers-reduced-motion, Engine::systemReducedMotion).
inline constexpr const char* kReducedMotionKey = "ReducedMotion";
// Effect pictures under calm motion, and shakes that remain (a card's miss), at this share.
inline constexpr float kCalmEffectScale = 0.6f;
inline constexpr float kCalmShakeScale = 0.3f;

bool ReducedMotion(const Engine& engine);
// Stores the player's choice.
void SetReducedMotion(Engine& engine, bool on);

// A short pulse of the device's vibrator, where it has one and motion is not calmed.
void Vibrate(Engine& engine, int milliseconds);

}  // namespace lumora
