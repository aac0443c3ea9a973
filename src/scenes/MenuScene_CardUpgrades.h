#pragma once
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace lumora {

// The card upgrade popup: the currencies and twelve panels (the nine hero cards, all attack,
// shield, potion), each a CardUpgrade with its coin and gem buttons, and a close button; built
// hidden over the whole canvas under `parent`.
GameObject* BuildCardUpgradePanel(Engine& engine, GameObject* parent, const std::string& name = "CardUpgradesPanel");

}  // namespace lumora
