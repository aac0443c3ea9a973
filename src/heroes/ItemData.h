#pragma once
#include "heroes/Data.h"
#include "platform/core/Component.h"

namespace lumora {

// A component holding one item of the item database; nothing reads it.
class ItemData : public Component {
public:
    Data itemData;
};

}  // namespace lumora
