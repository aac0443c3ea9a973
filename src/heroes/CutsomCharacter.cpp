/*
 * Switches three hero portraits as a group: all are put out first and then the one named by the
 * number is lit, so the earlier choice need not be known. Start picks hero 1, and SelectCharacter
 * leaves the figures to ShowCharaceterMain and does the backgrounds itself.
 */
#include "heroes/CutsomCharacter.h"

#include "platform/core/Log.h"

namespace lumora {

namespace {

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

void SetBackground(const Ref<Image>& image, const Sprite& sprite) {
    if (Image* i = image.get()) i->sprite = sprite;
}

}  // namespace

void CutsomCharacter::Start() { SelectCharacter(1); }

void CutsomCharacter::SelectCharacter(int character) {
    SetBackground(warriorBG, backgroundUnselected);
    SetBackground(archerBG, backgroundUnselected);
    SetBackground(mageBG, backgroundUnselected);
    // Stored before the number is checked: a call with 4 leaves selected() at 4, no portrait lit
    // and the log line written twice.
    characterSelected = character;
    ShowCharaceterMain(character);
    switch (character) {
        case 1: SetBackground(warriorBG, backgroundSelected); break;
        case 2: SetBackground(archerBG, backgroundSelected); break;
        case 3: SetBackground(mageBG, backgroundSelected); break;
        default: Log::Write("Nothing Selected"); break;
    }
}

void CutsomCharacter::ShowCharaceterMain(int character) {
    Show(warriorGO, false);
    Show(archerGO, false);
    Show(mageGO, false);
    switch (character) {
        case 1: Show(warriorGO, true); break;
        case 2: Show(archerGO, true); break;
        case 3: Show(mageGO, true); break;
        default: Log::Write("Nothing Selected"); break;
    }
}

}  // namespace lumora
