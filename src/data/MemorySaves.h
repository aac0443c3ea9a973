#pragma once
#include <string>

#include "data/RecordJson.h"

namespace lumora {

// Save files kept in this process instead of on disk, for runs that throw their saves away
// (the simulator's fresh battles and campaigns). While on, SaveStore reads and writes here under
// the same paths, names and keys, without encryption and without touching the disk; everything
// else about the store (records over baselines, entries kept per file) is unchanged. The folder's
// settings and usage log go with them (MemoryFiles): switched, forgotten and dropped together.
class MemorySaves {
public:
    static void SetActive(bool on);
    static bool Active();
    // Drops every file kept under the folder (a new game there).
    static void Forget(const std::string& directory);
    static void ForgetAll();

    // The entries of the file at `path`; nullptr when there is none.
    static const Json* Find(const std::string& path);
    static void Put(const std::string& path, const std::string& key, const Json& entry);
};

}  // namespace lumora
