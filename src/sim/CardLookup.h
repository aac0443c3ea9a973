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
    const Card* Of(const GameObject& object);

private:
    struct Entry {
        uint32_t generation = 0;
        Ref<Card> card;
    };
    std::vector<Entry> bySlot_;  // indexed by the object's registry slot
};

}  // namespace lumora::sim
