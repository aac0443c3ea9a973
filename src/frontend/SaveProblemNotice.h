#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"

namespace lumora {

// Tells the player, once per run, that progress could not be written because the disk is full.
// The save store keeps the unsaved records in memory and tries again at every save; this banner
// is the only thing the player sees of it. It lives for the whole run, above every scene, and
// shows for kShowSeconds of real time (popups stop game time).
class SaveProblemNotice : public Component {
public:
    static inline Ref<SaveProblemNotice> instance;
    static constexpr const char* kDiskFullText = "Progress could not be saved: the disk is full";
    static constexpr float kShowSeconds = 6.0f;

    Ref<GameObject> banner;  // hidden until there is something to say

    void Awake() override;
    void Update() override;
    // Nothing to do until the save store has a disk-full notice to give.
    FrameWork QuietFrameWork() const override;
    void OnDestroy() override;

private:
    Routine ShowFor(float seconds);
};

}  // namespace lumora
