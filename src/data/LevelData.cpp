/*
 * Turns a level's JSON resource into a LevelData, or into nothing when any part is invalid. Load
 * builds the path, fetches the JSON and hands it to FromJson, which checks each field before
 * reading it and stops at the first bad one. Enum fields go through ReadEnum and the name tables
 * below. Load logs the failure, so callers only test the optional.
 */
#include "data/LevelData.h"

#include <array>
#include <utility>

#include "platform/core/Log.h"
#include "platform/io/JsonRead.h"
#include "platform/io/Resources.h"

namespace lumora {

namespace {

// These tables decide what ReadEnum accepts, by name and by number alike: an enumerator without a
// row here is rejected in both forms.
constexpr std::array<std::pair<const char*, GameMode>, 3> kModes{{
    {"None", GameMode::None}, {"Timed", GameMode::Timed}, {"Turns", GameMode::Turns}}};
constexpr std::array<std::pair<const char*, Specials>, 7> kSpecials{{
    {"None", Specials::None}, {"Ice", Specials::Ice}, {"Swap", Specials::Swap}, {"Mud", Specials::Mud},
    {"Poison", Specials::Poison}, {"Bleeding", Specials::Bleeding}, {"Wither", Specials::Wither}}};
constexpr std::array<std::pair<const char*, EnemieTiers>, 5> kTiers{{
    {"one", EnemieTiers::one}, {"two", EnemieTiers::two}, {"three", EnemieTiers::three},
    {"four", EnemieTiers::four}, {"boss", EnemieTiers::boss}}};

// An enum field by its name as written in the enum, or by its number; absent gives `fallback`.
template <typename E, size_t N>
bool ReadEnum(const nlohmann::json& obj, const char* key, const std::array<std::pair<const char*, E>, N>& names,
              E fallback, E& out, std::string& error) {
    // Set first, so an absent key succeeds with the default, while a key that is present but
    // unknown is an error.
    out = fallback;
    if (!obj.contains(key)) return true;
    const auto& v = obj.at(key);
    if (v.is_string()) {
        // The match is exact and case-sensitive: "Timed" is found, "timed" falls through to the
        // error below.
        for (const auto& [name, value] : names)
            if (v.get<std::string>() == name) {
                out = value;
                return true;
            }
    } else if (auto number = JsonInt(v, 0, 1000)) {
        const int n = static_cast<int>(*number);
        for (const auto& [name, value] : names)
            if (static_cast<int>(value) == n) {
                out = value;
                return true;
            }
    }
    error = std::string("'") + key + "' is not a known value: " + v.dump();
    return false;
}

}  // namespace

std::string LevelData::ResourcePath(int stage, int level) {
    return "Levels/Stage_" + std::to_string(stage) + "/Level_" + std::to_string(level);
}

std::optional<LevelData> LevelData::FromJson(const nlohmann::json& json, std::string* errorOut) {
    std::string error;
    // Callers may pass no errorOut, so the reason is stored only when there is somewhere to put
    // it.
    auto fail = [&](std::string why) -> std::optional<LevelData> {
        if (errorOut) *errorOut = std::move(why);
        return std::nullopt;
    };
    if (!json.is_object()) return fail("not an object");
    LevelData data;
    // Unlike bossLevel and gameMode, the level has no default: a missing key and a bad number fail
    // alike.
    const auto level = json.contains("level") ? JsonInt(json.at("level"), 1, 1'000'000) : std::nullopt;
    if (!level) return fail("'level' must be a whole number from 1 to 1000000");
    data.level = static_cast<int>(*level);
    if (json.contains("bossLevel")) {
        if (!json.at("bossLevel").is_boolean()) return fail("'bossLevel' must be true or false");
        data.bossLevel = json.at("bossLevel").get<bool>();
    }
    if (!ReadEnum(json, "gameMode", kModes, GameMode::None, data.gameMode, error)) return fail(error);
    if (!json.contains("enemies") || !json.at("enemies").is_array() || json.at("enemies").empty())
        return fail("'enemies' must be a non-empty list");
    // One bad entry rejects the whole record, so a level never loads with fewer monsters than it
    // lists.
    for (const auto& e : json.at("enemies")) {
        if (!e.is_object()) return fail("an enemy entry is not an object");
        EnemyData enemy;
        // The type is tested before get<std::string>(), which throws on a value that is not a
        // string.
        if (!e.contains("enemyTemplate") || !e.at("enemyTemplate").is_string() ||
            e.at("enemyTemplate").get<std::string>().empty())
            return fail("an enemy entry has no 'enemyTemplate' name");
        enemy.enemyTemplate.name = e.at("enemyTemplate").get<std::string>();
        if (!ReadEnum(e, "special", kSpecials, Specials::None, enemy.special, error)) return fail(error);
        if (!ReadEnum(e, "enemieTiers", kTiers, EnemieTiers::one, enemy.enemieTiers, error)) return fail(error);
        data.enemies.push_back(std::move(enemy));
    }
    return data;
}

std::optional<LevelData> LevelData::Load(const Resources& resources, int stage, int level) {
    const std::string path = ResourcePath(stage, level);
    auto json = resources.LoadJson(path);
    if (!json) {
        Log::Warn("No level record at {}", path);
        return std::nullopt;
    }
    std::string error;
    auto data = FromJson(*json, &error);
    if (!data) Log::Warn("{} is not a level record: {}", path, error);
    return data;
}

}  // namespace lumora
