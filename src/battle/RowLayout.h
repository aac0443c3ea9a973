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
    // Animates while a child stands away from its place; once every child stands exactly where
    // the layout puts it, a quiet frame's layout would rewrite the same values, and it stays so
    // until a full frame: nothing that runs in a quiet frame adds, shows, hides, sizes or moves
    // a row's children (the cards' own tweens only scale them).
    FrameWork QuietFrameWork() const override;
    void Layout();

private:
    // Whether Layout would leave every child as it stands, bit for bit.
    bool InPlace() const;
};

}  // namespace lumora
