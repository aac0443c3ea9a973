#pragma once
#include "combat/FloatingNumber.h"

namespace lumora {

// A bleeding tick on the monster, in bleeding crimson.
class EnemyBleedLoseEffect : public FloatingNumber {
public:
    EnemyBleedLoseEffect();
    // Write-only value: shows "-" + value rising for 0.6 s.
    void SetBleedLoseValue(int value);
};

}  // namespace lumora
