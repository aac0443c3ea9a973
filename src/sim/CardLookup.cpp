/*
 * Refills an object's slot when Of() has no valid answer; without a card the slot is emptied,
 * forcing another search next time.
 */
#include "sim/CardLookup.h"

#include "battle/Card.h"

namespace lumora::sim {

const Card* CardLookup::Find(const GameObject& object) {
    const ObjectId id = object.Id();
    if (id.slot >= bySlot_.size()) bySlot_.resize(id.slot + 1);
    const Card* found = object.GetComponent<Card>();
    bySlot_[id.slot] = found ? Entry{id.generation, found->Id(), found, found} : Entry{};
    return found;
}

}  // namespace lumora::sim
