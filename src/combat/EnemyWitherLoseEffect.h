#pragma once
#include "combat/FloatingNumber.h"

namespace lumora {

// A withering tick on the monster, in withering violet.
class EnemyWitherLoseEffect : public FloatingNumber {
public:
    EnemyWitherLoseEffect();
    // Write-only value: shows "-" + value rising for 0.6 s.
    void SetWitherLoseValue(int value);
};

}  // namespace lumora
