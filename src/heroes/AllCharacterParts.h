#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Sprite.h"

namespace lumora {

// The holder of the armour-set list (the names, one per line, of
// "Assets/Resources/ArmourSets.txt" under the assets root, read as a plain file) and of the
// helmet, cape and weapon sprite lists. One instance survives scene changes.
class AllCharacterParts : public Component {
public:
    static inline Ref<AllCharacterParts> instance;

    static constexpr const char* kArmourSetsFile = "Assets/Resources/ArmourSets.txt";

    std::vector<std::string> armourSets;  // each a path below "ArmourSets/"
    std::vector<Sprite> helmets;
    std::vector<Sprite> capes;
    std::vector<Sprite> warriorWeapons;
    std::vector<Sprite> archerWeapons;
    std::vector<Sprite> mageWeapons;

    void Awake() override;
    void OnDestroy() override;

    // Reads the armour-set list; false (list empty, logged) when the file cannot be read.
    bool ReadArmourSets();
    // Every sprite of every sheet directly in a resource folder, sheets in name order.
    std::vector<Sprite> LoadFolder(const std::string& folder) const;
};

}  // namespace lumora
