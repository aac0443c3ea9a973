/*
 * Turns the stage list resource into StageData records and looks stages up by number. LoadAll
 * fetches the JSON and passes it to FromJson, which accepts the list whole or refuses it at the
 * first faulty entry with a reason that LoadAll logs.
 */
#include "data/StageData.h"

#include "platform/core/Log.h"
#include "platform/io/Resources.h"

namespace lumora {

std::optional<std::vector<StageData>> StageData::FromJson(const nlohmann::json& json, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<std::vector<StageData>> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // The order matters: operator[] on a const JSON object requires the key to exist, so
    // contains() comes first, here and in the loops below.
    if (!json.is_object() || !json.contains("stages") || !json["stages"].is_array() || json["stages"].empty())
        return fail("no list of stages");
    std::vector<StageData> out;
    int nextLevel = 1;
    for (const auto& entry : json["stages"]) {
        const std::string where = "stage entry " + std::to_string(out.size() + 1);
        if (!entry.is_object()) return fail(where + " is not an object");
        // A number written with a fraction, such as 1.0, is not an integer to the JSON library and
        // is refused.
        for (const char* key : {"stage", "firstLevel", "lastLevel"})
            if (!entry.contains(key) || !entry[key].is_number_integer()) return fail(where + " has no integer " + key);
        for (const char* key : {"name", "battleBackground", "pageArt"})
            if (!entry.contains(key) || !entry[key].is_string()) return fail(where + " has no text " + key);
        StageData s;
        s.stage = entry["stage"].get<int>();
        s.name = entry["name"].get<std::string>();
        s.firstLevel = entry["firstLevel"].get<int>();
        s.lastLevel = entry["lastLevel"].get<int>();
        s.battleBackground = entry["battleBackground"].get<std::string>();
        s.pageArt = entry["pageArt"].get<std::string>();
        // `out` holds the stages accepted so far, so its size plus one is the number due: the
        // third entry must say 3.
        if (s.stage != static_cast<int>(out.size()) + 1) return fail(where + " is numbered " + std::to_string(s.stage));
        // Level numbers are global: each stage takes up where the one before ended.
        if (s.firstLevel != nextLevel || s.lastLevel < s.firstLevel)
            return fail(where + " holds levels " + std::to_string(s.firstLevel) + "-" + std::to_string(s.lastLevel) +
                        ", expected to start at " + std::to_string(nextLevel));
        // After a stage with levels 1-20 the next must start at 21; a gap or an overlap fails the
        // test above.
        nextLevel = s.lastLevel + 1;
        out.push_back(std::move(s));
    }
    return out;
}

std::vector<StageData> StageData::LoadAll(const Resources& resources) {
    const auto json = resources.LoadJson(kResourcePath);
    if (!json) return {};
    std::string why;
    auto stages = FromJson(*json, &why);
    if (!stages) {
        Log::Err("{} is not a stage list: {}", kResourcePath, why);
        return {};
    }
    return std::move(*stages);
}

// The pointer leads into the caller's vector and is valid while that vector lives unchanged. An
// empty list gives nullptr.
const StageData* StageData::Find(const std::vector<StageData>& stages, int stage) {
    for (const StageData& s : stages)
        if (s.stage == stage) return &s;
    return nullptr;
}

}  // namespace lumora
