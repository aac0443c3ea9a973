#pragma once
// The values a save record can hold in play. Every whole number in a record is a count, a price,
// an index or a level: never negative, and far below this bound even for a player who plays for
// years, so a value past it was edited in. Volumes run from 0 to 1. The game itself saturates
// its arithmetic on such values; `lumora-save verify` reports them.
#include <cstdint>
#include <string>
#include <vector>

#include "data/RecordJson.h"

namespace lumora {

constexpr int32_t kMaxStoredAmount = 1'000'000'000;

class RecordRangeChecker {
public:
    RecordRangeChecker(const std::string& where, std::vector<std::string>& problems)
        : where_(where), problems_(problems) {}

    template <typename F>
    void operator()(const char* name, const F& value) {
        const std::string at = where_ + "." + name;
        if constexpr (SaveRecord<F>) {
            RecordRangeChecker inner(at, problems_);
            F::Fields(value, inner);
        } else if constexpr (std::is_same_v<F, int32_t>) {
            if (value < 0 || value > kMaxStoredAmount)
                problems_.push_back(at + " is " + std::to_string(value) + ", outside 0.." +
                                    std::to_string(kMaxStoredAmount));
        } else if constexpr (std::is_same_v<F, float>) {
            if (!(value >= 0.0f && value <= 1.0f))
                problems_.push_back(at + " is " + std::to_string(value) + ", outside 0..1");
        }
    }

private:
    const std::string& where_;
    std::vector<std::string>& problems_;
};

// Lines naming every field of `record` outside its range.
template <SaveRecord T>
std::vector<std::string> RangeProblems(const T& record, const std::string& where) {
    std::vector<std::string> problems;
    RecordRangeChecker check(where, problems);
    T::Fields(record, check);
    return problems;
}

}  // namespace lumora
