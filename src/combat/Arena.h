#pragma once
#include <memory>

#include "data/MonsterModule.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/ServiceSlot.h"
#include "platform/ui/Text.h"

namespace lumora {

// What ended a lost battle: the party's hit points, the level timer or the turn limit.
enum class LossCause { None, HitPoints, Time, Turns };

class Character;
class HpLoseEffect;
class CritHpLoseEffect;
class PoisonLoseEffect;
class BleedLoseEffect;
class WitherLoseEffect;
class EnemyPoisonLoseEffect;
class EnemyBleedLoseEffect;
class EnemyWitherLoseEffect;

// What a combatant may ask of the battle it fights in: what a hit, a death or a status tick
// needs. The parts of the battle screen they move (the heroes, the hit-point labels, the
// rising numbers, the status counts and icons), the party's and the monster's hit points and
// shield, how the battle stands, and the requests GameOver and LevelComplete. The battle
// controller (battle/GameplayControl) is the one arena; it registers itself when it is created.
class Arena {
public:
    // The battle being fought, or nullptr (none, or it was left).
    static Arena* Current() { return slot_.Get(); }
    static void Register(Component& owner, Arena& arena) { slot_.Register(owner, arena); }

    // ---- Parts a combatant moves (scene-wired on the controller) ----
    Ref<Character> warrior;  // (scene)
    Ref<Character> archer;   // (scene)
    Ref<Character> mage;     // (scene) the axeman
    Ref<Text> tHp;           // (scene)
    Ref<Text> tMonsterHp;    // (scene)
    Ref<HpLoseEffect> hpLoseEffect;          // (scene)
    Ref<CritHpLoseEffect> critHpLoseEffect;  // (scene)
    Ref<PoisonLoseEffect> poisonLoseEffect;  // (scene)
    Ref<BleedLoseEffect> bleedLoseEffect;    // (scene)
    Ref<WitherLoseEffect> witherLoseEffect;  // (scene)
    int specialTurns = 0;  // turns left of the party's status effect (one at a time)
    int poisonedTurns = 0;   // turns left of each effect on the monster
    int bleedingTurns = 0;
    int witheringTurns = 0;
    Ref<EnemyPoisonLoseEffect> enemyPoisonLoseEffect;  // (scene)
    Ref<EnemyBleedLoseEffect> enemyBleedLoseEffect;    // (scene)
    Ref<EnemyWitherLoseEffect> enemyWitherLoseEffect;  // (scene)
    Ref<GameObject> enemyPoisonedIcon;   // (scene)
    Ref<GameObject> enemyBleedingIcon;   // (scene)
    Ref<GameObject> enemyWitheringIcon;  // (scene)
    Ref<Text> enemyPoisonedIconText;     // (scene)
    Ref<Text> enemyBleedingIconText;     // (scene)
    Ref<Text> enemyWitheringIconText;    // (scene)
    Ref<Text> poisonIconText;     // (scene) party status counts
    Ref<Text> bleedingIconText;
    Ref<Text> witheringIconText;
    int round = 0;  // index of the monster being fought = monsters beaten
    std::shared_ptr<MonsterModule> monster;

    // ---- Hit points and shield (setters update the screen) ----
    virtual int hp() const = 0;
    virtual void SetHp(int value) = 0;
    virtual int monsterHp() const = 0;
    virtual void SetMonsterHp(int value) = 0;
    virtual int playerShieldLevel() const = 0;
    virtual void SetPlayerShieldLevel(int value) = 0;

    // ---- How the battle stands, and the requests that end it ----
    virtual bool battleWon() const = 0;
    virtual bool battleLost() const = 0;
    virtual bool OutOfTurns() const = 0;
    virtual void GameOver(LossCause cause) = 0;
    virtual void LevelComplete() = 0;

    // ---- A death and the status display ----
    virtual int EnemyCount() const = 0;  // monsters of the level (0 without a record)
    virtual void UpdateLevelSlider() = 0;
    virtual void NextEnemy() = 0;
    virtual void RemoveAllEnemyStatusIcons() = 0;
    virtual void TurnOffIcons() = 0;  // hides the party's status icons

protected:
    ~Arena() = default;

private:
    static inline ServiceSlot<Arena> slot_;
};

}  // namespace lumora
