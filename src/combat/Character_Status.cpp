// Status effects of the combatant: the weapon's status rolls, the monster's status display and
// the damage-over-time ticks on both sides. The counts, icons and numbers are the battle
// controller's; the monster's flags are on its own component.
#include <string>
#include <utility>

#include "combat/Character.h"
#include "combat/Arena.h"
#include "combat/BleedLoseEffect.h"
#include "combat/EnemyBleedLoseEffect.h"
#include "combat/EnemyPoisonLoseEffect.h"
#include "combat/EnemyWitherLoseEffect.h"
#include "combat/PoisonLoseEffect.h"
#include "combat/WitherLoseEffect.h"
#include "data/WeaponData.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace lumora {

namespace {

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

void SetText(const Ref<Text>& label, int value) {
    if (Text* t = label.get()) t->text = std::to_string(value);
}

// The floating number of each status loss.
enum class StatusNumber { Poison, Bleed, Wither, EnemyPoison, EnemyBleed, EnemyWither };

// Moves the number's object to the hit-point text `at` and hands it the amount.
template <typename Effect>
void Place(const Ref<Effect>& effect, const Ref<Text>& at) {
    GameObject* o = effect ? effect->gameObject() : nullptr;
    if (o && at) o->SetWorldPosition(at->gameObject()->WorldPosition());
}

void ShowStatusNumber(Arena& gc, StatusNumber which, const Ref<Text>& at, int amount) {
    switch (which) {
        case StatusNumber::Poison:
            Place(gc.poisonLoseEffect, at);
            if (gc.poisonLoseEffect) gc.poisonLoseEffect->SetPoisonLoseValue(amount);
            break;
        case StatusNumber::Bleed:
            Place(gc.bleedLoseEffect, at);
            if (gc.bleedLoseEffect) gc.bleedLoseEffect->SetBleedLoseValue(amount);
            break;
        case StatusNumber::Wither:
            Place(gc.witherLoseEffect, at);
            if (gc.witherLoseEffect) gc.witherLoseEffect->SetWitherLoseValue(amount);
            break;
        case StatusNumber::EnemyPoison:
            Place(gc.enemyPoisonLoseEffect, at);
            if (gc.enemyPoisonLoseEffect) gc.enemyPoisonLoseEffect->SetPoisonLoseValue(amount);
            break;
        case StatusNumber::EnemyBleed:
            Place(gc.enemyBleedLoseEffect, at);
            if (gc.enemyBleedLoseEffect) gc.enemyBleedLoseEffect->SetBleedLoseValue(amount);
            break;
        case StatusNumber::EnemyWither:
            Place(gc.enemyWitherLoseEffect, at);
            if (gc.enemyWitherLoseEffect) gc.enemyWitherLoseEffect->SetWitherLoseValue(amount);
            break;
    }
}

// What one effect on the monster is made of: its count and icon on the controller, its flag
// on the monster, its texts.
struct MonsterEffect {
    int Arena::*count;
    bool Character::*flag;
    Ref<GameObject> Arena::*icon;
    Ref<Text> Arena::*iconText;
    StatusNumber number;
    const char* status;   // the StatusUpdate name
    const char* noEffect; // the log line of a roll of 0
};

const MonsterEffect kMonsterPoison{&Arena::poisonedTurns, &Character::poisoned,
                                   &Arena::enemyPoisonedIcon, &Arena::enemyPoisonedIconText,
                                   StatusNumber::EnemyPoison, "Poison", "Poison Didnt take effect!"};
const MonsterEffect kMonsterBleeding{&Arena::bleedingTurns, &Character::bleeding,
                                     &Arena::enemyBleedingIcon, &Arena::enemyBleedingIconText,
                                     StatusNumber::EnemyBleed, "Bleeding", "Bleeding Didnt take effect!"};
const MonsterEffect kMonsterWithering{&Arena::witheringTurns, &Character::withering,
                                      &Arena::enemyWitheringIcon, &Arena::enemyWitheringIconText,
                                      StatusNumber::EnemyWither, "Withering", "Withering Didnt take effect!"};

// The party's side: one special at a time, counted by specialTurns; only the icon text and the
// number differ.
struct PartyEffect {
    Ref<Text> Arena::*iconText;
    StatusNumber number;
};

const PartyEffect kPartyPoison{&Arena::poisonIconText, StatusNumber::Poison};
const PartyEffect kPartyBleed{&Arena::bleedingIconText, StatusNumber::Bleed};
const PartyEffect kPartyWither{&Arena::witheringIconText, StatusNumber::Wither};

Character* CurrentMonster(const Arena& gc) {
    return gc.monster ? gc.monster->characterControl.get() : nullptr;
}

// The effect is over: the monster's flag goes and its icon hides.
void EndMonsterEffect(Arena& gc, const MonsterEffect& fx) {
    if (Character* enemy = CurrentMonster(gc)) enemy->*fx.flag = false;
    Show(gc.*fx.icon, false);
}

// One tick on the monster: 0.75 s, the number at the monster's hit points and the damage, the
// count down by one, 0.75 s, and the end of the effect once the count is spent.
Routine MonsterTick(int amount, MonsterEffect fx) {
    if (amount == 0) amount = 1;
    co_await WaitSeconds(0.75f);
    Arena* gc = Arena::Current();
    if (!gc) co_return;
    ShowStatusNumber(*gc, fx.number, gc->tMonsterHp, amount);
    Log::Write("Take Damage " + std::to_string(amount));
    // A monster that an earlier tick of this turn has killed loses nothing more, so its death
    // runs once; the number and the count still follow.
    if (gc->monsterHp() > 0) gc->SetMonsterHp(gc->monsterHp() - amount);
    gc->*fx.count -= 1;
    SetText(gc->*fx.iconText, gc->*fx.count);
    co_await WaitSeconds(0.75f);
    gc = Arena::Current();
    if (!gc) co_return;
    // 0 or less: a count that a zero roll left at 0 while the effect was active must end it
    // too, or it would tick below 0 for ever.
    if (gc->*fx.count <= 0) EndMonsterEffect(*gc, fx);
}

// One tick on the party: 0.75 s, the heroes flinch, the number at the party's hit points and
// the damage, specialTurns down by one, 0.75 s, and all party icons hidden once it is spent.
Routine PartyTick(int amount, PartyEffect fx) {
    co_await WaitSeconds(0.75f);
    Arena* gc = Arena::Current();
    // Once the killing hit on the last monster has won the battle nothing lands on the party.
    if (!gc || gc->battleWon()) co_return;
    for (const Ref<Character>& hero : {gc->warrior, gc->archer, gc->mage})
        if (Character* h = hero.get()) h->Damage();
    ShowStatusNumber(*gc, fx.number, gc->tHp, amount);
    Log::Write("Take Posion Damage " + std::to_string(amount));
    gc->SetHp(gc->hp() - amount);
    gc->specialTurns -= 1;
    SetText(gc->*fx.iconText, gc->specialTurns);
    co_await WaitSeconds(0.75f);
    gc = Arena::Current();
    if (!gc) co_return;
    if (gc->specialTurns <= 0) gc->TurnOffIcons();
}

}  // namespace

// ---- Inflicting ----

void Character::RollWeaponStatus(const WeaponData& weapon) {
    Arena* gc = Arena::Current();
    if (!gc) return;
    const std::pair<bool, const MonsterEffect*> rolls[] = {
        {weapon.posion, &kMonsterPoison}, {weapon.bleed, &kMonsterBleeding}, {weapon.wither, &kMonsterWithering}};
    for (const auto& [carried, fx] : rolls) {
        if (!carried) continue;
        const int turns = engine().random().Int(0, 2);
        // The new count replaces the one left.
        gc->*fx->count = turns;
        if (turns == 0) {
            Log::Write(fx->noEffect);
            // An effect still active with nothing left to tick ends here (an earlier share of the
            // same all-heroes attack may just have set it).
            Character* enemy = CurrentMonster(*gc);
            if (enemy && enemy->*fx->flag) EndMonsterEffect(*gc, *fx);
            continue;
        }
        StartCoroutine(StatusUpdate(fx->status), "StatusUpdate");
        if (Character* enemy = CurrentMonster(*gc)) enemy->*fx->flag = true;
    }
}

Routine Character::StatusUpdate(std::string status) {
    co_await WaitRealtime(0.75f);
    Arena* gc = Arena::Current();
    if (!gc) co_return;
    const MonsterEffect* fx = nullptr;
    if (status == "Poison") {
        Log::Write("Activate Enemy Posion Status Icons");
        fx = &kMonsterPoison;
    } else if (status == "Bleeding") {
        Log::Write("Remove Enemy Bleeding Status Icons");
        fx = &kMonsterBleeding;
    } else if (status == "Withering") {
        Log::Write("Remove Enemy Withering Status Icons");
        fx = &kMonsterWithering;
    }
    if (!fx) co_return;
    // A later zero roll of the same attack may have ended the effect meanwhile: no icon then.
    if (gc->*fx->count <= 0) co_return;
    Show(gc->*fx->icon, true);
    SetText(gc->*fx->iconText, gc->*fx->count);
}

// ---- Ticks ----

Routine Character::MonsterTakePoisonDamageIEnum(int amount) { co_await MonsterTick(amount, kMonsterPoison); }
Routine Character::MonsterTakeBleedingDamageIEnum(int amount) { co_await MonsterTick(amount, kMonsterBleeding); }
Routine Character::MonsterTakeWitheringDamageIEnum(int amount) { co_await MonsterTick(amount, kMonsterWithering); }
Routine Character::TakePoisonDamageIEnum(int amount) { co_await PartyTick(amount, kPartyPoison); }
Routine Character::TakeBleedDamageIEnum(int amount) { co_await PartyTick(amount, kPartyBleed); }
Routine Character::TakeWitherDamageIEnum(int amount) { co_await PartyTick(amount, kPartyWither); }

void Character::MonsterTakePoisonDamage(int amount) {
    StartCoroutine(MonsterTakePoisonDamageIEnum(amount), "MonsterTakePoisonDamageIEnum");
}
void Character::MonsterTakeBleedingDamage(int amount) {
    StartCoroutine(MonsterTakeBleedingDamageIEnum(amount), "MonsterTakeBleedingDamageIEnum");
}
void Character::MonsterTakeWitheringDamage(int amount) {
    StartCoroutine(MonsterTakeWitheringDamageIEnum(amount), "MonsterTakeWitheringDamageIEnum");
}
void Character::TakePoisonDamage(int amount) { StartCoroutine(TakePoisonDamageIEnum(amount), "TakePoisonDamageIEnum"); }
void Character::TakeBleedDamage(int amount) { StartCoroutine(TakeBleedDamageIEnum(amount), "TakeBleedDamageIEnum"); }
void Character::TakeWitherDamage(int amount) { StartCoroutine(TakeWitherDamageIEnum(amount), "TakeWitherDamageIEnum"); }

}  // namespace lumora
