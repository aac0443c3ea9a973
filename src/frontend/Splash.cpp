/*
 * Waits kWaitSeconds after Start, then switches the engine to the menu scene.
 */
#include "frontend/Splash.h"

#include "platform/core/Engine.h"

namespace lumora {

void Splash::Start() {
    Invoke("LoadGame", kWaitSeconds, [this] { LoadGame(); });
}

void Splash::LoadGame() { engine().LoadScene("scn_menu"); }

}  // namespace lumora
