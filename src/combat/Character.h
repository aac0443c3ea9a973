#pragma once
#include <memory>
#include <string>

#include "combat/MonsterModule.h"
#include "data/GameTypes.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace lumora {

class CharacterInEditor;  // the hero figure (heroes/)
struct WeaponData;        // a weapon definition (data/)

// The combatant of heroes and monster. Hit points are not kept here but in the battle
// controller; the combatant computes attacks and runs the timed damage, death and status
// sequences that change them.
class Character : public Component {
public:
    bool isPlayer = false;  // true for the three heroes
    CharacterState state = CharacterState::IDLE;
    Ref<Animator> animator;
    // On the monster: the runtime record of that monster (the controller's `monster`); empty on heroes.
    std::shared_ptr<MonsterModule> monster;
    Ref<CharacterInEditor> characterManager;  // heroes only
    AudioClipPtr attackSFX;
    AudioClipPtr hitSFX;
    AudioClipPtr deathSFX;

private:
    const WeaponData* weaponData = nullptr;  // heroes only: the weapon the figure wears

public:
    bool poisoned = false;
    bool bleeding = false;
    bool withering = false;

    void Awake() override;
    void Start() override;

    // Attacks.
    void Attack(int _dmg, bool x2, bool targetIsMonster);
    void AllAttack(int _dmg, bool x2, bool targetIsMonster);
    int WarriorBonusAttack();
    int ArcherBonusAttack();
    int AxemanBonusAttack();
    void Animator_AnimationFinished(const std::string& name);

    // Damage and death.
    Routine TakeDmgMonster(int _dmg, bool crit);
    Routine TakeDmgMonsterFromAll(int _dmg, bool crit);
    Routine TakeDmgPlayer(int _dmg, bool crit);
    void InstantDeath(int _dmg);
    void Damage();
    void Death();
    void LastEnemyDeath();
    void RemoveAllEnemyStatusIcons();

    // Status effects.
    // The status rolls of a hero's attack for the weapon's poison, bleeding and withering flags
    // (Attack and AllAttack step 2 call it with the hero's weaponData).
    void RollWeaponStatus(const WeaponData& weapon);
    Routine StatusUpdate(std::string status);
    Routine MonsterTakePoisonDamageIEnum(int amount);
    Routine MonsterTakeBleedingDamageIEnum(int amount);
    Routine MonsterTakeWitheringDamageIEnum(int amount);
    Routine TakePoisonDamageIEnum(int amount);
    Routine TakeBleedDamageIEnum(int amount);
    Routine TakeWitherDamageIEnum(int amount);
    void MonsterTakePoisonDamage(int amount);
    void MonsterTakeBleedingDamage(int amount);
    void MonsterTakeWitheringDamage(int amount);
    void TakePoisonDamage(int amount);
    void TakeBleedDamage(int amount);
    void TakeWitherDamage(int amount);
};

}  // namespace lumora
