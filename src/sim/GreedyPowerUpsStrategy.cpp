/*
 * Puts power-ups ahead of card play: when one is pressed the decision ends there, otherwise
 * DecideCards makes the choice.
 */
#include "sim/GreedyPowerUpsStrategy.h"

namespace lumora::sim {

Action GreedyPowerUpsStrategy::Decide(const BoardView& view) {
    // Strictly below a third: with a maximum of 100, 33 hit points count as low (99 < 100) and 34
    // do not (102).
    const bool low = view.maxHp > 0 && view.hp * 3 < view.maxHp;
    if (low) {
        if (view.potion.Usable() && view.potion.count > 0) return Action::Press(view.potion);
        if (view.kill.Usable() && view.kill.count > 0) return Action::Press(view.kill);
    }
    if (low && view.CountUpInPlay() == 1 && view.nextCard.Usable() && view.nextCard.count > 0) {
        const SeenCard* first = view.FirstUpInPlay();
        bool partnerKnown = false;
        for (const SeenCard& c : view.cards) {
            CardType k;
            if (c.id != first->id && c.Tappable() && memory().Recall(c.id, k) && k == first->kind) partnerKnown = true;
        }
        if (!partnerKnown && first->kind != CardType::X2) return Action::Press(view.nextCard);
    }
    return DecideCards(view);
}

}  // namespace lumora::sim
