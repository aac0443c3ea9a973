#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace lumora {

// One banner on screen at a time. Of the banners that are shown (active), only the one shown
// most recently is drawn; the others keep their state (the battle reads and times them as
// before) but draw nothing until they are the newest again. Only the drawing components'
// enabled flags change, never an object's active flag.
class BannerGate : public Component {
public:
    std::vector<Ref<GameObject>> banners;  // (scene)

    // In the overlay pass, after every change of the frame and before it is drawn.
    void OnGUI() override;
    // Switches drawing only. Animates while a pass would change anything; once every banner's
    // drawing stands as a pass would leave it, it sits out quiet frames, which change neither
    // the banners' activity nor their drawing flags (nothing else switches those).
    FrameWork QuietFrameWork() const override;
    // The banner drawn now, or nullptr.
    GameObject* Drawn() const;

private:
    std::vector<long> shownAt_;  // per banner: the pass that last saw it turning on (0: off)
    long frame_ = 0;             // passes made; only their order matters
};

}  // namespace lumora
