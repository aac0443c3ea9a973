#pragma once
#include "combat/FloatingNumber.h"

namespace lumora {

// A poison tick on the monster, in poison green.
class EnemyPoisonLoseEffect : public FloatingNumber {
public:
    EnemyPoisonLoseEffect();
    // Write-only value: shows "-" + value rising for 0.6 s.
    void SetPoisonLoseValue(int value);
};

}  // namespace lumora
