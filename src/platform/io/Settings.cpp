#include "platform/io/Settings.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"

namespace lumora {

Settings::Settings(std::string dataDir) : path_(std::move(dataDir) + "/settings.json") { Load(); }

void Settings::Load() {
    auto bytes = ReadFile(path_);
    if (!bytes) return;
    try {
        auto j = nlohmann::json::parse(*bytes);
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.value().is_number_integer()) values_[it.key()] = it.value().get<int>();
    } catch (const std::exception& e) {
        const std::string aside = path_ + ".broken";
        std::error_code ec;
        std::filesystem::rename(path_, aside, ec);
        Log::Err("settings file '{}' is unreadable ({}); kept as '{}', starting with defaults", path_, e.what(), aside);
        values_.clear();
    }
}

void Settings::Save() const {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [k, v] : values_) j[k] = v;
    std::string err;
    if (!WriteFileAtomic(path_, j.dump(2) + "\n", &err)) Log::Err("cannot save settings: {}", err);
}

int Settings::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void Settings::SetInt(const std::string& key, int value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
    values_[key] = value;
    Save();
}

void Settings::DeleteKey(const std::string& key) {
    if (values_.erase(key)) Save();
}

void Settings::DeleteAll() {
    values_.clear();
    Save();
}

}  // namespace lumora
