#pragma once
#include <array>

#include "platform/core/Engine.h"

namespace lumora {

// The monster templates, registered by name: each builds a figure from the sheet
// "Monsters/<Name>" (sprites idle, attack, hit, death) with an animator, the monster's
// combatant and its sounds. Bosses are drawn large, as the battle shows them at 0.4 scale.
struct MonsterTemplates {
    static constexpr std::array<const char*, 12> kNames{
        "Slime",     "Goblin",      "Skeleton",     "Wolf",      "Golem",      "Dragon",
        "SlimeKing", "GoblinChief", "SkeletonLord", "WolfAlpha", "GolemTitan", "DragonElder"};
    static bool IsBoss(const char* name);
    static void Register(Engine& engine);
};

}  // namespace lumora
