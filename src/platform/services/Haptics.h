#pragma once
#include <vector>

namespace lumora {

// The device's vibrator (a phone's browser: navigator.vibrate). A desktop has none.
class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void Vibrate(int milliseconds) = 0;
};

// Remembers every pulse; for tests.
class RecordingHaptics final : public Haptics {
public:
    void Vibrate(int milliseconds) override { pulses.push_back(milliseconds); }
    std::vector<int> pulses;
};

}  // namespace lumora
