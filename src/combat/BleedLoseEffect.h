#pragma once
#include "combat/FloatingNumber.h"

namespace lumora {

// A bleeding tick on the party, in bleeding crimson.
class BleedLoseEffect : public FloatingNumber {
public:
    BleedLoseEffect();
    // Write-only value: shows "-" + value rising for 0.6 s.
    void SetBleedLoseValue(int value);
};

}  // namespace lumora
