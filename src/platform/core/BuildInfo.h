#pragma once
#include <string>

namespace lumora {

// The game's version as the player is shown it: "Version 0.1.0", and where the platform names
// its build (the browser page's build id, so a player can tell which build the phone keeps for
// offline starts) "Version 0.1.0 (build 1a2b3c4d5e6f)".
std::string VersionText();
// Set once by the platform at start; empty: none.
void SetBuildId(const std::string& id);

}  // namespace lumora
