#include "heroes/AllCharacterParts.h"
#include "platform/core/SingleInstance.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/io/FileRead.h"
#include "platform/io/Resources.h"

namespace lumora {

namespace fs = std::filesystem;

void AllCharacterParts::Awake() {
    KeepFirstInstance(this, instance);
    armourSets.clear();
    if (!ReadArmourSets()) return;  // no list: the sprite lists stay as they are
    auto append = [](std::vector<Sprite>& to, std::vector<Sprite> from) { to.insert(to.end(), from.begin(), from.end()); };
    append(helmets, LoadFolder("Head/Helmets"));
    append(capes, LoadFolder("Head/Capes"));
    append(warriorWeapons, LoadFolder("Weapons/Warrior"));
    append(archerWeapons, LoadFolder("Weapons/Archer"));
    append(mageWeapons, LoadFolder("Weapons/Mage"));
}

void AllCharacterParts::OnDestroy() {
    if (instance.get() == this) instance.Reset();
}

bool AllCharacterParts::ReadArmourSets() {
    armourSets.clear();
    const Resources* res = engine().resources();
    if (!res) {
        Log::Warn("{} could not be read: no assets folder", kArmourSetsFile);
        return false;
    }
    const std::string path = res->FilePath(kArmourSetsFile);
    // Bounded, and never waiting on a FIFO, as every file read.
    const auto r = ReadFileBounded(path, kMaxResourceFileBytes);
    if (!r.ok()) {
        Log::Warn("{} could not be read: {}", kArmourSetsFile, r.error.empty() ? path : r.error);
        return false;
    }
    std::istringstream in(r.bytes);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        armourSets.push_back(line);
    }
    return true;
}

std::vector<Sprite> AllCharacterParts::LoadFolder(const std::string& folder) const {
    std::vector<Sprite> out;
    const Resources* res = engine().resources();
    if (!res) return out;
    std::error_code ec;
    const fs::path dir = fs::path(res->root()) / folder;
    if (!fs::is_directory(dir, ec)) return out;
    std::vector<std::string> sheets;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file(ec) || entry.path().extension() != ".png") continue;
        sheets.push_back(folder + "/" + entry.path().stem().string());
    }
    std::sort(sheets.begin(), sheets.end());
    for (const std::string& path : sheets) {
        const SpriteSheet* sheet = res->LoadSheet(path);
        if (!sheet) continue;
        for (size_t i = 0; i < sheet->sprites.size(); ++i) out.push_back(Sprite{path, static_cast<int>(i)});
    }
    return out;
}

}  // namespace lumora
