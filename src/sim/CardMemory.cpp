#include "sim/CardMemory.h"

#include <vector>

namespace lumora::sim {

namespace {
// A flip takes 0.18 s (11 frames); the swap animation a full second. Anything narrowed longer
// than this is a swap.
constexpr int kSwapFrames = 24;
}  // namespace

void CardMemory::Observe(const BoardView& view) {
    std::vector<uint64_t> swapped;
    for (const SeenCard& c : view.cards) {
        if (c.matched || c.locked) {
            known_.erase(c.id);
            turningFrames_.erase(c.id);
            continue;
        }
        if (c.turning) {
            int& n = turningFrames_[c.id];
            if (++n == kSwapFrames) swapped.push_back(c.id);
        } else {
            turningFrames_.erase(c.id);
        }
        if (c.faceShown && !c.turning) known_[c.id] = c.kind;
    }
    if (swapped.empty()) return;
    if (tracksSwaps_ && swapped.size() == 2) {
        auto a = known_.find(swapped[0]);
        auto b = known_.find(swapped[1]);
        if (a != known_.end() && b != known_.end()) {
            std::swap(a->second, b->second);
        } else if (a != known_.end()) {
            known_[swapped[1]] = a->second;
            known_.erase(a);
        } else if (b != known_.end()) {
            known_[swapped[0]] = b->second;
            known_.erase(b);
        }
        return;
    }
    for (uint64_t id : swapped) known_.erase(id);
}

void CardMemory::EndTurn(Random& random) {
    if (retention_ >= 1.0) return;
    for (auto it = known_.begin(); it != known_.end();) {
        if (static_cast<double>(random.Value()) > retention_)
            it = known_.erase(it);
        else
            ++it;
    }
}

bool CardMemory::Recall(uint64_t id, CardType& kind) const {
    auto it = known_.find(id);
    if (it == known_.end()) return false;
    kind = it->second;
    return true;
}

}  // namespace lumora::sim
