#pragma once
#include <optional>
#include <string_view>

namespace lumora {

// An animator parameter or state name, interned once for the whole process: every use of one
// text shares one small number, so an animator keeps its parameters in an array indexed by key
// and compares states as integers instead of searching and comparing strings every frame.
// Two keys are equal exactly when their texts are; the empty text is the default key.
class AnimatorKey {
public:
    AnimatorKey() = default;
    explicit AnimatorKey(std::string_view name);

    // The key of a text interned before, or none: a name no one has set or named in a graph
    // holds no value anywhere, so a read by it needs no new key.
    static std::optional<AnimatorKey> Find(std::string_view name);

    unsigned id() const { return id_; }
    bool empty() const { return id_ == 0; }
    friend bool operator==(AnimatorKey, AnimatorKey) = default;

private:
    unsigned id_ = 0;
};

}  // namespace lumora
