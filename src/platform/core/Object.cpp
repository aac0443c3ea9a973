#include "platform/core/Object.h"

namespace lumora {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never used
    std::vector<uint32_t> free;
    size_t live = 0;
};

Registry& R() {
    static Registry r;
    return r;
}

}  // namespace

ObjectId ObjectRegistry::Register(Object* object) {
    Registry& r = R();
    uint32_t slot;
    if (!r.free.empty()) {
        slot = r.free.back();
        r.free.pop_back();
    } else {
        slot = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back(Slot{});
    }
    r.slots[slot].object = object;
    ++r.live;
    return ObjectId{slot, r.slots[slot].generation};
}

void ObjectRegistry::Unregister(ObjectId id) {
    Registry& r = R();
    if (id.slot == 0 || id.slot >= r.slots.size()) return;
    Slot& s = r.slots[id.slot];
    if (s.generation != id.generation) return;
    s.object = nullptr;
    ++s.generation;
    if (s.generation == 0) s.generation = 1;
    r.free.push_back(id.slot);
    --r.live;
}

Object* ObjectRegistry::Get(ObjectId id) {
    Registry& r = R();
    if (id.generation == 0 || id.slot >= r.slots.size()) return nullptr;
    const Slot& s = r.slots[id.slot];
    return s.generation == id.generation ? s.object : nullptr;
}

size_t ObjectRegistry::LiveCount() { return R().live; }

}  // namespace lumora
