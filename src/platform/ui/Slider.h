#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/ui/Color.h"

namespace lumora {

// A bar with a value between minValue and maxValue (always clamped). Interactable sliders can
// be dragged by the player (the backend maps the pointer to a value); onValueChanged runs on
// every change made through SetValue.
class Slider : public Component {
public:
    bool interactable = false;
    bool wholeNumbers = false;
    Color fillColor = Color::Hex(0xE0464E);
    Color backColor = Color::Hex(0x221C33);
    std::function<void(float)> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    float value() const { return value_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetValue(float v);
    // 0..1 share of the bar that is filled.
    float normalizedValue() const;

    bool BlocksRaycasts() const override { return interactable; }
    bool HandlesPointer() const override { return interactable; }

private:
    float Clamp(float v) const;
    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
};

}  // namespace lumora
