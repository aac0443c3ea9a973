#pragma once
#include <deque>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"

namespace lumora {

// Tells the player what went wrong with the saves (SaveProblems): a save that could not be
// written (once for each cause), the data folder made again, a file kept aside, a folder that
// cannot be used. Each message shows for kShowSeconds of real time (popups stop game time), one
// after another. While writes wait in memory it tries them again every kRetrySeconds, so a
// save that failed reaches the disk once it can even when nothing else is saved. It lives for
// the whole run, above every scene.
class SaveProblemNotice : public Component {
public:
    static inline Ref<SaveProblemNotice> instance;
    static constexpr const char* kDiskFullText = "Progress could not be saved: the disk is full";
    static constexpr float kShowSeconds = 10.0f;
    static constexpr double kRetrySeconds = 5.0;

    Ref<GameObject> banner;  // hidden until there is something to say
    Ref<Text> message;       // the banner's text

    void Awake() override;
    void Update() override;
    // Nothing to do until there is a problem to tell or a write to try again.
    FrameWork QuietFrameWork() const override;
    void OnDestroy() override;

    // What is shown now, or empty.
    const std::string& showing() const { return showing_; }

private:
    Routine ShowAll();

    std::deque<std::string> queue_;
    std::string showing_;
    bool running_ = false;
    double nextRetry_ = -1.0;
};

}  // namespace lumora
