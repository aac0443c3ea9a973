#pragma once
#include "combat/FloatingNumber.h"

namespace lumora {

// A hit on the monster or the party that is not critical; also the shield's "Miss".
class HpLoseEffect : public FloatingNumber {
public:
    HpLoseEffect();
    // Write-only value: shows "-" + value rising for 0.5 s.
    void SetHpLoseValue(int value);
    // The shield's block: the number just shown becomes "Miss" in steel, on the same rise.
    void ShowMiss();

    static constexpr Color kMissColor = Color::Hex(0x8FA7C4);
};

}  // namespace lumora
