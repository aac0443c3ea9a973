#pragma once
#include "platform/core/Engine.h"

namespace lumora {

// The components that live for the whole run once a scene holding them is entered: the
// definitions holder (which loads the save records), the equipment inventory, the audio
// player and the scene loader with its fade. Every scene that may be entered first builds
// them; a copy built when one already lives destroys itself.
struct PersistentHolders {
    static void Build(Engine& engine);
};

}  // namespace lumora
