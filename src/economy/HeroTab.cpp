/*
 * Fills the hero stats labels by matching what each figure wears and carries against the lists of
 * owned items in the equipment inventory. Awake decides whether this copy is the one that stays,
 * and Start and OnDestroy act on that decision, so a discarded copy neither adds its figures to
 * the inventory nor withdraws the live panel's registration. UpdateText checks that the inventory
 * exists and then runs the same UpdateHero for the three heroes, each with its own figure, weapon
 * list and labels.
 */
#include "economy/HeroTab.h"
#include "platform/core/SingleInstance.h"

#include <string>

#include "heroes/CharacterManagerMaster.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace lumora {

namespace {

void SetText(const Ref<Text>& label, const std::string& value) {
    if (Text* t = label.get()) t->text = value;
}

}  // namespace

void HeroTab::Awake() {
    // The panel of the first scene stays; a later copy goes with its figures.
    discarded_ = !KeepFirstInstance(this, instance);
    // Only the copy that stays registers as the stats view; OnDestroy undoes this under the
    // matching condition.
    if (!discarded_) HeroStatsView::Register(*this, *this);
}

void HeroTab::Start() {
    if (discarded_) return;
    CharacterManagerMaster* inventory = CharacterManagerMaster::instance.get();
    if (!inventory) {
        Log::Warn("No equipment inventory: the stats panel's heroes are not registered for redrawing");
        return;
    }
    // The loop goes over the addresses of the three references. An unset one, or an object without
    // a CharacterInEditor, is passed over and the others are still added.
    for (const Ref<GameObject>* go : {&warriorGO, &archerGO, &axemanGO})
        if (GameObject* o = go->get())
            if (CharacterInEditor* figure = o->GetComponent<CharacterInEditor>())
                inventory->allCharacters.push_back(figure);
}

void HeroTab::OnDestroy() {
    // A later copy is destroyed while the first one lives on; without this test its end would
    // clear `instance` and withdraw the view that is still in use.
    if (instance.get() == this) {
        instance.Reset();
        HeroStatsView::Withdraw(*this);
    }
}

// The first match wins, so the order of the tests matters. A weapon with all three effects fails
// the first three tests, as each wants one effect absent, and so reaches "All", which shares the
// bleed colour.
HeroTab::Status HeroTab::StatusOf(const WeaponData& w) const {
    if (w.posion && !w.bleed) return {"Poison", poisonText};
    if (w.bleed && !w.wither) return {"Bleed", bleedText};
    if (w.wither && !w.bleed) return {"Wither", witherText};
    if (w.wither && w.bleed && w.posion) return {"All", bleedText};
    return {"None", standardText};
}

void HeroTab::UpdateText() {
    CharacterManagerMaster* inventory = CharacterManagerMaster::instance.get();
    if (!inventory) {
        Log::Warn("No equipment inventory: the hero stats stay as they were");
        return;
    }
    UpdateHero("Archer", archerManager.get(), inventory->listUnlockedArcherWeapons, archerSheild, archerDefence,
               archerAttack, archerStatus);
    UpdateHero("Warrior", warriorManager.get(), inventory->listUnlockedWarriorWeapons, warriorSheild,
               warriorDefence, warriorAttack, warriorStatus);
    UpdateHero("Axeman", axemanManager.get(), inventory->listUnlockedAxemanWeapons, axemanSheild, axemanDefence,
               axemanAttack, axemanStatus);
}

// Items are matched by their pathName, and the first match in the list is taken. Outfits come from
// one list shared by the heroes, weapons from the list passed in. The inventory is used here
// without a null test, so call this only after UpdateText has made its own.
void HeroTab::UpdateHero(const char* title, CharacterInEditor* figure, const std::vector<WeaponData*>& weapons,
                         const Ref<Text>& sheild, const Ref<Text>& defence, const Ref<Text>& attack,
                         const Ref<Text>& status) {
    if (!figure) return;
    // A figure on a panel that was never shown has not drawn itself yet, so its names would
    // still be empty.
    figure->ShowIfNotShown();
    const std::vector<OutfitData*>& outfits = CharacterManagerMaster::instance->listUnlockedOutfits;
    // -1 stands for "not owned" and is also what the log line below then reports.
    int outfitIndex = -1;
    for (size_t i = 0; i < outfits.size(); ++i)
        if (outfits[i]->pathName == figure->currentOutfit) {
            outfitIndex = static_cast<int>(i);
            break;
        }
    Log::Write(std::string(title) + " Outfit Index = " + std::to_string(outfitIndex));
    // What is not among the owned items keeps its old labels; the other labels still refresh.
    if (outfitIndex >= 0) {
        const OutfitData& o = *outfits[static_cast<size_t>(outfitIndex)];
        SetText(defence, std::to_string(o.defence));
        SetText(sheild, std::to_string(o.shield));
    } else {
        Log::Warn("{} wears '{}', which is not an owned outfit", title, figure->currentOutfit);
    }
    const WeaponData* weapon = nullptr;
    for (const WeaponData* w : weapons)
        if (w->pathName == figure->currentWeapon) {
            weapon = w;
            break;
        }
    // The outfit labels are already written by now, so returning here leaves only the attack and
    // status labels as they were.
    if (!weapon) {
        Log::Warn("{} carries '{}', which is not an owned weapon", title, figure->currentWeapon);
        return;
    }
    SetText(attack, std::to_string(weapon->attack));
    const Status s = StatusOf(*weapon);
    // Word and colour are set together on the same label, so the colour of an earlier weapon
    // cannot stay behind with a new word.
    if (Text* t = status.get()) {
        t->text = s.text;
        t->color = s.color;
    }
}

}  // namespace lumora
