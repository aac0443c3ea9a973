#include "battle/NoMoreMovesReason.h"

#include <array>

#include "battle/Card.h"
#include "battle/GameplayControl.h"

namespace lumora {

std::string NoMoreMovesReason::Reason(const GameplayControl& gc) {
    if (gc.listCardActive.empty()) return kAllFound;
    // As the stalled-board watch judges it: a pair of kinds among the cards in play, the wild
    // card aside, and whether two of the cards can be turned at all.
    std::array<bool, static_cast<size_t>(CardType::RED) + 1> seen{};
    bool pair = false;
    int free = 0;
    for (const Ref<Card>& r : gc.listCardActive) {
        const Card* c = r.get();
        if (!c) continue;
        if (c->iceCardLevel() < 1) ++free;
        const CardType kind = c->cardModule() ? c->cardModule()->type : c->type();
        const auto k = static_cast<size_t>(kind);
        if (kind == CardType::X2 || k >= seen.size()) continue;
        pair = pair || seen[k];
        seen[k] = true;
    }
    return pair && free < 2 ? kFrozen : kNoPairLeft;
}

void NoMoreMovesReason::OnEnable() {
    const GameplayControl* gc = control.get();
    if (Text* t = reasonText.get()) t->text = gc ? Reason(*gc) : std::string();
}

}  // namespace lumora
