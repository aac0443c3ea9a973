#include "data/SaveStore.h"

#include <algorithm>
#include <filesystem>

#include "data/MemorySaves.h"
#include "data/SaveEnvelope.h"
#include "platform/io/AtomicFile.h"

namespace lumora {

std::string SaveStore::PathOf(const std::string& file, const SaveSettings& settings) {
    return (std::filesystem::path(settings.directory) / (file + kExtension)).string();
}

SaveStore::FileContents SaveStore::Inspect(const std::string& path, const std::string& password) {
    FileContents out;
    if (MemorySaves::Active()) {
        if (const Json* kept = MemorySaves::Find(path)) {
            out.state = FileState::Readable;
            out.entries = *kept;
        }
        return out;
    }
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return out;
    out.state = FileState::Unreadable;
    auto bytes = ReadFile(path);
    if (!bytes) {
        out.error = "the file cannot be read";
        return out;
    }
    auto content = SaveEnvelope::Open(*bytes, password, &out.error);
    if (!content) return out;
    Json parsed = Json::parse(*content, nullptr, false);
    if (parsed.is_discarded()) {
        out.error = "the decrypted content is not JSON";
        return out;
    }
    if (!parsed.is_object()) {
        out.error = "the decrypted content is not a JSON object of entries";
        return out;
    }
    out.state = FileState::Readable;
    out.entries = std::move(parsed);
    out.error.clear();
    return out;
}

SaveStore::FileContents SaveStore::Read(const std::string& file, const SaveSettings& settings) {
    const std::string path = PathOf(file, settings);
    FileContents c = Inspect(path, settings.password);
    if (c.state != FileState::Unreadable) return c;
    const std::string aside = MoveAside(path);
    if (aside.empty())
        Log::Err("save file '{}' cannot be read ({}) and cannot be moved aside; its records start over", path, c.error);
    else
        Log::Err("save file '{}' cannot be read ({}); kept as '{}', its records start over", path, c.error, aside);
    return FileContents{};
}

bool SaveStore::KeyExists(const std::string& key, const SaveSettings& settings) {
    return KeyExists(key, kDefaultFile, settings);
}

bool SaveStore::KeyExists(const std::string& key, const std::string& file, const SaveSettings& settings) {
    if (MemorySaves::Active()) {
        const Json* kept = MemorySaves::Find(PathOf(file, settings));
        return kept && kept->contains(key);
    }
    return Read(file, settings).entries.contains(key);
}

std::optional<Json> SaveStore::LoadEntry(const std::string& key, const std::string& file,
                                         const SaveSettings& settings) {
    if (MemorySaves::Active()) {
        const Json* kept = MemorySaves::Find(PathOf(file, settings));
        if (!kept) return std::nullopt;
        auto it = kept->find(key);
        if (it == kept->end()) return std::nullopt;
        return *it;
    }
    FileContents c = Read(file, settings);
    auto it = c.entries.find(key);
    if (it == c.entries.end()) return std::nullopt;
    return *it;
}

bool SaveStore::SaveEntry(const std::string& key, const Json& entry, const std::string& file,
                          const SaveSettings& settings) {
    const std::string path = PathOf(file, settings);
    if (settings.password.empty()) {
        Log::Err("save file '{}' not written: no save password is set up", path);
        return false;
    }
    if (MemorySaves::Active()) {
        MemorySaves::Put(path, key, entry);
        return true;
    }
    FileContents c = Read(file, settings);
    c.entries[key] = entry;
    std::string error;
    auto sealed = SaveEnvelope::Seal(c.entries.dump(), settings.password, &error);
    if (!sealed) {
        Log::Err("save file '{}' not written: {}", path, error);
        return false;
    }
    if (!WriteFileAtomic(path, *sealed, &error)) {
        Log::Err("save file '{}' not written: {}", path, error);
        return false;
    }
    return true;
}

std::string SaveStore::MoveAside(const std::string& path) {
    for (int n = 1; n < 10000; ++n) {
        const std::string aside = path + ".corrupt-" + std::to_string(n);
        std::error_code ec;
        if (std::filesystem::exists(aside, ec)) continue;
        std::filesystem::rename(path, aside, ec);
        return ec ? std::string() : aside;
    }
    return {};
}

int SaveStore::RemoveStaleTemporaries(const std::string& directory) {
    int removed = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(directory, ec)) {
        const std::string name = e.path().filename().string();
        // WriteFileAtomic's temporaries: ".<name>.sav.tmp-XXXXXX".
        if (name.size() > 1 && name[0] == '.' && name.find(std::string(kExtension) + ".tmp-") != std::string::npos) {
            std::error_code rm;
            if (std::filesystem::remove(e.path(), rm)) ++removed;
        }
    }
    return removed;
}

std::vector<std::string> SaveStore::ListFiles(const std::string& directory) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(directory, ec)) {
        if (!e.is_regular_file(ec)) continue;
        const std::string name = e.path().filename().string();
        if (name.empty() || name[0] == '.') continue;  // temporary files of atomic writes
        const bool save = name.size() > 4 && name.compare(name.size() - 4, 4, kExtension) == 0;
        const bool aside = name.find(std::string(kExtension) + ".corrupt-") != std::string::npos;
        if (save || aside) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace lumora
