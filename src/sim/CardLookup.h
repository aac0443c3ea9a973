#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/GameObject.h"

namespace lumora {
class Card;
}

namespace lumora::sim {

// The card component of a board object, as GetComponent<Card>() finds it, remembered per
// object: the board's objects are looked at after every eventful frame, and GetComponent walks
// an object's components with a dynamic_cast each.
//
// The remembered answer stays right while that component lives on its object: components are
// only ever appended to an object or taken off it, so no component before it can turn into a
// card, and one added later comes after it. Between frames a live component is never one being
// destroyed (the engine destroys a component and takes it off its object in one go). When it
// has gone the object is asked again; an object without a card is asked every time.
class CardLookup {
public:
    const Card* Of(const GameObject& object) {
        const ObjectId id = object.Id();
        if (id.slot < bySlot_.size()) {
            const Entry& e = bySlot_[id.slot];
            if (e.generation == id.generation && e.component && ObjectRegistry::Get(e.componentId) == e.component &&
                e.component->gameObject() == &object)
                return e.card;
        }
        return Find(object);
    }

private:
    const Card* Find(const GameObject& object);

    struct Entry {
        uint32_t generation = 0;      // of the object's id
        ObjectId componentId;         // the card's own id: it resolves to nothing once the card is gone
        const Component* component = nullptr;
        const Card* card = nullptr;  // the same component
    };
    std::vector<Entry> bySlot_;  // indexed by the object's registry slot
};

}  // namespace lumora::sim
