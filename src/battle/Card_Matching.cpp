// Selection and matching: the tap handler, the three ways a pair completes (normal pair,
// wild-card pair, next-card power-up), the effects by kind, the mismatch and the turn-limit
// checks. Every sequence a turn starts runs on the card tapped second.
#include <algorithm>

#include "battle/Card.h"
#include "battle/GameplayControl.h"
#include "combat/Character.h"
#include "data/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Saturate.h"

namespace lumora {

namespace {

CardType KindOf(const Card& card) { return card.cardModule() ? card.cardModule()->type : card.type(); }

void Erase(std::vector<Ref<Card>>& list, const Card* card) {
    list.erase(std::remove_if(list.begin(), list.end(), [card](const Ref<Card>& c) { return c.get() == card; }), list.end());
}

// First playable card of `kind` other than `except`, from the start of the list. Frozen cards
// are not skipped.
Card* FindPartner(const GameplayControl& gc, CardType kind, const Card* except) {
    for (const auto& ref : gc.listCardActive) {
        Card* c = ref.get();
        if (c && c != except && KindOf(*c) == kind) return c;
    }
    return nullptr;
}

// The monster's status tick amount: round(real in [5 * (h / 100), 10 * (h / 100)]).
int DrawMonsterTickAmount(Engine& engine, int startingHp) {
    const int q = startingHp / 100;
    return RoundHalfEven(engine.random().Real(5.0f * static_cast<float>(q), 10.0f * static_cast<float>(q)));
}

}  // namespace

void Card::LeaveWithOldBoard() {
    inPlay_ = false;
    heldByTurn_ = false;
    leftWithOldBoard_ = true;
    ++lookChanges_;
}

void Card::TakeOutOfPlay() {
    // Once is enough: a card mud buried while its pair waited to match is already out.
    if (!inPlay_) return;
    inPlay_ = false;
    heldByTurn_ = false;
    // A pair leaves play showing its faces, even one a late end of show had turned down.
    if (_faceType == CardFaceType::FACE_DOWN) SetFaceType(CardFaceType::FACE_UP);
    GameplayControl* gc = GameplayControl::instance.get();
    if (gc) {
        gc->listCardInactive.push_back(this);
        Erase(gc->listCardActive, this);
        if (_iceCardLevel > 0 || std::find(gc->listIceCard.begin(), gc->listIceCard.end(), Ref<Card>(this)) != gc->listIceCard.end()) {
            // Taken while frozen (wild-card search, next card): it leaves the frozen list as it
            // leaves play, and its ice goes without bringing its back over the matched face.
            Erase(gc->listIceCard, this);
            _iceCardLevel = 0;
            if (icedCard) icedCard->SetActive(false);
        }
    }
    if (col2D) col2D->enabled = false;
    if (activeBackgroundSprite) {
        activeBackgroundSprite->sprite = matchedSprite;
        activeBackgroundSprite->color = Color::White();
    }
}

void Card::CardSelected() {
    GameplayControl* gc = GameplayControl::instance.get();
    if (!gc) return;
    // The killing hit on the last monster decides the battle, yet the board stays open through
    // its death sequence (gameState is PLAYING again then): a potion pair still heals and can
    // raise the stars, while the decided battle brings no loss, monster turn or timer.
    if (!gc->canFlipCard || _faceType != CardFaceType::FACE_DOWN || _iceCardLevel >= 1 ||
        GameManager::gameState != GameState::PLAYING)
        return;

    Card* first = gc->choosingCard.get();
    if (!first) {
        gc->choosingCard = this;
        TurnUpForTurn();
        return;
    }

    // The second card: the turn is used up and the status effects tick whatever the pair is.
    if (gc->levelData && gc->levelData->gameMode == GameMode::Turns) StartCoroutine(TurnTaken(), "TurnTaken");

    if (gc->specialTurns >= 1) {
        if (Character* axeman = gc->mage.get()) {
            switch (gc->currentSpecial) {
                case Specials::Poison:
                    axeman->StartCoroutine(axeman->TakePoisonDamageIEnum(gc->specialAmount), "TakePoisonDamageIEnum");
                    break;
                case Specials::Bleeding:
                    axeman->StartCoroutine(axeman->TakeBleedDamageIEnum(gc->specialAmount), "TakeBleedDamageIEnum");
                    break;
                case Specials::Wither:
                    axeman->StartCoroutine(axeman->TakeWitherDamageIEnum(gc->specialAmount), "TakeWitherDamageIEnum");
                    break;
                default: break;
            }
        }
    } else {
        gc->TurnOffIcons();
    }

    if (gc->monster) {
        if (Character* enemy = gc->monster->characterControl.get()) {
            const int h = gc->monster->hp;
            if (enemy->poisoned) {
                Log::Write("Do Poison Effect Here!");
                statusDmg = DrawMonsterTickAmount(engine(), h);
                enemy->StartCoroutine(enemy->MonsterTakePoisonDamageIEnum(statusDmg), "MonsterTakePoisonDamageIEnum");
            }
            if (enemy->bleeding) {
                Log::Write("Do Bleeding Effect Here!");
                statusDmg = DrawMonsterTickAmount(engine(), h);
                enemy->StartCoroutine(enemy->MonsterTakeBleedingDamageIEnum(statusDmg), "MonsterTakeBleedingDamageIEnum");
            }
            if (enemy->withering) {
                Log::Write("Do Withering Effect Here!");
                statusDmg = DrawMonsterTickAmount(engine(), h);
                enemy->StartCoroutine(enemy->MonsterTakeWitheringDamageIEnum(statusDmg), "MonsterTakeWitheringDamageIEnum");
            }
        }
    }

    const CardType mine = KindOf(*this);
    const CardType theirs = KindOf(*first);
    if (mine == theirs && first != this) {
        TurnUpForTurn();
        gc->canFlipCard = false;
        Invoke("Match", 1.0f, [this] { Match(); });
    } else if (mine != CardType::X2 && theirs != CardType::X2) {
        TurnUpForTurn();
        gc->canFlipCard = false;
        Invoke("NotMatch", 1.0f, [this] { NotMatch(); });
    } else if (theirs == CardType::X2) {
        if (Card* partner = FindPartner(*gc, mine, this)) {
            partner->TurnUpForTurn();
            TurnUpForTurn();
            gc->canFlipCard = false;
            StartCoroutine(MatchX2(first, this, partner), "MatchX2");
        }
    } else {
        if (Card* partner = FindPartner(*gc, theirs, first)) {
            partner->TurnUpForTurn();
            TurnUpForTurn();
            gc->canFlipCard = false;
            StartCoroutine(MatchX2(first, this, partner), "MatchX2");
        }
    }
}

void Card::Match() {
    GameplayControl* gc = GameplayControl::instance.get();
    if (!gc) return;
    Card* first = gc->choosingCard.get();
    const bool complete = gc->levelCompleted();
    if (!complete) GameManager::gameState = GameState::ATTACKING;
    gc->isLastTurnMatch = true;
    gc->canFlipCard = true;
    if (!first) {
        // The first card went while the pair waited (a new board): nothing left to complete.
        if (!complete) GameManager::gameState = GameState::PLAYING;
        return;
    }
    Attack(first, false);
    first->TakeOutOfPlay();
    gc->choosingCard.Reset();
    TakeOutOfPlay();
    Log::Write("Match");
    if (gc->listCardActive.empty()) {
        Log::Write("No more matches");
        gc->NoMoreMoves();
    } else if (gc->OnlyWildCardLeft()) {
        // Every pair is gone and the wild card alone can never be matched: treat the board as
        // run out.
        Log::Write("No more matches");
        gc->NoMoreMoves();
    }
}

Routine Card::MatchX2(Ref<Card> _card1, Ref<Card> _card2, Ref<Card> _card3) {
    if (GameplayControl* gc = GameplayControl::instance.get()) gc->isLastTurnMatch = true;
    co_await WaitRealtime(1.0f);
    GameplayControl* gc = GameplayControl::instance.get();
    if (!gc) co_return;
    for (const Ref<Card>& c : {_card1, _card2, _card3})
        if (c) c->TakeOutOfPlay();
    gc->choosingCard.Reset();
    gc->canFlipCard = true;
    // The card of the pair's kind: the wild card's value is 0.
    Ref<Card> kindCard = (_card1 && _card1->cardValue != 0) ? _card3 : _card2;
    Attack(kindCard, true);
}

void Card::SelectNextCard() {
    GameplayControl* gc = GameplayControl::instance.get();
    if (!gc) return;
    // While a turn resolves (second card up, Match or NotMatch pending) the first card belongs to
    // that turn; taking it here as well would let both work on the same card.
    if (!gc->canFlipCard) {
        Log::Write("Next card waits for the turn to resolve");
        return;
    }
    Card* partner = FindPartner(*gc, KindOf(*this), this);
    if (!partner) return;
    partner->TurnUpForTurn();
    TurnUpForTurn();
    gc->canFlipCard = false;
    StartCoroutine(NextCard(this, partner), "NextCard");
}

Routine Card::NextCard(Ref<Card> _card1, Ref<Card> _card2) {
    if (GameplayControl* gc = GameplayControl::instance.get()) gc->isLastTurnMatch = true;
    co_await WaitRealtime(1.0f);
    GameplayControl* gc = GameplayControl::instance.get();
    if (!gc) co_return;
    if (_card1) _card1->TakeOutOfPlay();
    if (_card2) _card2->TakeOutOfPlay();
    gc->choosingCard.Reset();
    gc->canFlipCard = true;
    Attack(_card2, false);
    Log::Write("IEnumerator NextCard");
}

void Card::Attack(Ref<Card> _card, bool x2) {
    GameplayControl* gc = GameplayControl::instance.get();
    if (!gc) return;
    if (_card) {
        const int v = _card->cardValue;
        switch (KindOf(*_card)) {
            case CardType::SHIELD:
                // The doubling reaches only the attacks: a shield completed with the wild card
                // rises by its value once.
                gc->SetPlayerShieldLevel(SaturatingAdd(gc->playerShieldLevel(), v));
                if (!gc->levelCompleted()) GameManager::gameState = GameState::PLAYING;
                break;
            case CardType::HP:
                gc->SetHp(SaturatingAdd(gc->hp(), v));  // card values come from an editable save
                if (!gc->levelCompleted()) GameManager::gameState = GameState::PLAYING;
                break;
            case CardType::WARRIOR1:
            case CardType::WARRIOR2:
            case CardType::WARRIOR3:
                if (gc->warrior) gc->warrior->Attack(v, x2, true);
                break;
            case CardType::ARCHER1:
            case CardType::ARCHER2:
            case CardType::ARCHER3:
                if (gc->archer) gc->archer->Attack(v, x2, true);
                break;
            case CardType::MAGE1:
            case CardType::MAGE2:
            case CardType::MAGE3:
                if (gc->mage) gc->mage->Attack(v, x2, true);
                break;
            case CardType::ALLATTACK:
                if (gc->warrior) gc->warrior->AllAttack(v, x2, false);
                if (gc->mage) gc->mage->AllAttack(v, x2, false);
                if (gc->archer) gc->archer->AllAttack(v, x2, false);
                break;
            default: break;
        }
    }
    // A turn of a board dealt anew since says nothing of the new board.
    if (_card && _card->LeftWithOldBoard()) return;
    // After a wild-card pair or the next card the cards are already gone, so taking the last
    // ones that way deals at once, without the banner.
    if (gc->listCardActive.empty()) {
        gc->ResetBoard();
    } else if (gc->OnlyWildCardLeft()) {
        gc->NoMoreMoves();
    }
}

void Card::NotMatch() {
    GameplayControl* gc = GameplayControl::instance.get();
    if (!gc) return;
    gc->isLastTurnMatch = false;
    gc->SetTurnCount(gc->turnCount() - 1);
    Log::Write("Next turn");
    gc->canFlipCard = true;
    if (Card* first = gc->choosingCard.get()) first->TurnDownAfterMiss();
    TurnDownAfterMiss();
    gc->choosingCard.Reset();
    StartCoroutine(CheckGameOver(), "CheckGameOver");
}

Routine Card::TurnTaken() {
    co_await WaitSeconds(1.0f);
    GameplayControl* gc = GameplayControl::instance.get();
    if (!gc) co_return;
    // The turn limit stopped at the killing hit on the last monster.
    if (gc->battleWon()) co_return;
    gc->turnsLeft -= 1;
    if (gc->gameModeUICounterText) gc->gameModeUICounterText->text = TwoDigits(gc->turnsLeft);
    GameManager::gameState = GameState::PLAYING;
}

Routine Card::CheckGameOver() {
    co_await WaitSeconds(1.0f);
    GameplayControl* gc = GameplayControl::instance.get();
    if (!gc) co_return;
    // OutOfTurns counts below 0 too: a kill on the last turn leaves 0 without a loss, and the
    // level must still end on a later turn.
    if (gc->OutOfTurns() && GameManager::gameState == GameState::PLAYING) gc->GameOver(LossCause::Turns);
}

}  // namespace lumora
