/*
 * Turns the party's surplus hit points into the fill of the band image. Update and the quiet-frame
 * check both go through Share, so they compare and write the same figure.
 */
#include "battle/HpOverfill.h"

#include <algorithm>
#include <cstring>

#include "battle/GameplayControl.h"

namespace lumora {

float HpOverfill::Share(int hp, float full) {
    // A zero maximum returns here, before the division. On a bar of 100, 150 gives 0.5 and 250 is
    // held to 1.
    if (full <= 0 || static_cast<float>(hp) <= full) return 0.0f;
    return std::min(1.0f, (static_cast<float>(hp) - full) / full);
}

Component::FrameWork HpOverfill::QuietFrameWork() const {
    if (!band || !bar || !control) return FrameWork::IdleUntilEvent;
    const float share = Share(control->hp(), bar->maxValue());
    const bool shows = std::memcmp(&band->fillAmount, &share, sizeof share) == 0 && band->enabled == (share > 0.0f);
    return shows ? FrameWork::IdleUntilEvent : FrameWork::Animates;
}

void HpOverfill::Update() {
    if (!band || !bar || !control) return;
    const float share = Share(control->hp(), bar->maxValue());
    band->fillAmount = share;
    band->enabled = share > 0.0f;
}

}  // namespace lumora
