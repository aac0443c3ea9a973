#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "platform/core/Engine.h"
#include "platform/io/Resources.h"

namespace lumora {

// The monster templates, registered by name: each builds a figure from the sheet
// "Monsters/<Name>" (sprites idle, attack, hit, death) with an animator, the monster's
// combatant and its sounds. Bosses are drawn large, as the battle shows them at 0.4 scale.
// The first six are the meadow's folk, then two of each later stage, then the bosses.
struct MonsterTemplates {
    static constexpr std::array<const char*, 22> kNames{
        "Slime",     "Goblin",      "Skeleton",     "Wolf",       "Golem",      "Dragon",
        "Spider",    "Treant",      "Bat",          "CaveTroll",  "BogToad",    "Serpent",
        "Gargoyle",  "Wraith",      "DarkKnight",   "Imp",
        "SlimeKing", "GoblinChief", "SkeletonLord", "WolfAlpha",  "GolemTitan", "DragonElder"};
    static constexpr size_t kFirstBoss = 16;
    static bool IsBoss(const char* name);
    // The sheet a monster is drawn from: "Monsters/<Name>_Stage<N>" when the resources hold a
    // figure of its own for that stage (the marsh's levels name the meadow's slime king, whose
    // marsh figure is its own), else "Monsters/<Name>". Stage counts from 1; 0 for none.
    static std::string SheetOf(const std::string& name, int stage, const Resources* resources);
    static void Register(Engine& engine);
};

}  // namespace lumora
