/*
 * Keeps integer settings in a map that is read from one JSON file at construction and written back
 * whole after each change. Where the bytes live, on disk or in MemoryFiles, is asked anew at each
 * load and save. The setters change the map first, then raise the shared change count, then save.
 */
#include "platform/io/Settings.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/JsonRead.h"
#include "platform/io/KeepAside.h"
#include "platform/io/MemoryFiles.h"

namespace lumora {

Settings::Settings(std::string dataDir) : path_(std::move(dataDir) + "/" + kFileName) {
    Load();
    // A new object may hold other values under the same keys, so answers kept by readers must
    // lapse even though no setter ran.
    ++changes_;
}

void Settings::Load() {
    FileReadResult r;
    if (MemoryFiles::Active()) {
        const std::string* kept = MemoryFiles::Find(path_);
        if (!kept) return;
        r.status = FileReadResult::Status::Ok;
        r.bytes = *kept;
    } else {
        r = ReadFileBounded(path_, kMaxDataFileBytes);
    }
    // No file yet is the normal first run: the map stays empty, nothing is logged and saving stays
    // allowed.
    if (r.status == FileReadResult::Status::Missing) return;
    std::string why = r.error;
    std::optional<nlohmann::json> j;
    if (r.ok()) {
        j = ParseJsonBounded<nlohmann::json>(r.bytes, &why);
        if (j && !j->is_object()) {
            why = "not an object of settings";
            j.reset();
        }
    }
    if (!j) {
        std::string keepError;
        const std::string aside = KeepAside(path_, "broken", KeepMode::Move, &keepError);
        if (aside.empty()) {
            // Writing now would destroy the only copy of whatever the file holds.
            readOnly_ = true;
            Log::Err("settings file '{}' is unreadable ({}) and cannot be kept aside ({}); settings start empty and "
                     "are not saved this run",
                     path_, why, keepError);
        } else {
            Log::Err("settings file '{}' is unreadable ({}); kept as '{}', starting with defaults", path_, why, aside);
        }
        values_.clear();
        return;
    }
    // One bad entry costs only itself. It never enters the map, so the next save leaves it out of
    // the file.
    for (auto it = j->begin(); it != j->end(); ++it) {
        auto v = JsonInt(it.value(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        if (v)
            values_[it.key()] = static_cast<int>(*v);
        else
            Log::Warn("settings file '{}': '{}' is not a whole number that fits ({}); ignored", path_, it.key(),
                      it.value().dump());
    }
}

void Settings::Save() const {
    // Setters still work in memory, so changes hold until the object goes.
    if (readOnly_) return;
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [k, v] : values_) j[k] = v;
    if (MemoryFiles::Active()) {
        MemoryFiles::Write(path_, j.dump(2) + "\n");
        return;
    }
    std::string err;
    if (!WriteFileAtomic(path_, j.dump(2) + "\n", &err)) Log::Err("cannot save settings: {}", err);
}

int Settings::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void Settings::SetInt(const std::string& key, int value) {
    auto it = values_.find(key);
    // Setting the value already stored neither writes the file nor raises the count; a new key
    // counts even when its value is 0.
    if (it != values_.end() && it->second == value) return;
    values_[key] = value;
    ++changes_;
    Save();
}

void Settings::DeleteKey(const std::string& key) {
    if (values_.erase(key)) {
        ++changes_;
        Save();
    }
}

void Settings::DeleteAll() {
    values_.clear();
    ++changes_;
    Save();
}

}  // namespace lumora
