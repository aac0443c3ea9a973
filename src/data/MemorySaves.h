#pragma once
#include <memory>
#include <optional>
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

    // An entry as kept: never changed in place (putting the key again replaces it), so an
    // entry put shared is the very object its owner holds.
    using Entry = std::shared_ptr<const Json>;

    // The entries of the file at `path` as one object, keys in the order they were first put;
    // nullopt when there is no such file.
    static std::optional<Json> Entries(const std::string& path);
    // The entry `key` of the file at `path`, or nullptr.
    static const Json* FindEntry(const std::string& path, const std::string& key);
    static Entry FindShared(const std::string& path, const std::string& key);
    // A copy of `entry` kept under `key`.
    static void Put(const std::string& path, const std::string& key, const Json& entry);
    // `entry` itself kept under `key` (an entry many folders store alike is not copied).
    static void PutShared(const std::string& path, const std::string& key, Entry entry);
};

}  // namespace lumora
