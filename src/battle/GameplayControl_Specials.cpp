// The monster's turn, its special skills, the party's status icons and the special icons.
#include <string>
#include <utility>
#include <vector>

#include "battle/Card.h"
#include "battle/GameplayControl.h"
#include "combat/Character.h"
#include "data/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace lumora {

namespace {

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

void SetText(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.get()) t->text = text;
}

CardType KindOf(const Card& card) { return card.cardModule() ? card.cardModule()->type : card.type(); }

// The first pick of the ice, swap and mud skills: an index from 0 to n - 2, so the last
// playable card is never picked first.
int DrawFirstIndex(Random& random, int n) { return random.Int(0, n - 2); }

// The second pick of ice and swap: drawn the same way until it differs from the first. With two
// playable cards or fewer no other index exists in that range, so there is no second card (-1)
// rather than a draw that never ends.
int DrawSecondIndex(Random& random, int n, int a) {
    if (n - 2 < 1) return -1;
    int b = random.Int(0, n - 2);
    while (b == a) b = random.Int(0, n - 2);
    return b;
}

}  // namespace

// ---- The monster's turn ----

void GameplayControl::MonsterTurn() {
    if (battleWon_) return;  // a beaten monster takes no more turns
    Random& random = engine().random();
    if (random.Int(0, 2) == 1) {
        Specials special = Specials::None;
        if (levelData && round >= 0 && round < static_cast<int>(levelData->enemies.size()))
            special = levelData->enemies[static_cast<size_t>(round)].special;
        // One damage-over-time special on the party at a time.
        const bool dotFree = specialTurns <= 0;
        switch (special) {
            case Specials::Ice:
                Log::Write("Enemy has Ice Special");
                Invoke("SkillIce", 0.25f, [this] { SkillIce(); });
                break;
            case Specials::Mud:
                Log::Write("Enemy has Mud special");
                Invoke("SkillRemoveCard", 0.25f, [this] { SkillRemoveCard(); });
                break;
            case Specials::Swap:
                Log::Write("Enemy has Swap special");
                Invoke("SkillChangePos", 0.25f, [this] { SkillChangePos(); });
                break;
            case Specials::Poison:
                if (dotFree) {
                    Log::Write("Enemy has Poison special");
                    Invoke("SkillPosionAttack", 0.25f, [this] { SkillPosionAttack(); });
                } else {
                    Log::Write("Specail Is Currently Activated");
                }
                break;
            case Specials::Bleeding:
                if (dotFree) {
                    Log::Write("Enemy has Bleeding special");
                    Invoke("SkillBleedAttack", 0.25f, [this] { SkillBleedAttack(); });
                } else {
                    Log::Write("Specail Is Currently Activated");
                }
                break;
            case Specials::Wither:
                if (dotFree) {
                    Log::Write("Enemy has Wither special");
                    Invoke("SkillWitherAttack", 0.25f, [this] { SkillWitherAttack(); });
                } else {
                    Log::Write("Specail Is Currently Activated");
                }
                break;
            case Specials::None: break;
        }
    } else {
        Log::Write("No Special Attack");
    }

    if (!monster) return;
    if (Character* c = monster->characterControl.get()) c->Attack(monster->atk, false, false);
    // The counter shows 0 until the refill a second later.
    if (monster->turn >= 1) Invoke("RefillTurn", 1.0f, [this] { RefillTurn(); });
}

void GameplayControl::RefillTurn() {
    if (monster) SetTurnCount(monster->turn);
}

// ---- Special skills ----

void GameplayControl::SkillIce() {
    const int n = static_cast<int>(listCardActive.size());
    if (n < 2) return;  // nothing to pick without leaving out the last card
    Random& random = engine().random();
    const int a = DrawFirstIndex(random, n);
    const int b = DrawSecondIndex(random, n, a);
    const int count = random.Int(1, 2);
    auto freeze = [this](int index) {
        Ref<Card> card = listCardActive[static_cast<size_t>(index)];
        if (Card* c = card.get()) {
            c->SetIceCardLevel(4);
            listIceCard.push_back(card);
        }
    };
    freeze(a);
    if (count == 2 && b >= 0) freeze(b);
}

void GameplayControl::SkillChangePos() {
    const int n = static_cast<int>(listCardActive.size());
    if (n < 2) return;
    Random& random = engine().random();
    const int a = DrawFirstIndex(random, n);
    const int b = DrawSecondIndex(random, n, a);
    if (b < 0) return;  // no second card to trade places with
    Card* first = listCardActive[static_cast<size_t>(a)].get();
    Card* second = listCardActive[static_cast<size_t>(b)].get();
    if (!first || !second) return;
    // Only kind and value change places; each card takes the other's definition.
    const CardType firstKind = first->type();
    first->SetType(second->type());
    second->SetType(firstKind);
    std::swap(first->cardValue, second->cardValue);
    first->ChangePosEffect();
    second->ChangePosEffect();
}

void GameplayControl::SkillRemoveCard() {
    const int n = static_cast<int>(listCardActive.size());
    if (n >= 2) {
        const int a = DrawFirstIndex(engine().random(), n);
        Ref<Card> picked = listCardActive[static_cast<size_t>(a)];
        Card* first = picked.get();
        if (first) {
            const CardType kind = KindOf(*first);
            for (int i = 0; i < n; ++i) {
                if (i == a) continue;
                Ref<Card> other = listCardActive[static_cast<size_t>(i)];
                Card* second = other.get();
                if (!second || KindOf(*second) != kind) continue;
                listCardInactive.push_back(picked);
                listCardInactive.push_back(other);
                // Remove by value: the indices shift once the first one goes.
                std::erase(listCardActive, picked);
                std::erase(listCardActive, other);
                first->LockedCard();
                second->LockedCard();
                // A buried first card ends the half-turn it began: the next tap starts a turn
                // afresh instead of pairing with a card that left play.
                if (choosingCard == picked || choosingCard == other) choosingCard.Reset();
                return;
            }
        }
    }
    // The wild card has no partner: nothing is buried.
    Log::Write("Remove Card from active");
    if (listCardActive.empty()) {
        Log::Write("No Cards Left - Reset Board");
        ResetBoard();
    }
}

namespace {

// The party's damage-over-time special: 1 to 3 ticks of 5 to 10 per hundred full hit points
// (at least 1), its icon showing the ticks left.
void StartPartySpecial(GameplayControl& gc, Specials special, const Ref<GameObject>& icon, const Ref<Text>& iconText) {
    Random& random = gc.engine().random();
    gc.specialTurns = random.Int(1, 3);
    const int q = GameManager::gameSaveData.playerHP / 100;
    gc.specialAmount = RoundHalfEven(random.Real(5.0f * static_cast<float>(q), 10.0f * static_cast<float>(q)));
    if (gc.specialAmount == 0) gc.specialAmount = 1;
    gc.currentSpecial = special;
    Show(icon, true);
    SetText(iconText, std::to_string(gc.specialTurns));
}

}  // namespace

void GameplayControl::SkillPosionAttack() { StartPartySpecial(*this, Specials::Poison, poisonIcon, poisonIconText); }

void GameplayControl::SkillBleedAttack() { StartPartySpecial(*this, Specials::Bleeding, bleedingIcon, bleedingIconText); }

void GameplayControl::SkillWitherAttack() { StartPartySpecial(*this, Specials::Wither, witheringIcon, witheringIconText); }

// ---- Icons ----

void GameplayControl::TurnOffIcons() {
    Show(poisonIcon, false);
    Show(bleedingIcon, false);
    Show(witheringIcon, false);
}

void GameplayControl::RemoveEnemyIcon() {
    Show(enemySwapIcon, false);
    Show(enemyIceIcon, false);
    Show(enemyRemoveIcon, false);
    Show(enemyPoisonIcon, false);
    Show(enemyBleedIcon, false);
    Show(enemyWitherIcon, false);
}

}  // namespace lumora
