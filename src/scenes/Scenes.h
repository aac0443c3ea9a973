#pragma once
#include "platform/core/Engine.h"

namespace lumora {

// Every scene and shared template of the game, registered with an engine. Scene names:
// "splash" (first), "scn_menu", "scn_select_level", "scn_play".
struct Scenes {
    static constexpr const char* kSplash = "splash";
    static constexpr const char* kMenu = "scn_menu";
    static constexpr const char* kSelectLevel = "scn_select_level";
    static constexpr const char* kPlay = "scn_play";

    static void RegisterAll(Engine& engine);
    static void BuildSplash(Engine& engine);
};

}  // namespace lumora
