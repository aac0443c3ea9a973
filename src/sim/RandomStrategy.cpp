/*
 * Chooses at random among the tappable cards, and waits while two or more are already up.
 */
#include "sim/RandomStrategy.h"

#include <vector>

namespace lumora::sim {

Action RandomStrategy::Decide(const BoardView& view) {
    if (view.CountUpInPlay() >= 2) return Action::Wait();
    std::vector<const SeenCard*>& tappable = tappable_;
    tappable.clear();
    for (const SeenCard& c : view.cards)
        if (c.Tappable()) tappable.push_back(&c);
    // Must come before the draw, whose upper bound would otherwise be -1.
    if (tappable.empty()) return Action::Wait();
    return Action::Tap(*tappable[static_cast<size_t>(random_.Int(0, static_cast<int>(tappable.size()) - 1))]);
}

}  // namespace lumora::sim
