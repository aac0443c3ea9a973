#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Color.h"
#include "platform/ui/Sprite.h"

namespace lumora {

// A picture stretched over its object's rectangle, tinted by `color`. With raycastTarget it
// takes pointer hits (and so blocks what lies under it). An image without a sprite draws a
// plain rectangle in its colour.
class Image : public Component {
public:
    Sprite sprite;
    Color color = Color::White();
    bool raycastTarget = false;
    bool preserveAspect = false;
    // 0..1, for bar fills: the visible share of the picture from the left.
    float fillAmount = 1.0f;

    bool BlocksRaycasts() const override { return raycastTarget; }
};

}  // namespace lumora
