#include "battle/HpOverfill.h"

#include <algorithm>

#include "battle/GameplayControl.h"

namespace lumora {

float HpOverfill::Share(int hp, float full) {
    if (full <= 0 || static_cast<float>(hp) <= full) return 0.0f;
    return std::min(1.0f, (static_cast<float>(hp) - full) / full);
}

void HpOverfill::Update() {
    if (!band || !bar || !control) return;
    const float share = Share(control->hp(), bar->maxValue());
    band->fillAmount = share;
    band->enabled = share > 0.0f;
}

}  // namespace lumora
