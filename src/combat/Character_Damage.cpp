// The timed hit sequences (on the monster, the all-heroes share, on the party, the instant
// kill), the critical rule and the hit reaction. Every wait here is in real time, so a hit
// still lands while a popup has stopped game time.
#include "combat/Character.h"
#include "combat/Arena.h"
#include "combat/CritHpLoseEffect.h"
#include "combat/HpLoseEffect.h"
#include "data/GameManager.h"
#include "heroes/CharacterInEditor.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Saturate.h"
#include "services/SoundService.h"

namespace lumora {

namespace {

// Puts a number's object on a hit-point text and shows `dmg` with the plain or the critical
// number. Returns the plain number when it was the one used (the shield turns it into "Miss").
HpLoseEffect* ShowHitNumber(Arena& gc, bool crit, const Ref<Text>& at, int dmg) {
    const Text* anchor = at.get();
    if (crit) {
        if (CritHpLoseEffect* n = gc.critHpLoseEffect.get()) {
            if (anchor) n->gameObject()->SetWorldPosition(anchor->gameObject()->WorldPosition());
            n->SetHpLoseValue(dmg);
        }
        return nullptr;
    }
    HpLoseEffect* n = gc.hpLoseEffect.get();
    if (n) {
        if (anchor) n->gameObject()->SetWorldPosition(anchor->gameObject()->WorldPosition());
        n->SetHpLoseValue(dmg);
    }
    return n;
}

// A hero's hit arriving: the monster flinches, the number rises, its hit points fall.
void LandHitOnMonster(Arena& gc, bool crit, int dmg) {
    if (gc.monster) {
        if (Character* m = gc.monster->characterControl.get()) m->Damage();
    }
    ShowHitNumber(gc, crit, gc.tMonsterHp, dmg);
    gc.SetMonsterHp(SaturatingSub(gc.monsterHp(), dmg));
}

// A hero's hit still on its way when the battle was lost waits for a continue (or goes with the
// scene): the loss came first, and a monster killed under the lose popup would win a lost battle.
Routine WaitWhileLost() {
    for (Arena* gc = Arena::Current(); gc && gc->battleLost();
         gc = Arena::Current())
        co_await NextFrame();
}

}  // namespace

int Character::CriticalDamage(int _dmg, bool crit) {
    if (!crit) return _dmg;
    const int dmg = RoundHalfEven(static_cast<float>(_dmg) * 1.2f);
    return dmg == _dmg ? SaturatingAdd(_dmg, 1) : dmg;
}

void Character::Damage() {
    Arena* gc = Arena::Current();
    if (!gc || gc->monsterHp() <= 0) {
        Log::Write("Character is Dead!");
        return;
    }
    SetAnimatorBool("Hit", true);
    PlaySfx(hitSFX);
}

Routine Character::TakeDmgMonster(int _dmg, bool crit) {
    const int dmg = CriticalDamage(_dmg, crit);
    co_await WaitRealtime(0.5f);
    co_await WaitWhileLost();
    Arena* gc = Arena::Current();
    if (!gc) co_return;
    // A hit that lands after the monster's hit points reached 0 by another route (an instant
    // kill or a status tick while this hit was pending) deals nothing: the monster dies once.
    if (gc->monsterHp() > 0) LandHitOnMonster(*gc, crit, dmg);
    GameManager::gameState = GameState::PLAYING;
    if (gc->monsterHp() <= 0) co_return;
    co_await WaitRealtime(0.5f);
    gc = Arena::Current();
    // Out of turns with the monster still alive: the battle is lost.
    if (!gc) co_return;
    if (gc->OutOfTurns()) gc->GameOver(LossCause::Turns);
}

Routine Character::TakeDmgMonsterFromAll(int _dmg, bool crit) {
    const int dmg = CriticalDamage(_dmg, crit);
    CharacterType kind{};
    // Only the warrior's share strikes: the all-heroes attack lowers monsterHp once.
    const bool strikes = HeroKind(kind) && kind == CharacterType::Warrior;
    co_await WaitRealtime(0.5f);
    co_await WaitWhileLost();
    Arena* gc = Arena::Current();
    if (!gc) co_return;
    if (strikes && gc->monsterHp() > 0) LandHitOnMonster(*gc, crit, dmg);
    GameManager::gameState = GameState::PLAYING;
    if (gc->monsterHp() <= 0) co_return;
    co_await WaitRealtime(0.5f);
    gc = Arena::Current();
    if (!gc || !strikes) co_return;
    if (gc->OutOfTurns()) gc->GameOver(LossCause::Turns);
}

Routine Character::TakeDmgPlayer(int _dmg, bool crit) {
    const int dmg = CriticalDamage(_dmg, crit);
    // The monster's attack already played this sound once in the same frame.
    if (monster) {
        if (SoundService* audio = SoundService::Current()) audio->PlaySound(attackSFX);
    }
    co_await WaitRealtime(0.3f);
    Arena* gc = Arena::Current();
    // Once the killing hit on the last monster has won the battle nothing lands on the party.
    if (!gc || gc->battleWon()) co_return;
    if (gc->playerShieldLevel() <= 0) {
        for (const Ref<Character>* hero : {&gc->warrior, &gc->archer, &gc->mage})
            if (Character* h = hero->get()) h->Damage();
        ShowHitNumber(*gc, crit, gc->tHp, dmg);
        gc->SetHp(SaturatingSub(gc->hp(), dmg));
        GameManager::gameState = GameState::PLAYING;
    } else {
        // The shield takes the whole hit, whatever its size; a critical makes no difference.
        gc->SetPlayerShieldLevel(gc->playerShieldLevel() - 1);
        if (HpLoseEffect* n = ShowHitNumber(*gc, false, gc->tHp, dmg)) n->ShowMiss();
    }
}

void Character::InstantDeath(int _dmg) { StartCoroutine(TakeDmgMonster(_dmg, false), "TakeDmgMonster"); }

}  // namespace lumora
