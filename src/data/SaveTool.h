#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace lumora {

// The support tool `lumora-save` for players and support, on the game's own store code:
//   lumora-save [--data-dir DIR] list             save files in the folder and their keys
//   lumora-save [--data-dir DIR] dump FILE KEY    one entry as JSON (FILE: "GameSettings",
//                                                 "GameSettings.sav" or a kept-aside file)
//   lumora-save [--data-dir DIR] verify           every save file decrypts, parses and holds
//                                                 whole records; exit status 0 when so
// It only reads: a damaged file is reported, never moved. Exit status 0 success, 1 a file or
// entry is bad or missing, 2 wrong usage or no usable password.
int RunSaveTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace lumora
