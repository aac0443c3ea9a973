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
    // Counts its frames and switches drawing only: it runs in quiet frames too.
    FrameWork QuietFrameWork() const override { return FrameWork::Animates; }
    // The banner drawn now, or nullptr.
    GameObject* Drawn() const;

private:
    std::vector<long> shownAt_;  // per banner: the frame it was last seen turning on (0: off)
    long frame_ = 0;
};

}  // namespace lumora
