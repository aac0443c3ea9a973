/*
 * Each setter ends in SetValue, so a range change also re-clamps the value and notifies the
 * listener if it moved.
 */
#include "platform/ui/Slider.h"

#include <cmath>

namespace lumora {

float Slider::Clamp(float v) const {
    // Rounding comes before the limits: with a maximum of 2.5, 2.6 becomes 3 and then 2.5.
    if (wholeNumbers) v = std::nearbyint(v);
    if (v < min_) v = min_;
    if (v > max_) v = max_;
    return v;
}

void Slider::SetMinValue(float v) {
    min_ = v;
    // Setting the minimum to 3 on a 0..1 range gives 3..3.
    if (max_ < min_) max_ = min_;
    SetValue(value_);
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    if (min_ > max_) min_ = max_;
    SetValue(value_);
}

void Slider::SetValue(float v) {
    const float c = Clamp(v);
    if (c == value_) return;
    value_ = c;
    if (onValueChanged) onValueChanged(value_);
}

// An empty range gives 0 instead of dividing by zero.
float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

}  // namespace lumora
