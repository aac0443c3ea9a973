#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "data/GameDefine.h"
#include "data/GameTypes.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace lumora {

// One memory card of the board; its object is a copy of GameDefine::cardTemplate. The card's
// own elements come with the template. A card is created face up (so it cannot be tapped before
// its first turn-down), shows its face from its first second to its fourth and then waits face
// down.
//
// The tap handler and the pair resolution are the card's own operations: the sequences they
// start (the wild-card pair, the turn count-down, the out-of-turns test) belong to the card
// that was tapped second.
class Card : public Component {
public:
    ~Card() override { ++lookChanges_; }

    Ref<GameObject> activeCard;     // the face side
    Ref<GameObject> notActiveCard;  // the back side
    Ref<GameObject> icedCard;       // ice overlay
    Ref<GameObject> lockedCard;     // mud overlay
    Ref<Image> currentIcon;
    Ref<Image> currentIcon2;

private:
    CardType _type = CardType::X2;

public:
    // The tap area: while enabled, a tap runs CardSelected. Disabled on matched and locked cards.
    Ref<Button> col2D;
    Ref<Image> activeBackgroundSprite;
    Sprite matchedSprite;
    // Effect value (attack, shield or healing); 0 until first shown, and 0 for good on X2.
    int cardValue = 0;

private:
    int statusDmg = 0;  // last status damage this card's turn dealt to the monster
    CardFaceType _faceType = CardFaceType::FACE_UP;
    int _iceCardLevel = 0;
    std::optional<CardModule> _cardModule;

public:
    // Properties. Setting faceType plays the flip (real time), also when the value is the same.
    CardFaceType faceType() const { return _faceType; }
    void SetFaceType(CardFaceType value);
    int iceCardLevel() const { return _iceCardLevel; }
    void SetIceCardLevel(int value);
    CardType type() const { return _type; }
    void SetType(CardType value);
    const std::optional<CardModule>& cardModule() const { return _cardModule; }
    void SetCardModule(std::optional<CardModule> value) { _cardModule = std::move(value); }
    // Counts every change of what the battle's effects read of the cards in play: a face set,
    // mud put on (the only place the mud overlay is shown), a kind set, a card gone. A look
    // over the cards in play that is taken again only when this count or the list moved stays
    // what a fresh look sees.
    static uint64_t lookChanges() { return lookChanges_; }

    // Hooks: before its first frame a card schedules its own StartGame 1 s later.
    void Start() override;

    // Whether the card is still on the board to be matched: false once a pair took it out or mud
    // buried it, for good. A card out of play never shows its back again.
    bool InPlay() const { return inPlay_; }
    // Turned up by the current turn (a tap, or the wild-card or next-card search) and not yet
    // resolved. Only the turn itself turns such a card down again (a miss); the end of a show
    // (the deal's, a reveal's) passes it by.
    bool HeldByTurn() const { return heldByTurn_; }
    void TurnUpForTurn();
    void TurnDownAfterMiss();
    // The end of a show of the board turns the card down, unless a turn holds it or it has left
    // play since the show began.
    void TurnDownAfterShow();
    // A new board is dealt: the card goes with the old one, out of play for good, so a turn of
    // the old board still resolving (a wild-card pair, a next card) neither counts it among the
    // new board's cards nor takes the new board for run out.
    void LeaveWithOldBoard();
    bool LeftWithOldBoard() const { return leftWithOldBoard_; }

    // The board: first showing, turn-down, value from the card attack table, mud, swap effect.
    void StartGame();
    void DownFace();
    void GetCardValue(const std::string& cardType);
    void LockedCard();
    void ChangePosEffect();

    // Selection and matching.
    void CardSelected();
    void Match();
    void NotMatch();
    Routine MatchX2(Ref<Card> _card1, Ref<Card> _card2, Ref<Card> _card3);
    void SelectNextCard();
    Routine NextCard(Ref<Card> _card1, Ref<Card> _card2);
    void Attack(Ref<Card> _card, bool x2);
    Routine TurnTaken();
    Routine CheckGameOver();

    // The status damage the last monster tick started by this card's tap dealt.
    int lastStatusDmg() const { return statusDmg; }
    // The running flip or swap animation, if any (tests and the reveal read it).
    bool IsAnimating() const;

private:
    // Shows the side of `face`: the face with the kind's picture, or the back (unless frozen).
    void Repicture(CardFaceType face);
    // Takes the card out of play after a match: out of the playable list (and the frozen one,
    // so a later thaw cannot show its back over it), tap area off, matched background.
    void TakeOutOfPlay();
    // Stops the running scale animation (flip or swap), dropping its swap icon.
    void StopScaleAnimation();

    int scaleTween_ = 0;
    // A flip has turned the card to its edge but not yet pictured the side it turns to. Whatever
    // stops the flip there pictures that side, so the picture always follows faceType.
    bool pictureDue_ = false;
    bool inPlay_ = true;
    bool heldByTurn_ = false;
    bool leftWithOldBoard_ = false;
    Ref<GameObject> swapIcon_;
    static inline uint64_t lookChanges_ = 0;
};

}  // namespace lumora
