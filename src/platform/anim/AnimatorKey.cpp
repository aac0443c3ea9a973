#include "platform/anim/AnimatorKey.h"

#include <mutex>
#include <string>
#include <unordered_map>

namespace lumora {

namespace {

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};

// The process's names. Interning happens while graphs are built and parameters set by name; the
// lock keeps that sound should two threads ever build scenes at once.
struct KeyTable {
    std::mutex lock;
    std::unordered_map<std::string, unsigned, TextHash, std::equal_to<>> ids{{std::string(), 0u}};
};

KeyTable& Table() {
    static KeyTable table;
    return table;
}

}  // namespace

AnimatorKey::AnimatorKey(std::string_view name) {
    if (name.empty()) return;
    KeyTable& t = Table();
    std::lock_guard<std::mutex> hold(t.lock);
    auto it = t.ids.find(name);
    if (it == t.ids.end()) it = t.ids.emplace(std::string(name), static_cast<unsigned>(t.ids.size())).first;
    id_ = it->second;
}

std::optional<AnimatorKey> AnimatorKey::Find(std::string_view name) {
    AnimatorKey key;
    if (name.empty()) return key;
    KeyTable& t = Table();
    std::lock_guard<std::mutex> hold(t.lock);
    auto it = t.ids.find(name);
    if (it == t.ids.end()) return std::nullopt;
    key.id_ = it->second;
    return key;
}

}  // namespace lumora
