#pragma once
#include <string>

#include "frontend/Fading.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace lumora {

// The scene loader: darkens the screen, changes scene, and clears the screen again. One live
// instance survives scene changes; a load requested while one runs is dropped.
class LoadSceneFading : public Component {
public:
    static Ref<LoadSceneFading> instance;

    Ref<Fading> fading;  // (scene)
    RoutineHandle loadSequence;  // set while a load runs: the only guard against a second one

    // Starts a faded change to the named scene on the live loader. Without a loader (a scene
    // built without the persistent holders) the change happens at once, and is logged.
    static void LoadScene(const std::string& sceneName);

    bool loading() const { return loadSequence.Running(); }
    // True while the live loader runs a faded load. A scene's direct loads check it, so they
    // cannot start a scene that the pending fade would then leave.
    static bool Pending();
    void Awake() override;

private:
    Routine LoadSequence(std::string sceneName);
};

}  // namespace lumora
