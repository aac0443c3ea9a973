// The card: its properties (face with the flip, ice, kind), its first showing, its value from
// the card attack table, the mud lock and the swap animation. Selection and matching are in
// Card_Matching.cpp.
#include "battle/Card.h"

#include "battle/CardTypeName.h"
#include "battle/GameplayControl.h"
#include "data/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace lumora {

namespace {
constexpr float kFlipHalfSeconds = 0.09f;
constexpr float kSwapHalfSeconds = 0.5f;
constexpr float kNarrowScale = 0.01f;

void SetShown(const Ref<GameObject>& element, bool shown) {
    if (element) element->SetActive(shown);
}
}  // namespace

bool Card::IsAnimating() const { return scaleTween_ != 0 && engine().tweens().IsTweening(gameObject()); }

void Card::StopScaleAnimation() {
    if (scaleTween_ != 0) engine().tweens().Kill(scaleTween_);
    scaleTween_ = 0;
    // A swap's effect stopping a flip before its midpoint left the old side showing: a card out
    // of play with its back up looked like one to tap and took no tap.
    if (pictureDue_) {
        pictureDue_ = false;
        Repicture(_faceType);
    }
    if (swapIcon_) engine().Destroy(swapIcon_.get());
    swapIcon_.Reset();
}

void Card::Repicture(CardFaceType face) {
    if (face == CardFaceType::FACE_DOWN) {
        SetShown(activeCard, false);
        // The back belongs to a face-down card that is neither frozen nor locked; a frozen
        // card keeps its ice overlay in its place.
        SetShown(notActiveCard, _iceCardLevel < 1);
        return;
    }
    SetShown(notActiveCard, false);
    SetShown(activeCard, true);
    if (const CardModule* module = GameDefine::instance ? GameDefine::instance->GetCardModuleByType(type()) : nullptr) {
        if (currentIcon) currentIcon->sprite = module->sprite;
        if (currentIcon2) currentIcon2->sprite = module->sprite;
    }
}

void Card::SetFaceType(CardFaceType value) {
    // Whatever asks, a card that left play keeps its face: its back over it would look like a
    // card to tap that takes no tap.
    if (value == CardFaceType::FACE_DOWN && !inPlay_) return;
    _faceType = value;
    ++lookChanges_;
    // A new flip replaces one still playing; its own midpoint pictures the latest side.
    pictureDue_ = false;
    StopScaleAnimation();
    pictureDue_ = true;
    GameObject* self = gameObject();
    TweenManager::Options options;
    options.realtime = true;  // flips also play while game time stands still
    options.owner = this;
    Ref<Card> card(this);
    scaleTween_ = engine().tweens().To(self, TweenProperty::ScaleX, kNarrowScale, kFlipHalfSeconds, options, [card, value, options] {
        if (!card) return;
        card->pictureDue_ = false;
        card->Repicture(value);
        card->scaleTween_ = card->engine().tweens().To(card->gameObject(), TweenProperty::ScaleX, 1.0f, kFlipHalfSeconds,
                                                       options, [card] {
                                                           if (card) card->scaleTween_ = 0;
                                                       });
    });
}

void Card::SetIceCardLevel(int value) {
    _iceCardLevel = value;
    if (value <= 0) {
        SetShown(icedCard, false);
        // The back shows again only on a card that is still face down: a thaw must not cover a
        // card the player has turned up.
        SetShown(notActiveCard, _faceType == CardFaceType::FACE_DOWN);
    } else {
        SetShown(icedCard, true);
        SetShown(notActiveCard, false);
    }
}

void Card::SetType(CardType value) {
    _type = value;
    ++lookChanges_;
    const CardModule* module = GameDefine::instance ? GameDefine::instance->GetCardModuleByType(value) : nullptr;
    if (module) {
        _cardModule = *module;
    } else {
        // A kind without a definition plays by its type and shows no picture.
        CardModule bare;
        bare.type = value;
        _cardModule = bare;
    }
}

void Card::Start() {
    Invoke("StartGame", 1.0f, [this] { StartGame(); });
}

void Card::StartGame() {
    SetFaceType(CardFaceType::FACE_UP);
    Invoke("DownFace", 3.0f, [this] { DownFace(); });
    GetCardValue(CardTypeName(_cardModule ? _cardModule->type : _type));
}

void Card::DownFace() { TurnDownAfterShow(); }

void Card::TurnUpForTurn() {
    heldByTurn_ = true;
    SetFaceType(CardFaceType::FACE_UP);
}

void Card::TurnDownAfterMiss() {
    heldByTurn_ = false;
    SetFaceType(CardFaceType::FACE_DOWN);
}

void Card::TurnDownAfterShow() {
    if (!inPlay_ || heldByTurn_) return;
    SetFaceType(CardFaceType::FACE_DOWN);
}

void Card::GetCardValue(const std::string& cardType) {
    // Read now, so an upgrade bought later changes only cards shown later. X2 has no entry and
    // keeps its value (0), which is how the wild-card pair tells it apart.
    if (const CardData* entry = GameManager::cardAtkData.Find(cardType)) cardValue = entry->attack;
}

void Card::LockedCard() {
    inPlay_ = false;
    heldByTurn_ = false;
    _faceType = CardFaceType::FACE_UP;  // no flip: a locked card can never be tapped again
    ++lookChanges_;
    if (col2D) col2D->enabled = false;
    SetShown(lockedCard, true);
    ++lookChanges_;
    SetShown(notActiveCard, false);
}

void Card::ChangePosEffect() {
    StopScaleAnimation();
    GameObject* self = gameObject();
    const GameDefine* defs = GameDefine::instance.get();
    if (defs && !defs->changeIconTemplate.Empty()) {
        // On the board, after its rows (so over the cards, and never moved by a row's layout),
        // and so under every popup and panel of the battle: a root of its own would be drawn
        // over them.
        const GameplayControl* gc = GameplayControl::instance.get();
        GameObject* board = gc ? gc->boardBackground.get() : nullptr;
        if (GameObject* icon = engine().Instantiate(defs->changeIconTemplate, board)) {
            icon->SetWorldPosition(self->WorldPosition());
            icon->transform.localRotation = -45.0f;
            swapIcon_ = icon;
        }
    }
    TweenManager::Options options;
    options.realtime = true;
    options.owner = this;
    Ref<Card> card(this);
    scaleTween_ = engine().tweens().To(self, TweenProperty::ScaleX, kNarrowScale, kSwapHalfSeconds, options, [card, options] {
        if (!card) return;
        card->scaleTween_ = card->engine().tweens().To(card->gameObject(), TweenProperty::ScaleX, 1.0f, kSwapHalfSeconds,
                                                       options, [card] {
                                                           if (!card) return;
                                                           card->scaleTween_ = 0;
                                                           if (card->swapIcon_) card->engine().Destroy(card->swapIcon_.get());
                                                           card->swapIcon_.Reset();
                                                       });
    });
}

}  // namespace lumora
