#pragma once
#include <cstdint>
#include <string>
#include <vector>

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
    size_t size() const { return knownCount_; }

private:
    // What is kept of one card, indexed by its number (the numbers of a battle run 1, 2, 3...
    // in the order the cards were first seen).
    struct Kept {
        bool known = false;
        CardType kind = CardType::X2;
        int turningFrames = 0;  // frames the card has been narrowed for
    };
    Kept& At(uint64_t id);
    void Forget(Kept& k);
    void Learn(Kept& k, CardType kind);

    double retention_;
    bool tracksSwaps_;
    std::vector<Kept> cards_;
    size_t knownCount_ = 0;
    std::vector<uint64_t> swapped_;  // kept between calls: no allocation per frame
};

}  // namespace lumora::sim
