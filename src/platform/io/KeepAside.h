#pragma once
#include <string>

namespace lumora {

// Keeps a file the game cannot use where nothing will write over it: "<path>.<tag>-<stamp>-<n>",
// where stamp is the file's last change (UTC, "20261223T224000Z") and n the first number not
// taken, so names never run out and an earlier kept file is never replaced.
enum class KeepMode {
    Move,  // the file leaves its place (an unreadable file, written anew afterwards)
    Copy,  // a copy is kept and the file stays (a readable file about to be partly reset)
};

// The kept file's path, or empty (with `error`) when it could not be kept.
std::string KeepAside(const std::string& path, const std::string& tag, KeepMode mode, std::string* error = nullptr);

}  // namespace lumora
