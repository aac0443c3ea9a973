#pragma once
#include "platform/core/Component.h"

namespace lumora {

// Places the active children of its object left to right, centred on the object, each at the
// width of its rectangle with `spacing` between neighbours (local units). Hidden children
// take no place: the matched cards of an earlier board stay in their row, hidden, and the
// next board's cards close up in their stead. Runs every frame, so cards added by a deal are
// in place before anything can tap them.
class RowLayout : public Component {
public:
    float spacing = 0.0f;

    void Update() override { Layout(); }
    FrameWork QuietFrameWork() const override { return FrameWork::Animates; }
    void Layout();
};

}  // namespace lumora
