#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectTemplate.h"

namespace lumora {

// The item database: torso templates set in the scene. The last one created is the instance.
class ItemDatabaseManager : public Component {
public:
    static inline Ref<ItemDatabaseManager> instance;
    std::vector<ObjectTemplate> torsoTemplates;  // (scene)

    void Awake() override { instance = this; }
};

}  // namespace lumora
