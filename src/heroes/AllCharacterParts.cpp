/*
 * Gathers the armour-set names and the helmet, cape and weapon sprites when the object awakes.
 * Awake reads the name list first and goes on to the sprite folders only if that worked.
 * LoadFolder describes each sprite by sheet path and index, and the results are added to the end
 * of whatever the lists already hold.
 */
#include "heroes/AllCharacterParts.h"
#include "platform/core/SingleInstance.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/io/Resources.h"

namespace lumora {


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
    // Only the registered holder clears the reference; another copy being destroyed must leave it
    // alone.
    if (instance.get() == this) instance.Reset();
}

bool AllCharacterParts::ReadArmourSets() {
    armourSets.clear();
    const Resources* res = engine().resources();
    if (!res) {
        Log::Warn("{} could not be read: no assets folder", kArmourSetsFile);
        return false;
    }
    // The list is a text resource: read once by the shared assets, not again for every scene.
    std::string name = kArmourSetsFile;
    name.resize(name.size() - 4);  // without ".txt"
    const std::optional<std::string> text = res->LoadText(name);
    if (!text) {
        Log::Warn("{} could not be read: {}", kArmourSetsFile, res->FilePath(kArmourSetsFile));
        return false;
    }
    size_t start = 0;
    // A final newline adds no entry: "A\nB\n" gives two names, since start reaches the size, 4,
    // after "B".
    while (start < text->size()) {
        size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        std::string line = text->substr(start, end - start);
        // Files with Windows line ends would otherwise leave a carriage return in the name and
        // spoil the path built from it.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        armourSets.push_back(std::move(line));
        start = end + 1;
    }
    return true;
}

std::vector<Sprite> AllCharacterParts::LoadFolder(const std::string& folder) const {
    std::vector<Sprite> out;
    const Resources* res = engine().resources();
    if (!res) return out;
    const std::vector<std::string>& sheets = res->SheetsIn(folder);
    for (const std::string& path : sheets) {
        const SpriteSheet* sheet = res->LoadSheet(path);
        if (!sheet) continue;
        // The index starts again at 0 for each sheet, so a sprite is identified by path and index
        // together.
        for (size_t i = 0; i < sheet->sprites.size(); ++i) out.push_back(Sprite{path, static_cast<int>(i)});
    }
    return out;
}

}  // namespace lumora
