#pragma once
#include <cstdint>
#include <map>
#include <functional>
#include <string>
#include <string_view>

namespace lumora {

// Stored settings: integers by key, kept in one small JSON file ("settings.json" in the data
// folder) that is rewritten atomically on every change. An unreadable file is logged, kept
// aside as "settings.json.broken-<stamp>-<n>" (KeepAside) and the settings start empty; one that
// cannot be kept aside is left alone and nothing is saved for the rest of the run.
class Settings {
public:
    static constexpr const char* kFileName = "settings.json";

    explicit Settings(std::string dataDir);
    // One set of values a file: never copied (the change count would not see a copy's values).
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // Looked up without making a string of the key (asked every frame by some components).
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    const std::string& path() const { return path_; }

    // Counts every change of any settings' values (and every settings made), so that a reader
    // asking the same keys every frame may keep its answers while the count stands.
    static uint64_t changes() { return changes_; }

private:
    void Load();
    void Save() const;

    std::string path_;
    std::map<std::string, int, std::less<>> values_;
    bool readOnly_ = false;
    static inline uint64_t changes_ = 0;
};

}  // namespace lumora
