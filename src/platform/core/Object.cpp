/*
 * Hands out versioned ids from a table of slots created on first use. Unregistering raises the
 * slot's generation and queues the slot for reuse, so old ids stop matching. The inline lookup
 * reads a published pointer and size, not the table itself.
 */
#include "platform/core/Object.h"

namespace lumora {

struct RegistryStore {
    std::vector<ObjectRegistry::Slot> slots{ObjectRegistry::Slot{}};  // slot 0 is never used
    std::vector<uint32_t> free;
    size_t live = 0;

    RegistryStore() { Publish(); }
    ~RegistryStore() {
        ObjectRegistry::view_ = nullptr;
        ObjectRegistry::viewSize_ = 0;
    }
    void Publish() const {
        ObjectRegistry::view_ = slots.data();
        ObjectRegistry::viewSize_ = slots.size();
    }
};

namespace {
RegistryStore& Store() {
    static RegistryStore r;
    return r;
}
}  // namespace

ObjectId ObjectRegistry::Register(Object* object) {
    RegistryStore& r = Store();
    uint32_t slot;
    if (!r.free.empty()) {
        slot = r.free.back();
        r.free.pop_back();
    } else {
        slot = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back(Slot{});
        // push_back may move the array, so the lookup needs the new address and size; reusing a
        // free slot changes neither.
        r.Publish();
    }
    r.slots[slot].object = object;
    ++r.live;
    return ObjectId{slot, r.slots[slot].generation};
}

void ObjectRegistry::Unregister(ObjectId id) {
    RegistryStore& r = Store();
    if (id.slot == 0 || id.slot >= r.slots.size()) return;
    Slot& s = r.slots[id.slot];
    if (s.generation != id.generation) return;
    s.object = nullptr;
    // After id {3, 1} is unregistered, slot 3 is at generation 2 and its next object gets {3, 2}.
    ++s.generation;
    if (s.generation == 0) s.generation = 1;
    r.free.push_back(id.slot);
    --r.live;
}

size_t ObjectRegistry::LiveCount() { return Store().live; }

}  // namespace lumora
