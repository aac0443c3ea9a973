#pragma once
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace lumora {

class CustomizeCharacter;

// Hero customization: a controller object under `canvas` carrying CustomizeCharacter and the
// portrait highlighter CutsomCharacter, and the hidden full-canvas "CustomizePanel" that holds
// the customization proper (hero tabs, figure, hair, colour, outfit and weapon pagers, stats,
// save and close) and the two equipment shop panels. The stats panel it returns to and the
// figures that tell which outfit each hero wears are the live stats panel's.
CustomizeCharacter* BuildCustomization(Engine& engine, GameObject* canvas);

}  // namespace lumora
