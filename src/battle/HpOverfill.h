#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace lumora {

class GameplayControl;

// Hit points above the bar's full value (potions raise them past it) drawn as a gold band over
// the full bar: its share of the bar is the surplus over the full value, up to a whole bar.
// Read from the controller each frame, so it follows every change of the party's hit points.
class HpOverfill : public Component {
public:
    Ref<GameplayControl> control;  // (scene)
    Ref<Slider> bar;               // (scene) the party's bar; its maximum is the full value
    Ref<Image> band;               // (scene) the gold band, a child over the bar

    void Update() override;
    // Sits out quiet frames while the band already shows the party's hit points: those and the
    // bar's full value change only in full frames, and nothing else touches the band.
    FrameWork QuietFrameWork() const override;
    // The band's share for `hp` on a bar full at `full` (0 at or under full).
    static float Share(int hp, float full);
};

}  // namespace lumora
