/*
 * Keeps a player's knowledge of card kinds in a table indexed by card number. Observe updates it
 * from each board view, telling swaps from flips by how many views in a row a card stays narrowed,
 * and EndTurn forgets at random. Kinds become known or unknown through Learn and Forget, which
 * keep knownCount_ in step.
 */
#include "sim/CardMemory.h"

#include <vector>

namespace lumora::sim {

namespace {
// A flip takes 0.18 s (11 frames); the swap animation a full second. Anything narrowed longer
// than this is a swap.
constexpr int kSwapFrames = 24;
}  // namespace

CardMemory::Kept& CardMemory::At(uint64_t id) {
    if (id >= cards_.size()) cards_.resize(id + 1);
    return cards_[id];
}

void CardMemory::Forget(Kept& k) {
    if (k.known) --knownCount_;
    k.known = false;
}

void CardMemory::Learn(Kept& k, CardType kind) {
    if (!k.known) ++knownCount_;
    k.known = true;
    k.kind = kind;
}

void CardMemory::Observe(const BoardView& view) {
    std::vector<uint64_t>& swapped = swapped_;
    swapped.clear();
    for (const SeenCard& c : view.cards) {
        Kept& k = At(c.id);
        if (c.matched || c.locked) {
            Forget(k);
            k.turningFrames = 0;
            continue;
        }
        if (c.turning) {
            // Equality reports a swap once, however long the narrowing lasts.
            if (++k.turningFrames == kSwapFrames) swapped.push_back(c.id);
        } else {
            k.turningFrames = 0;
        }
        if (c.faceShown && !c.turning) Learn(k, c.kind);
    }
    if (swapped.empty()) return;
    if (tracksSwaps_ && swapped.size() == 2) {
        // Both references stay valid because the loop above already grew the table to hold these
        // cards.
        Kept& a = At(swapped[0]);
        Kept& b = At(swapped[1]);
        if (a.known && b.known) {
            std::swap(a.kind, b.kind);
        } else if (a.known) {
            Learn(b, a.kind);
            Forget(a);
        } else if (b.known) {
            Learn(a, b.kind);
            Forget(b);
        }
        return;
    }
    // Without tracking, or when the cards do not form one pair, nothing tells which kind went
    // where.
    for (uint64_t id : swapped) Forget(At(id));
}

void CardMemory::EndTurn(Random& random) {
    // Returns before any draw, so a perfect memory does not advance the random sequence.
    if (retention_ >= 1.0) return;
    // In the order of the card numbers, one draw per remembered card.
    for (Kept& k : cards_) {
        if (!k.known) continue;
        if (static_cast<double>(random.Value()) > retention_) Forget(k);
    }
}

bool CardMemory::Recall(uint64_t id, CardType& kind) const {
    if (id >= cards_.size() || !cards_[id].known) return false;
    kind = cards_[id].kind;
    return true;
}

}  // namespace lumora::sim
