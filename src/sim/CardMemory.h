#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "platform/core/Random.h"
#include "sim/BoardView.h"

namespace lumora::sim {

// What a player remembers of the board: the kind seen on each card. Every face the screen
// shows is learnt; after each turn every remembered card is kept with probability `retention`
// (1 = never forgets), so a card seen n turns ago is still known with probability retention^n.
// A swap (two cards narrowing slowly under the swap icon) exchanges the two entries when
// `tracksSwaps`, and otherwise makes the player forget both.
class CardMemory {
public:
    CardMemory(double retention, bool tracksSwaps) : retention_(retention), tracksSwaps_(tracksSwaps) {}

    void Observe(const BoardView& view);
    void EndTurn(Random& random);

    // The remembered kind of a card, or false.
    bool Recall(uint64_t id, CardType& kind) const;
    size_t size() const { return known_.size(); }

private:
    double retention_;
    bool tracksSwaps_;
    std::map<uint64_t, CardType> known_;
    std::map<uint64_t, int> turningFrames_;  // frames each card has been narrowed for
};

}  // namespace lumora::sim
