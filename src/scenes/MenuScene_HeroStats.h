#pragma once
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace lumora {

class HeroTab;

// The hero stats panel: a root object that lives for the whole run (HeroTab) holding a hidden
// full-canvas popup with each hero's figure, shield, defence, attack and status, a customize
// button per hero, the equipment shop's door and a close button. Built with the other
// persistent holders; a copy built when one already lives removes itself.
GameObject* BuildHeroStatsPanel(Engine& engine);

// The live stats panel, or the one that will become live when the scene being assembled
// wakes (a scene's first assembly); nullptr when there is none.
HeroTab* LiveHeroTab(Engine& engine);

// Shows the live stats panel with fresh figures.
void OpenHeroStatsPanel(Engine& engine);

}  // namespace lumora
