#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace lumora {

class Resources;

// One stage of the road: its name on the level-select page, its levels and its two pictures.
// Shipped beside the level records as "Levels/Stages":
//   {"stages": [{"stage": 1, "name": "Sunny Meadow", "firstLevel": 1, "lastLevel": 20,
//                "battleBackground": "Stages/Battle_1", "pageArt": "Stages/Page_1"}, ...]}
struct StageData {
    int stage = 0;  // counts from 1, like the "Stage_<stage>" folder of its level records
    std::string name;
    int firstLevel = 0;
    int lastLevel = 0;
    std::string battleBackground;  // sprite sheet path of the battle's background
    std::string pageArt;           // sprite sheet path behind the stage's level buttons

    int LevelCount() const { return lastLevel - firstLevel + 1; }
    bool Holds(int level) const { return level >= firstLevel && level <= lastLevel; }

    static constexpr const char* kResourcePath = "Levels/Stages";
    // The stage list in stage order; empty (logged) when the resource is missing or is not a
    // list of stages numbered 1, 2, 3... with runs of levels that follow on.
    static std::vector<StageData> LoadAll(const Resources& resources);
    static std::optional<std::vector<StageData>> FromJson(const nlohmann::json& json, std::string* error = nullptr);
    // The entry of stage `stage` (from 1), or nullptr.
    static const StageData* Find(const std::vector<StageData>& stages, int stage);
};

}  // namespace lumora
