#pragma once
#include "combat/FloatingNumber.h"

namespace lumora {

// A withering tick on the party, in withering violet.
class WitherLoseEffect : public FloatingNumber {
public:
    WitherLoseEffect();
    // Write-only value: shows "-" + value rising for 0.6 s.
    void SetWitherLoseValue(int value);
};

}  // namespace lumora
