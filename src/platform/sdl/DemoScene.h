#pragma once
#include <string>

#include "platform/ui/Color.h"

namespace lumora {

class Engine;

// A small scene of the backend's own, for its tests and as a smoke check of a build: a night
// background, a nine-slice panel, coins from a sprite sheet, a title, an interactable slider,
// two buttons that count their taps into a label, a solid marker rectangle at a known place and
// a fade overlay (clear). It needs only the sheet WriteDemoAssets writes.
struct DemoScene {
    static constexpr const char* kName = "sdl_demo";
    static constexpr const char* kSheet = "Demo/Sheet";  // sprites: 0 coin, 1 panel (border 16), 2 bar
    // The marker: a solid rectangle, centre and size in canvas units.
    static constexpr float kMarkerX = -300, kMarkerY = 600, kMarkerW = 200, kMarkerH = 100;
    static constexpr Color kMarkerColor = Color::Hex(0x20C040);

    // Writes the demo's sprite sheet (PNG + manifest) under an assets folder; false on failure.
    static bool WriteAssets(const std::string& assetsRoot);
    // Registers the scene with the engine (load it with LoadSceneNow(kName)).
    static void Register(Engine& engine);
};

}  // namespace lumora
