#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "data/GameTypes.h"
#include "platform/core/ObjectTemplate.h"

namespace lumora {

class Resources;

// One monster of a level: the template it is built from, its special skill and its tier.
struct EnemyData {
    ObjectTemplate enemyTemplate;  // a monster template registered by name ("Slime", "SlimeKing"...)
    Specials special = Specials::None;
    EnemieTiers enemieTiers = EnemieTiers::one;
};

// A level record: read-only content shipped as a JSON resource at
// "Levels/Stage_<stage>/Level_<level>":
//   {"level": 3, "bossLevel": false, "gameMode": "Timed",
//    "enemies": [{"enemyTemplate": "Slime", "special": "Ice", "enemieTiers": "one"}, ...]}
// Enum fields take their names as written in the enums (or their numbers).
struct LevelData {
    int level = 0;
    bool bossLevel = false;
    GameMode gameMode = GameMode::None;
    std::vector<EnemyData> enemies;

    // "Levels/Stage_" + stage + "/Level_" + level; stage counts from 1.
    static std::string ResourcePath(int stage, int level);
    // The record at that path, or nothing (logged) when the resource is missing or is not a
    // valid level record.
    static std::optional<LevelData> Load(const Resources& resources, int stage, int level);
    // Parses a record; nothing (with the reason in `error`) when it is not a valid one.
    static std::optional<LevelData> FromJson(const nlohmann::json& json, std::string* error = nullptr);
};

}  // namespace lumora
