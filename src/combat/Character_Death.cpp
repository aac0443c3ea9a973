// The monster's death and the death sequence that leads to the next monster, the death pose,
// and the reset of the monster's status icons.
#include "combat/Character.h"
#include "combat/Arena.h"
#include "data/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace lumora {

void Character::Death() {
    // The hit-point setter runs this when the monster reaches 0; a monster dies once, even when
    // a second route (a pending hit, a status tick) reaches 0 again.
    if (deathStarted_) {
        Log::Warn("{} is already dying", gameObject()->name);
        return;
    }
    deathStarted_ = true;
    GameManager::gameState = GameState::DYING;
    PlaySfx(deathSFX);
    if (Animator* a = animator.get()) {
        a->SetInteger("State", 2);
        a->SetBool("Death", true);
    }
    StartCoroutine(DeathSequence(), "DeathSequence");
}

Routine Character::DeathSequence() {
    if (Arena* gc = Arena::Current()) gc->UpdateLevelSlider();
    co_await WaitRealtime(2.5f);
    Log::Write("Remove Enemy Status Icons");
    RemoveAllEnemyStatusIcons();
    Arena* gc = Arena::Current();
    if (gc) {
        gc->NextEnemy();
        const int enemies = gc->EnemyCount();
        // The last monster of a level stays in its death pose behind the win popup.
        if (gc->round < enemies) engine().Destroy(gameObject());
    }
    GameManager::gameState = GameState::PLAYING;
}

void Character::LastEnemyDeath() {
    if (Animator* a = animator.get()) {
        a->SetInteger("State", 2);
        a->SetBool("Death", true);
    }
}

void Character::RemoveAllEnemyStatusIcons() {
    // The counts and icons are the battle controller's.
    if (Arena* gc = Arena::Current()) gc->RemoveAllEnemyStatusIcons();
}

}  // namespace lumora
