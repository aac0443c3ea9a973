#pragma once
#include <gtest/gtest.h>

#include <string>

#include "combat/Character.h"
#include "combat/CritHpLoseEffect.h"
#include "combat/HpLoseEffect.h"
#include "data/GameManager.h"
#include "frontend/AudioManager.h"
#include "heroes/CharacterManagerMaster.h"
#include "platform/core/Random.h"
#include "support/PlaySceneFixture.h"

namespace lumora::test {

// The real play scene with helpers to pin what the combatants draw and look up: weapon bonuses
// and outfit defences set on the owned catalog entries, and seeds whose next critical draws are
// known.
class CombatFixture : public PlaySceneFixture {
protected:
    // A one-monster (or n-monster) level of the given mode, started until play opens, with a
    // monster that will not die by accident.
    void Start(GameMode mode = GameMode::None, int monsters = 1, int level = 2) {
        LevelData data;
        data.level = level;
        data.gameMode = mode;
        for (int i = 0; i < monsters; ++i) data.enemies.push_back({ObjectTemplate{"Slime"}, Specials::None, EnemieTiers::one});
        ASSERT_TRUE(StartLevel(data));
        gc().SetMonsterHp(100000);
        gc().SetHp(100000);
        gc().SetPlayerShieldLevel(0);
        for (CharacterType k : {CharacterType::Warrior, CharacterType::Archer, CharacterType::Mage}) {
            WeaponData& w = SavedWeapon(k);
            w.attack = 0;
            w.posion = w.bleed = w.wither = false;  // no status rolls: the critical is the only draw
        }
        for (const CharacterData* r : {&GameManager::characterData.warrior, &GameManager::characterData.archer,
                                       &GameManager::characterData.axeman})
            SavedOutfit(r->outfit).defence = 0;
    }

    // The owned entry of the weapon a hero's record names.
    WeaponData& SavedWeapon(CharacterType kind) {
        CharacterManagerMaster& m = *CharacterManagerMaster::instance;
        const auto& list = kind == CharacterType::Warrior  ? m.listUnlockedWarriorWeapons
                           : kind == CharacterType::Archer ? m.listUnlockedArcherWeapons
                                                           : m.listUnlockedAxemanWeapons;
        const std::string& path = kind == CharacterType::Warrior  ? GameManager::characterData.warrior.weapon
                                  : kind == CharacterType::Archer ? GameManager::characterData.archer.weapon
                                                                  : GameManager::characterData.axeman.weapon;
        for (WeaponData* w : list)
            if (w->pathName == path) return *w;
        ADD_FAILURE() << "no owned weapon " << path;
        return *list.front();
    }

    OutfitData& SavedOutfit(const std::string& path) {
        for (OutfitData* o : CharacterManagerMaster::instance->listUnlockedOutfits)
            if (o->pathName == path) return *o;
        ADD_FAILURE() << "no owned outfit " << path;
        return *CharacterManagerMaster::instance->listUnlockedOutfits.front();
    }

    // Seeds the shared generator so that the next `draws` critical draws (0..5, 3 is critical)
    // all miss, or, with `critical`, all hit.
    void SeedCriticals(int draws, bool critical = false) {
        for (int32_t seed = 1;; ++seed) {
            Random r(seed);
            bool ok = true;
            for (int i = 0; i < draws && ok; ++i) ok = (r.Int(0, 5) == 3) == critical;
            if (ok) {
                engine().random().InitState(seed);
                return;
            }
        }
    }

public:
    Character& Warrior() { return *gc().warrior; }
    Character& Archer() { return *gc().archer; }
    Character& Axeman() { return *gc().mage; }
    Character& Monster() { return *gc().monster->characterControl; }

protected:
    std::string PlainNumber() { return gc().hpLoseEffect->label()->text; }
    std::string CritNumber() { return gc().critHpLoseEffect->label()->text; }
    bool PlainShown() { return gc().hpLoseEffect->gameObject()->activeSelf(); }
};

}  // namespace lumora::test
