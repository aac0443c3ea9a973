#pragma once
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace lumora {

// The shop popup: currencies, coin and gem tabs of six packs each, the 24-hour offer with its
// buy button, and a close button; built hidden over the whole canvas under `parent`. The popup
// object carries the ShopManager (its offer timer runs each time the popup is shown) and the
// IAP. When the engine's store is the desktop test store, the packs' names and shown prices are
// given to it for its confirmation dialog.
GameObject* BuildShopPanel(Engine& engine, GameObject* parent, const std::string& name = "ShopPanel");

}  // namespace lumora
