/*
 * Keeps whole files as byte strings in one process-wide map. None of the map calls look at the
 * on/off flag, so callers ask Active() themselves.
 */
#include "platform/io/MemoryFiles.h"

#include <map>

namespace lumora {

namespace {

bool active = false;

std::map<std::string, std::string>& Files() {
    static std::map<std::string, std::string> files;
    return files;
}

}  // namespace

void MemoryFiles::SetActive(bool on) { active = on; }

bool MemoryFiles::Active() { return active; }

void MemoryFiles::Forget(const std::string& directory) {
    std::string prefix = directory;
    // Without the closing slash, forgetting "run1" would also drop "run10/settings.json". Paths
    // sharing a prefix are neighbours in the sorted map, so the loop stops at the first mismatch.
    if (prefix.empty() || prefix.back() != '/') prefix += '/';
    auto& files = Files();
    for (auto it = files.lower_bound(prefix); it != files.end() && it->first.compare(0, prefix.size(), prefix) == 0;)
        it = files.erase(it);
}

void MemoryFiles::ForgetAll() { Files().clear(); }

const std::string* MemoryFiles::Find(const std::string& path) {
    auto& files = Files();
    auto it = files.find(path);
    return it == files.end() ? nullptr : &it->second;
}

void MemoryFiles::Write(const std::string& path, std::string bytes) { Files()[path] = std::move(bytes); }

void MemoryFiles::Append(const std::string& path, const std::string& bytes) { Files()[path] += bytes; }

}  // namespace lumora
