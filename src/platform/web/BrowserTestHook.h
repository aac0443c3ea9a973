#pragma once

namespace lumora {

class SdlApp;

// For the browser test only: when the page was opened with ?test, Module.lumoraTest answers
// questions about the screen so a driver can find what to tap, the way the window tests read
// the engine:
//   lumoraTest.query("object:PATH")  {"found","active","x","y","w","h"} in canvas units
//   lumoraTest.query(anything else)  the app's testQuery answer (JSON), or {}
//   lumoraTest.toPage(x, y)          a canvas point as CSS pixels inside the canvas element
//   lumoraTest.frames()              frames run so far
// Without ?test nothing is exposed.
void InstallBrowserTestHook(SdlApp& app);

}  // namespace lumora
