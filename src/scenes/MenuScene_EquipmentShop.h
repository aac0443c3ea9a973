#pragma once
#include "platform/core/GameObject.h"

namespace lumora {

class CustomizeCharacter;

// The outfit shop and the weapon shop inside the customization's panel: figures, names, stats,
// pagers, coin and gem buy buttons, the weapon shop's hero tabs, tabs between the two shops
// and a close button; both hidden, wired into `customize`.
void BuildEquipmentShopPanels(CustomizeCharacter& customize, GameObject* customizePanel);

}  // namespace lumora
