#pragma once
#include "combat/FloatingNumber.h"

namespace lumora {

// A poison tick on the party, in poison green.
class PoisonLoseEffect : public FloatingNumber {
public:
    PoisonLoseEffect();
    // Write-only value: shows "-" + value rising for 0.6 s.
    void SetPoisonLoseValue(int value);
};

}  // namespace lumora
