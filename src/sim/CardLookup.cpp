#include "sim/CardLookup.h"

#include "battle/Card.h"

namespace lumora::sim {

const Card* CardLookup::Of(const GameObject& object) {
    const ObjectId id = object.Id();
    if (id.slot >= bySlot_.size()) bySlot_.resize(id.slot + 1);
    Entry& e = bySlot_[id.slot];
    if (e.generation == id.generation)
        if (const Card* c = e.card.get(); c && c->gameObject() == &object) return c;
    Card* found = object.GetComponent<Card>();
    e = {id.generation, Ref<Card>(found)};
    return found;
}

}  // namespace lumora::sim
