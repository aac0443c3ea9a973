#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ServiceSlot.h"

namespace lumora {

// How a scene's parts leave it: a faded change to another scene. The scene loader
// (frontend/LoadSceneFading) is the one implementation; it registers itself when it becomes
// the live one.
class SceneExit {
public:
    // Starts a faded change to the named scene on the live loader (dropped while one runs).
    // Without a loader (a scene built without the persistent holders) the change happens at
    // once, and is logged.
    static void LoadScene(const std::string& sceneName);
    // True while the live loader runs a faded load. A scene's direct loads check it, so they
    // cannot start a scene that the pending fade would then leave.
    static bool Pending();
    static void Register(Component& owner, SceneExit& loader) { slot_.Register(owner, loader); }

    // Starts the faded change unless one already runs.
    virtual void FadeTo(const std::string& sceneName) = 0;
    virtual bool loading() const = 0;

protected:
    ~SceneExit() = default;

private:
    static inline ServiceSlot<SceneExit> slot_;
};

}  // namespace lumora
