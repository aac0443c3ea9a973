#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace lumora {

// The small currency display of several screens: the player's coins and gems, refreshed every
// frame with thousands separators.
class GemsAndCoins : public Component {
public:
    Ref<Text> coinsText;  // (scene)
    Ref<Text> gemsText;   // (scene)

    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();
};

}  // namespace lumora
