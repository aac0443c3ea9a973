#pragma once
#include <optional>
#include <string>

namespace lumora {

// The folder that holds the player's save files and settings: $LUMORA_DATA_DIR, else
// $XDG_DATA_HOME/lumora, else ~/.local/share/lumora.
std::string DefaultDataDir();

// Creates the folder if needed and checks that files can be written there. Returns an error text
// naming the folder when it cannot be used.
std::optional<std::string> PrepareDataDir(const std::string& dir);

}  // namespace lumora
