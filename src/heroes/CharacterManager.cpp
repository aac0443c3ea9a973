/*
 * Dresses a figure in one whole armour set chosen by its hero kind as the component starts. Start
 * picks a position in the armour-set list, GetOutfit turns that entry into a row of sprite
 * references in outfitParts, and UpdateOutfit hands them out to the images. A sprite's position in
 * its sheet alone decides which body part it becomes, so the order of the art and the numbers in
 * UpdateOutfit must change together.
 */
#include "heroes/CharacterManager.h"

#include <string>

#include "heroes/AllCharacterParts.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/io/Resources.h"

namespace lumora {

namespace {

// An unset image or a position past the end of the sheet is skipped, and that body part keeps the
// sprite it had.
void SetSprite(const Ref<Image>& image, const std::vector<Sprite>& sheet, size_t index) {
    if (Image* i = image.get(); i && index < sheet.size()) i->sprite = sheet[index];
}

}  // namespace

void CharacterManager::Start() {
    characterParts = AllCharacterParts::instance;
    switch (characterType) {
        case CharacterType::Warrior: GetOutfit(3); return;
        case CharacterType::Archer: GetOutfit(1); return;
        case CharacterType::Mage: GetOutfit(2); return;
    }
    Log::Write("Something Went Very Wrong!");
}

void CharacterManager::GetOutfit(int outfit) {
    const AllCharacterParts* parts = characterParts.get();
    // Without a list (no holder, or its file could not be read) the figure keeps what it wears.
    if (!parts || outfit < 0 || outfit >= static_cast<int>(parts->armourSets.size())) {
        Log::Warn("No armour set at position {} of the armour-set list", outfit);
        return;
    }
    const std::string path = "ArmourSets/" + parts->armourSets[static_cast<size_t>(outfit)];
    outfitParts.clear();
    // With no resource loader, twelve sprites are assumed, which covers positions 0 to 11 read by
    // UpdateOutfit. A sheet that does not load gives 0 instead, so outfitParts stays empty and the
    // figure is left as it was.
    int count = 12;
    if (const Resources* res = engine().resources()) {
        const SpriteSheet* sheet = res->LoadSheet(path);
        count = sheet ? static_cast<int>(sheet->sprites.size()) : 0;
    }
    for (int i = 0; i < count; ++i) outfitParts.push_back(Sprite{path, i});
    UpdateOutfit();
}

// Reads whatever outfitParts holds, so GetOutfit must fill it first. Positions 7 and 9 dress both
// legs and both shins.
void CharacterManager::UpdateOutfit() {
    const std::vector<Sprite>& s = outfitParts;
    if (newCharacter) {
        SetSprite(armL2, s, 0);
        SetSprite(armR2, s, 1);
        SetSprite(fingerL2, s, 2);
        SetSprite(fingerR2, s, 2);
        SetSprite(forearmL2, s, 3);
        SetSprite(forearmR2, s, 4);
        SetSprite(handL2, s, 5);
        SetSprite(handR2, s, 6);
        SetSprite(legL2, s, 7);
        SetSprite(legR2, s, 7);
        SetSprite(pelvis2, s, 8);
        SetSprite(shinL2, s, 9);
        SetSprite(shinR2, s, 9);
        SetSprite(sleeveR2, s, 10);
        SetSprite(torso2, s, 11);
    } else {
        SetSprite(armL, s, 0);
        SetSprite(armR, s, 1);
        SetSprite(fingerL, s, 2);
        SetSprite(forearmL, s, 3);
        SetSprite(forearmR, s, 4);
        SetSprite(handL, s, 5);
        SetSprite(handR, s, 6);
        SetSprite(legL, s, 7);
        SetSprite(legR, s, 7);
        SetSprite(pelvis, s, 8);
        SetSprite(shin, s, 9);
        SetSprite(sleeveR, s, 10);
        SetSprite(torso, s, 11);
    }
}

}  // namespace lumora
