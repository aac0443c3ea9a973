#pragma once
#include "platform/core/Component.h"
#include "platform/core/ServiceSlot.h"

namespace lumora {

// The panel that shows the heroes' shield, defence, attack and status: equipment changes ask
// it to redraw. The hero stats tab (economy/HeroTab) is the one view; it registers itself when
// it becomes the live one and withdraws when it goes.
class HeroStatsView {
public:
    static HeroStatsView* Current() { return slot_.Get(); }
    static void Register(Component& owner, HeroStatsView& view) { slot_.Register(owner, view); }
    static void Withdraw(const Component& owner) { slot_.Withdraw(owner); }

    virtual void UpdateText() = 0;

protected:
    ~HeroStatsView() = default;

private:
    static inline ServiceSlot<HeroStatsView> slot_;
};

}  // namespace lumora
