#pragma once
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"

namespace lumora {

// Fisher-Yates shuffle working from the end of the list, drawing from the shared generator.
// Lists of fewer than two entries are left alone and draw nothing, so the generator's sequence
// after a reseed does not depend on them.
struct ShuffleList {
    template <typename T>
    static void Shuffle(std::vector<T>& list, Random& random) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = random.Int(0, n - 1);
            --n;
            if (k != n) std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
        }
    }

    // The game's form: the running engine's one generator.
    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        Shuffle(list, Engine::Current().random());
    }
};

}  // namespace lumora
