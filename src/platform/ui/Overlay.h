#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Color.h"
#include "platform/ui/Sprite.h"

namespace lumora {

// A picture drawn over everything, across the whole window (letter-box bars included), after
// the scene and the keyboard focus frame. The fade between scenes is one: its component keeps
// an Overlay beside it and sets `alpha` on each interface pass. With no sprite the overlay is a
// plain rectangle in `color`; the drawn opacity is color.a x alpha, so alpha 0 draws nothing.
// Several overlays draw by drawDepth, more negative on top; equal depths keep tree order.
// It takes no pointer hits: a fade never swallows taps.
class Overlay : public Component {
public:
    Sprite texture;
    Color color = Color::Black();
    float alpha = 0.0f;  // 0..1
    int drawDepth = -100;
};

}  // namespace lumora
