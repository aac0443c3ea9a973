#pragma once
#include <vector>

#include "data/GameTypes.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace lumora {

class AllCharacterParts;

// A second appearance component: dresses its hero in a fixed armour set, picked by position in
// the armour-set list (warrior 3, archer 1, axeman 2), drawing either into the interface images
// (newCharacter) or into the world-space pictures. The engine draws both kinds as images.
class CharacterManager : public Component {
public:
    CharacterType characterType = CharacterType::Warrior;  // (scene)
    bool newCharacter = true;                              // (scene)

private:
    Ref<AllCharacterParts> characterParts;

public:
    std::vector<Sprite> outfitParts;
    // World-space pictures (newCharacter false).
    Ref<Image> armL, armR, fingerL, forearmL, forearmR, handL, handR, legL, legR, pelvis, shin, sleeveR, torso;
    // Interface images (newCharacter true).
    Ref<Image> armL2, armR2, fingerL2, fingerR2, forearmL2, forearmR2, handL2, handR2, legL2, legR2, pelvis2, shinL2,
        shinR2, sleeveR2, torso2;

    void Start() override;
    // Dresses the figure in the armour set at position `outfit` of the list.
    void GetOutfit(int outfit);
    void UpdateOutfit();
};

}  // namespace lumora
