#pragma once
#include <string>

namespace lumora {

// Small data files (settings, the usage-statistics log) kept in this process instead of on
// disk, for runs that throw their data folder away (the simulator's fresh battles and
// campaigns). While on, `Settings` and `LocalAnalytics` read and write here under the paths
// they would use on disk; nothing under the folder is opened, written or synced.
class MemoryFiles {
public:
    static void SetActive(bool on);
    static bool Active();
    // Drops every file kept under the folder.
    static void Forget(const std::string& directory);
    static void ForgetAll();

    // The bytes of the file at `path`; nullptr when there is none.
    static const std::string* Find(const std::string& path);
    static void Write(const std::string& path, std::string bytes);
    static void Append(const std::string& path, const std::string& bytes);
};

}  // namespace lumora
