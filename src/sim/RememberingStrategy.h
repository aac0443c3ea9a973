#pragma once
#include <vector>

#include "platform/core/Random.h"
#include "sim/CardMemory.h"
#include "sim/Strategy.h"

namespace lumora::sim {

// The play of a player who remembers cards (perfect and human differ only in how well): take a
// remembered pair; with the first card up, turn its remembered partner, or the wild card, which
// completes any pair; otherwise turn a card not seen yet, for the information.
class RememberingStrategy : public Strategy {
public:
    RememberingStrategy(int32_t seed, double retention, bool tracksSwaps)
        : random_(seed), memory_(retention, tracksSwaps) {}

    void Observe(const BoardView& view) override { memory_.Observe(view); }
    Action Decide(const BoardView& view) override;
    void OnCardTaken(uint64_t cardId, bool secondOfTurn) override;

    const CardMemory& memory() const { return memory_; }

protected:
    Random& random() { return random_; }
    // The card action alone (power-ups aside).
    Action DecideCards(const BoardView& view);

private:
    struct Known {
        const SeenCard* card;
        CardType kind;
    };
    const SeenCard* Pick(const std::vector<const SeenCard*>& from);

    Random random_;
    CardMemory memory_;
    std::vector<Known> known_;
    std::vector<const SeenCard*> unknown_, tappable_, attacks_;
};

}  // namespace lumora::sim
