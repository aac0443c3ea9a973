#pragma once

namespace lumora {

class Engine;

// The game going to the background (a hidden browser tab, a phone switching apps) pauses a
// battle under way exactly as Esc would: the pause popup opens through the battle's own pause
// key. A battle already paused stays paused (Esc there would continue it), and anything that
// Esc leaves alone (the deal, a tutorial, a result popup, the other screens) is left alone too.
// Takes effect on the engine's next step.
void PauseForBackground(Engine& engine);

}  // namespace lumora
