#pragma once
#include <string>

#include "sim/BoardView.h"

namespace lumora {
class Engine;
}

namespace lumora::sim {

// What a test driver outside the program (the browser test) may read of the screen this
// frame, as one JSON object: the scene, the battle state, whether a result or pause popup is
// showing, and the board's visible cards as a player sees them (face only when shown) with
// their centres in canvas units, so the driver can tap them the way a player would.
//   {"scene":"scn_play","gameState":"PLAYING","win":false,"lose":false,"paused":false,
//    "cards":[{"id":1,"x":-300,"y":-200,"w":180,"h":240,"tappable":true,"face":"","matched":false}]}
std::string ScreenJson(Engine& engine, CardNumbers& numbers);

}  // namespace lumora::sim
