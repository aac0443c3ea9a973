#include "data/MemorySaves.h"

#include <map>

#include "platform/io/MemoryFiles.h"

namespace lumora {

namespace {

bool active = false;

std::map<std::string, Json>& Files() {
    static std::map<std::string, Json> files;
    return files;
}

}  // namespace

// The folder's other data files (settings, the usage log) follow the saves into memory.
void MemorySaves::SetActive(bool on) {
    active = on;
    MemoryFiles::SetActive(on);
}

bool MemorySaves::Active() { return active; }

void MemorySaves::Forget(const std::string& directory) {
    std::string prefix = directory;
    if (prefix.empty() || prefix.back() != '/') prefix += '/';
    auto& files = Files();
    for (auto it = files.lower_bound(prefix); it != files.end() && it->first.compare(0, prefix.size(), prefix) == 0;)
        it = files.erase(it);
    MemoryFiles::Forget(directory);
}

void MemorySaves::ForgetAll() {
    Files().clear();
    MemoryFiles::ForgetAll();
}

const Json* MemorySaves::Find(const std::string& path) {
    auto& files = Files();
    auto it = files.find(path);
    return it == files.end() ? nullptr : &it->second;
}

void MemorySaves::Put(const std::string& path, const std::string& key, const Json& entry) {
    Json& file = Files()[path];
    if (!file.is_object()) file = Json::object();
    file[key] = entry;
}

}  // namespace lumora
