#include "platform/io/DataDir.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/io/AtomicFile.h"

namespace lumora {

std::string DefaultDataDir() {
    if (const char* d = std::getenv("LUMORA_DATA_DIR"); d && *d) return d;
    // A relative XDG_DATA_HOME is invalid and to be ignored: taken as it is, the saves would
    // land in whatever folder the game was started from.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && x[0] == '/') return std::string(x) + "/lumora";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/lumora";
    return {};
}

std::optional<std::string> PrepareDataDir(const std::string& dir) {
    if (dir.empty())
        return "there is no data folder: HOME is not set; set HOME, LUMORA_DATA_DIR or XDG_DATA_HOME, or pass "
               "--data-dir DIR";
    std::string err;
    if (!MakeDirs(dir, &err)) return "the data folder cannot be used: " + err;
    // Creating or renaming entries in a folder takes both write and search permission.
    if (::access(dir.c_str(), W_OK | X_OK) != 0)
        return "the data folder '" + dir + "' is not writable (" + std::strerror(errno) +
               "; set LUMORA_DATA_DIR to another folder)";
    return std::nullopt;
}

}  // namespace lumora
