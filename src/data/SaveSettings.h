#pragma once
#include <string>

namespace lumora {

// What every save-store call needs: the folder the save files live in and the password their
// encryption key is derived from. The game holds one (GameManager::saveSettings).
struct SaveSettings {
    std::string directory;
    std::string password;
};

}  // namespace lumora
