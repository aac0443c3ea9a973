#pragma once
#include <memory>
#include <string>

#include "data/MonsterModule.h"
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
    // The weapon definition found for the figure's weapon (nullptr on the monster, or when the
    // full weapon list has no such entry).
    const WeaponData* wornWeapon() const { return weaponData; }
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
    // The damage of a hit before the shield: a critical multiplies by 1.2 (rounded, half to
    // even) and always adds at least 1.
    static int CriticalDamage(int _dmg, bool crit);
    // True once this monster's death has started; a monster dies once.
    bool deathStarted() const { return deathStarted_; }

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

private:
    // The hero kind of the figure on this object (heroes only; false when it has no figure).
    bool HeroKind(CharacterType& kind) const;
    // weaponData from the full weapon list, by the figure's currentWeapon.
    void LookUpWeapon();
    // One in six: a random integer 0..5 equal to 3.
    bool DrawCritical();
    // A one-shot on the audio player's effects source.
    void PlaySfx(const AudioClipPtr& clip) const;
    void SetAnimatorBool(const char* name, bool value);
    Routine DeathSequence();

    bool deathStarted_ = false;
};

}  // namespace lumora
