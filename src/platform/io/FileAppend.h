#pragma once
#include <string>

namespace lumora {

// Appends `bytes` to the regular file at `path` (made when missing; a link to a regular file is
// followed). Anything else there, a FIFO, a device, a folder, is refused without waiting: a FIFO
// with no reader would hold the game in open() for ever, one with a reader would take the lines.
// False, with the reason naming the file in `error`, when nothing or not everything was written.
bool AppendToRegularFile(const std::string& path, const std::string& bytes, std::string* error);

}  // namespace lumora
