/*
 * Settles whether motion is calmed, from the stored choice or else the system's wish, and drops
 * vibration when it is or when no vibrator service exists.
 */
#include "platform/ui/Motion.h"

#include "platform/core/Engine.h"
#include "platform/io/Settings.h"
#include "platform/services/Services.h"

namespace lumora {

bool ReducedMotion(const Engine& engine) {
    const Settings* s = engine.settings();
    // HasKey tells a stored 0, which overrides the system, from no choice.
    if (s && s->HasKey(kReducedMotionKey)) return s->GetInt(kReducedMotionKey) != 0;
    return engine.systemReducedMotion;
}

void SetReducedMotion(Engine& engine, bool on) {
    if (Settings* s = engine.settings()) s->SetInt(kReducedMotionKey, on ? 1 : 0);
}

void Vibrate(Engine& engine, int milliseconds) {
    Services* services = engine.services();
    if (!services || !services->haptics || ReducedMotion(engine)) return;
    services->haptics->Vibrate(milliseconds);
}

}  // namespace lumora
