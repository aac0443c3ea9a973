#pragma once
#include <optional>
#include <string>

namespace lumora {

// The folder that holds the player's save files and settings: $LUMORA_DATA_DIR, else
// $XDG_DATA_HOME/lumora, else $HOME/.local/share/lumora; empty when none of them is set (there
// is no safe guess then, so start-up says so rather than writing into whatever folder it
// happened to be started from).
std::string DefaultDataDir();

// Creates the folder if needed and checks that files can be written there. Returns an error text
// naming the folder when it cannot be used.
std::optional<std::string> PrepareDataDir(const std::string& dir);

}  // namespace lumora
