#pragma once
#include "platform/core/Engine.h"

namespace lumora {

// The card template and the swap icon template: scene content the definitions holder refers
// to by these names (GameDefine::cardTemplate, GameDefine::changeIconTemplate).
//
// Card layout (180x240, drawn in this order): "Back" (notActiveCard), "Face" (activeCard:
// "Icon" = currentIcon, "Icon2" = currentIcon2 as a corner badge, "Background" =
// activeBackgroundSprite, clear until the card is matched), "Ice" (icedCard), "Mud"
// (lockedCard). The tap area col2D is a button on the card's own object.
struct CardTemplates {
    static constexpr const char* kCard = "Card";
    static constexpr const char* kSwapIcon = "ChangeIcon";
    static constexpr float kCardWidth = 180.0f;
    static constexpr float kCardHeight = 240.0f;

    // Registers both templates (again is harmless).
    static void Register(Engine& engine);
};

}  // namespace lumora
