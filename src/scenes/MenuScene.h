#pragma once
#include <string>

#include "data/GameTypes.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace lumora {

class CharacterInEditor;

// The menu scene "scn_menu": title, currencies, the party of three heroes, the play button
// that leads to level select, and the doors to the other screens (hero stats and
// customization, equipment shop, card upgrades, shop, settings); a door whose screen is not
// built yet opens a panel that says so.
struct MenuScene {
    static constexpr const char* kName = "scn_menu";

    static void Build(Engine& engine);

    // A full-screen panel titled `title` that says the screen is on its way, with a close
    // button; hidden until shown. Also used by level select for its shop.
    static GameObject* BuildComingSoonPanel(GameObject* canvas, const std::string& name, const std::string& title);

    // One hero of the menu's party: a dark frame with the hero's name and the hero figure
    // standing in it.
    static CharacterInEditor* BuildHeroFigure(GameObject* parent, const std::string& name, CharacterType type, float x);
};

}  // namespace lumora
