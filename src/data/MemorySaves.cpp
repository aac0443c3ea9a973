/*
 * Keeps save files in a process-wide map from path to entries, each entry a shared pointer to
 * constant JSON. Reads and writes here do not check the active flag, so callers ask Active()
 * first.
 */
#include "data/MemorySaves.h"

#include <map>
#include <utility>
#include <vector>

#include "platform/io/MemoryFiles.h"

namespace lumora {

namespace {

bool active = false;

// A file's entries in the order their keys were first put, as a JSON object keeps them.
using File = std::vector<std::pair<std::string, MemorySaves::Entry>>;

std::map<std::string, File>& Files() {
    static std::map<std::string, File> files;
    return files;
}

// The result points into the vector and may dangle after a put into the same file or a forget.
const MemorySaves::Entry* Kept(const std::string& path, const std::string& key) {
    auto& files = Files();
    auto it = files.find(path);
    if (it == files.end()) return nullptr;
    for (const auto& [k, entry] : it->second)
        if (k == key) return &entry;
    return nullptr;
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
    // The closing slash keeps a sibling out: forgetting "saves/a" must not drop "saves/ab/x".
    if (prefix.empty() || prefix.back() != '/') prefix += '/';
    auto& files = Files();
    // Paths sharing a prefix are neighbours in the sorted map, so the scan stops at the first that
    // differs.
    for (auto it = files.lower_bound(prefix); it != files.end() && it->first.compare(0, prefix.size(), prefix) == 0;)
        it = files.erase(it);
    MemoryFiles::Forget(directory);
}

void MemorySaves::ForgetAll() {
    Files().clear();
    MemoryFiles::ForgetAll();
}

std::optional<Json> MemorySaves::Entries(const std::string& path) {
    auto& files = Files();
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    Json out = Json::object();
    // Copies the JSON and dereferences the pointer, so kept entries must not be null.
    for (const auto& [key, entry] : it->second) out[key] = *entry;
    return out;
}

const Json* MemorySaves::FindEntry(const std::string& path, const std::string& key) {
    const Entry* e = Kept(path, key);
    // The caller gets no ownership; FindShared keeps the entry alive after it is replaced.
    return e ? e->get() : nullptr;
}

MemorySaves::Entry MemorySaves::FindShared(const std::string& path, const std::string& key) {
    const Entry* e = Kept(path, key);
    return e ? *e : nullptr;
}

void MemorySaves::Put(const std::string& path, const std::string& key, const Json& entry) {
    PutShared(path, key, std::make_shared<const Json>(entry));
}

void MemorySaves::PutShared(const std::string& path, const std::string& key, Entry entry) {
    File& file = Files()[path];
    for (auto& [k, kept] : file)
        if (k == key) {
            // Replacing in place keeps the key's original position.
            kept = std::move(entry);
            return;
        }
    file.emplace_back(key, std::move(entry));
}

}  // namespace lumora
