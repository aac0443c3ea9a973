#pragma once
#include "combat/FloatingNumber.h"

namespace lumora {

// A critical hit on either side: gold and larger than a plain hit.
class CritHpLoseEffect : public FloatingNumber {
public:
    CritHpLoseEffect();
    // Write-only value: shows "Crit -" + value rising for 0.5 s.
    void SetHpLoseValue(int value);
};

}  // namespace lumora
