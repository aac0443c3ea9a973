/*
 * Routes scene changes through whichever loader is registered in the slot, falling back to the
 * engine's direct load.
 */
#include "services/SceneExit.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace lumora {

bool SceneExit::Pending() {
    const SceneExit* loader = slot_.Get();
    return loader && loader->loading();
}

void SceneExit::LoadScene(const std::string& sceneName) {
    SceneExit* loader = slot_.Get();
    if (!loader) {
        Log::Warn("No scene loader: loading {} without the fade", sceneName);
        // With no current engine either, the request ends with the warning.
        if (Engine* e = Engine::CurrentOrNull()) e->LoadScene(sceneName);
        return;
    }
    loader->FadeTo(sceneName);
}

}  // namespace lumora
