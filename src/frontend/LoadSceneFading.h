#pragma once
#include <string>

#include "frontend/Fading.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "services/SceneExit.h"

namespace lumora {

// The scene loader: darkens the screen, changes scene, and clears the screen again. One live
// instance survives scene changes; a load requested while one runs is dropped.
class LoadSceneFading : public Component, public SceneExit {
public:
    static Ref<LoadSceneFading> instance;

    Ref<Fading> fading;  // (scene)
    RoutineHandle loadSequence;  // set while a load runs: the only guard against a second one

    // LoadScene(name) and Pending() are the scene exit's: they reach the live loader.
    void FadeTo(const std::string& sceneName) override;
    bool loading() const override { return loadSequence.Running(); }
    void Awake() override;

private:
    Routine LoadSequence(std::string sceneName);
};

}  // namespace lumora
