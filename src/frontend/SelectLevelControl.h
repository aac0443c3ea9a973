#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace lumora {

// The level-select screen's own buttons: back to the menu, the shop panel, and a play button
// that goes straight into the battle.
class SelectLevelControl : public Component {
public:
    static inline Ref<SelectLevelControl> instance;

    Ref<GameObject> shopPopup;  // (scene) the shop panel
    Ref<Text> tCoin;            // (scene) the coin balance; a currency display beside it keeps it current

    void Awake() override;

    void MenuClick();
    void ShowShop();
    void Play();
};

}  // namespace lumora
