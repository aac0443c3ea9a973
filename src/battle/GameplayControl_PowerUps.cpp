// The four power-ups, their button lock and their counters.
#include <algorithm>
#include <string>
#include <vector>

#include "battle/Card.h"
#include "battle/GameplayControl.h"
#include "combat/Character.h"
#include "data/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Saturate.h"

namespace lumora {

namespace {

void SetText(const Ref<Text>& label, int value) {
    if (Text* t = label.get()) t->text = std::to_string(value);
}

void SetInteractable(const Ref<Button>& button, bool interactable) {
    if (Button* b = button.get()) b->interactable = interactable;
}

}  // namespace

// ---- Button lock ----

Routine GameplayControl::PowerUpWait(float waitTime) {
    SetInteractable(checkerBtn, false);
    SetInteractable(matchBtn, false);
    SetInteractable(healBtn, false);
    SetInteractable(killBtn, false);
    co_await WaitRealtime(waitTime);
    // Every lock's end opens all four, even while a later lock still runs.
    SetInteractable(checkerBtn, true);
    SetInteractable(matchBtn, true);
    SetInteractable(healBtn, true);
    SetInteractable(killBtn, true);
    // Never a kill against a boss. After the last monster there is no entry to test.
    if (levelData && round >= 0 && round < static_cast<int>(levelData->enemies.size()) &&
        levelData->enemies[static_cast<size_t>(round)].enemieTiers == EnemieTiers::boss)
        SetInteractable(killBtn, false);
}

// ---- Reveal ----

void GameplayControl::ClickRevealBoardPU() {
    GameSaveData& save = GameManager::gameSaveData;
    if (save.peak <= 0) return;
    StartCoroutine(PowerUpWait(3.0f), "PowerUpWait");
    StartCoroutine(RevealBoardPU(), "RevealBoardPU");
    save.peak -= 1;
    SetText(checkerText, save.peak);
    GameManager::SaveGameData();
}

Routine GameplayControl::RevealBoardPU() {
    // A copy: the list may change while the flips play.
    const std::vector<Ref<Card>> shown = listCardActive;
    for (const Ref<Card>& card : shown)
        if (Card* c = card.get()) c->SetFaceType(CardFaceType::FACE_UP);
    co_await WaitRealtime(3.0f);
    // The cards it showed that are still playable: a pair that left play meanwhile stays as it
    // is, and a board dealt meanwhile keeps its own face-up show (turned down here, its cards
    // could be picked before the deal turns them down again, under a pair waiting to match).
    const std::vector<Ref<Card>> now = listCardActive;
    for (const Ref<Card>& card : now) {
        Card* c = card.get();
        if (!c || std::find(shown.begin(), shown.end(), card) == shown.end()) continue;
        // A card the turn holds (the first card, a pair waiting to resolve) stays up (its flip
        // plays again).
        if (c->HeldByTurn() || card == choosingCard)
            c->SetFaceType(CardFaceType::FACE_UP);
        else
            c->TurnDownAfterShow();
    }
}

// ---- Next card ----

void GameplayControl::ClickSelectNextCard() {
    GameSaveData& save = GameManager::gameSaveData;
    Card* first = choosingCard.get();
    if (save.match <= 0 || !first) return;
    // While a turn resolves (second card up, its Match or NotMatch pending) the first card
    // belongs to that turn: the power-up waits for it, and nothing is spent.
    if (!canFlipCard) return;
    Log::Write("matching Card");
    StartCoroutine(PowerUpWait(4.0f), "PowerUpWait");
    first->SelectNextCard();
    save.match -= 1;
    SetText(matchText, save.match);
    GameManager::SaveGameData();
}

// ---- Potion ----

void GameplayControl::ApplyPotion() {
    GameSaveData& save = GameManager::gameSaveData;
    if (save.heal <= 0 || _hp >= save.playerHP) return;
    StartCoroutine(PowerUpWait(2.0f), "PowerUpWait");
    SetHp(save.playerHP);
    save.heal -= 1;
    SetText(healText, save.heal);
    GameManager::SaveGameData();
}

// ---- Instant kill ----

void GameplayControl::InstantKill() {
    GameSaveData& save = GameManager::gameSaveData;
    if (save.kill <= 0) return;
    // A monster already dying (between its killing hit and the next monster) has nothing left to
    // lose: the kill is kept.
    Character* enemy = monster ? monster->characterControl.get() : nullptr;
    if (!enemy || _monsterHp <= 0) return;
    StartCoroutine(PowerUpWait(2.5f), "PowerUpWait");
    enemy->InstantDeath(_monsterHp);
    save.kill -= 1;
    SetText(killText, save.kill);
    GameManager::SaveGameData();
}

// ---- Counters ----

void GameplayControl::ManagePowerUps(int id, int amount) {
    CreditPowerUps(id, amount);
    GameManager::SaveGameData();
}

void GameplayControl::CreditPowerUps(int id, int amount) {
    GameSaveData& save = GameManager::gameSaveData;
    switch (id) {
        // Held to int: the stocks come from an editable save.
        case 1: save.peak = SaturatingAdd(save.peak, amount); break;
        case 2: save.match = SaturatingAdd(save.match, amount); break;
        case 3: save.heal = SaturatingAdd(save.heal, amount); break;
        case 4: save.kill = SaturatingAdd(save.kill, amount); break;
        default: break;
    }
}

}  // namespace lumora
