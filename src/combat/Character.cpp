// The combatant's set-up, its attacks and the weapon and outfit lookups they use.
#include "combat/Character.h"

#include <fmt/format.h>

#include <array>
#include <string>

#include "combat/Arena.h"
#include "data/GameManager.h"
#include "data/WeaponData.h"
#include "heroes/CharacterInEditor.h"
#include "heroes/CharacterManagerMaster.h"
#include "platform/core/Engine.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Saturate.h"
#include "services/SoundService.h"

namespace lumora {

namespace {

// The `attack` of the first owned weapon whose pathName is the saved one; 0 (logged) when the
// owned list lacks it, which the records never produce.
int WeaponAttack(const std::vector<WeaponData*>& owned, const std::string& pathName) {
    for (const WeaponData* w : owned)
        if (w && w->pathName == pathName) return w->attack;
    Log::Warn("No owned weapon {}", pathName);
    return 0;
}

const std::vector<WeaponData*>* OwnedWeapons(CharacterType kind) {
    CharacterManagerMaster* m = CharacterManagerMaster::instance.get();
    if (!m) return nullptr;
    switch (kind) {
        case CharacterType::Warrior: return &m->listUnlockedWarriorWeapons;
        case CharacterType::Archer: return &m->listUnlockedArcherWeapons;
        case CharacterType::Mage: return &m->listUnlockedAxemanWeapons;
    }
    return nullptr;
}

int BonusAttack(CharacterType kind, const std::string& savedWeapon) {
    const std::vector<WeaponData*>* owned = OwnedWeapons(kind);
    if (!owned) {
        Log::Warn("No equipment inventory: no weapon bonus");
        return 0;
    }
    return WeaponAttack(*owned, savedWeapon);
}

// The `defence` of the first owned outfit whose pathName is the saved one; 0 when missing.
int OutfitDefence(const std::string& pathName) {
    CharacterManagerMaster* m = CharacterManagerMaster::instance.get();
    if (!m) return 0;
    for (const OutfitData* o : m->listUnlockedOutfits)
        if (o && o->pathName == pathName) return o->defence;
    Log::Warn("No owned outfit {}", pathName);
    return 0;
}

}  // namespace

// ---- Set-up ----

bool Character::HeroKind(CharacterType& kind) const {
    const CharacterInEditor* figure = characterManager.get();
    if (!figure) return false;
    kind = figure->characterType;
    return true;
}

void Character::Awake() {
    if (!isPlayer) {
        animator = gameObject()->GetComponent<Animator>();
        SetAnimatorBool("Action", true);
        return;
    }
    characterManager = gameObject()->GetComponent<CharacterInEditor>();
    CharacterType kind{};
    if (!HeroKind(kind)) {
        Log::Err("Hero {} has no figure", gameObject()->name);
        return;
    }
    switch (kind) {
        case CharacterType::Warrior:
            SetAnimatorBool("Ready", true);
            break;
        case CharacterType::Archer:
            LookUpWeapon();
            SetAnimatorBool("Ready", true);
            if (Animator* a = animator.get()) a->SetInteger("WeaponType", 3);
            break;
        case CharacterType::Mage:
            LookUpWeapon();
            SetAnimatorBool("Ready", true);
            break;
    }
}

void Character::Start() {
    if (isPlayer) {
        // The figure takes its weapon from the hero record in its own first-frame step. Which of
        // the two first-frame steps the engine runs first depends on the order the components
        // were added, so the combatant makes sure the figure has drawn itself before reading
        // currentWeapon; the figure's own step then finds it shown and does nothing.
        if (CharacterInEditor* figure = characterManager.get()) {
            figure->ShowIfNotShown();
            LookUpWeapon();
        }
    }
    state = CharacterState::IDLE;
}

void Character::LookUpWeapon() {
    weaponData = nullptr;
    const CharacterInEditor* figure = characterManager.get();
    CharacterManagerMaster* m = CharacterManagerMaster::instance.get();
    if (!figure || !m) return;
    for (const WeaponData* w : m->listAllWeapons) {
        if (w && w->pathName == figure->currentWeapon) {
            weaponData = w;
            return;
        }
    }
}

// ---- Helpers ----

bool Character::DrawCritical() { return engine().random().Int(0, 5) == 3; }

void Character::PlaySfx(const AudioClipPtr& clip) const {
    if (SoundService* audio = SoundService::Current()) audio->PlaySound(clip);
}

void Character::SetAnimatorBool(const char* name, bool value) {
    if (Animator* a = animator.get()) a->SetBool(name, value);
}

// ---- Weapon bonus ----

int Character::WarriorBonusAttack() {
    return BonusAttack(CharacterType::Warrior, GameManager::characterData.warrior.weapon);
}

int Character::ArcherBonusAttack() { return BonusAttack(CharacterType::Archer, GameManager::characterData.archer.weapon); }

int Character::AxemanBonusAttack() { return BonusAttack(CharacterType::Mage, GameManager::characterData.axeman.weapon); }

// ---- Attacks ----

void Character::Attack(int _dmg, bool x2, bool targetIsMonster) {
    Arena* gc = Arena::Current();
    if (!isPlayer) {
        // The monster's attack on the party, softened by the three heroes' outfits.
        SetAnimatorBool("Attack", true);
        PlaySfx(attackSFX);
        const std::array<int, 3> defences{OutfitDefence(GameManager::characterData.warrior.outfit),
                                          OutfitDefence(GameManager::characterData.archer.outfit),
                                          OutfitDefence(GameManager::characterData.axeman.outfit)};
        // Held to int: the outfits' defences come from an editable save.
        const int defence = SaturatingAdd(SaturatingAdd(defences[0], defences[1]), defences[2]);
        const float factor = 1.0f + static_cast<float>(defence) / -100.0f;
        const int damage = RoundHalfEven(factor * static_cast<float>(_dmg));
        Log::Write(fmt::format("Int Enemy Damange = {} || Float Enemy Damage =  || Defence = {} || {} || {} || {}",
                               damage, factor, defences[0], defences[1], defences[2]));
        Log::Write("Unique Thing 2");
        if (gc && gc->monsterHp() > 0) {
            const bool crit = DrawCritical();
            StartCoroutine(TakeDmgPlayer(damage, crit), "TakeDmgPlayer");
        }
        return;
    }

    (void)targetIsMonster;  // heroes always strike the monster
    CharacterType kind{};
    if (!HeroKind(kind)) return;
    int bonus = 0;
    switch (kind) {
        case CharacterType::Warrior:
            SetAnimatorBool("Slash", true);
            bonus = WarriorBonusAttack();
            break;
        case CharacterType::Archer:
            SetAnimatorBool("SimpleBowShot", true);
            bonus = ArcherBonusAttack();
            break;
        case CharacterType::Mage:
            SetAnimatorBool("Slash", true);
            bonus = AxemanBonusAttack();
            break;
    }
    PlaySfx(attackSFX);
    // Attacks and weapon bonuses come from an editable save: held to int, never wrapped.
    const int total = SaturatingAdd(_dmg, bonus);
    if (weaponData) RollWeaponStatus(*weaponData);
    if (!gc || gc->monsterHp() <= 0) return;
    const bool crit = DrawCritical();
    StartCoroutine(TakeDmgMonster(x2 ? SaturatingAdd(total, total) : total, crit), "TakeDmgMonster");
}

void Character::AllAttack(int _dmg, bool x2, bool /*targetIsMonster*/) {
    CharacterType kind{};
    if (!isPlayer || !HeroKind(kind)) return;
    PlaySfx(attackSFX);
    SetAnimatorBool(kind == CharacterType::Archer ? "SimpleBowShot" : "Slash", true);
    if (weaponData) RollWeaponStatus(*weaponData);
    const int sum = SaturatingAdd(SaturatingAdd(_dmg, WarriorBonusAttack()),
                                  SaturatingAdd(ArcherBonusAttack(), AxemanBonusAttack()));
    Arena* gc = Arena::Current();
    if (gc && gc->monsterHp() > 0) {
        const bool crit = DrawCritical();
        StartCoroutine(TakeDmgMonsterFromAll(x2 ? SaturatingAdd(sum, sum) : sum, crit), "TakeDmgMonsterFromAll");
    }
}

void Character::Animator_AnimationFinished(const std::string& /*name*/) {
    if (monster && monster->hp > 0) {
        if (Animator* a = animator.get()) a->Play("idle");
    }
}

}  // namespace lumora
