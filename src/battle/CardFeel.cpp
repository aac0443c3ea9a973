#include "battle/CardFeel.h"

#include <cmath>

#include "battle/BattleFeel.h"
#include "battle/Card.h"
#include "battle/FxSprite.h"
#include "battle/GameplayControl.h"
#include "platform/core/Engine.h"

namespace lumora {

namespace {

bool Up(const Card& c) {
    return c.faceType() == CardFaceType::FACE_UP && !(c.lockedCard && c.lockedCard->activeSelf());
}

void SetX(const Ref<GameObject>& o, float x) {
    if (GameObject* g = o.get()) g->transform.localPosition.x = x;
}

// A fixed spread of directions, so effects never draw from the game's shared generator.
constexpr float kDirs[][2] = {{0.0f, 1.0f}, {0.87f, 0.5f}, {0.87f, -0.5f}, {0.0f, -1.0f}, {-0.87f, -0.5f}, {-0.87f, 0.5f}};

}  // namespace

bool CardFeel::InMissedPair() const {
    const GameplayControl* gc = GameplayControl::instance.get();
    const Card* self = card.get();
    if (!gc || !self || !Up(*self)) return false;
    // Exactly two cards up in play (a reveal shows them all: no pair) of kinds that do not pair.
    const Card* other = nullptr;
    int up = 0;
    for (const Ref<Card>& r : gc->listCardActive) {
        const Card* c = r.get();
        if (!c || !Up(*c)) continue;
        ++up;
        if (c != self) other = c;
    }
    if (up != 2 || !other) return false;
    if (self->type() == CardType::X2 || other->type() == CardType::X2) return false;
    return self->type() != other->type();
}

void CardFeel::Burst(const char* sheet, int count, float spread, float seconds) {
    GameObject* layer = BattleFeel::layer.get();
    if (!layer || !card) return;
    const Vec3 at = card->gameObject()->WorldPosition();
    for (int i = 0; i < count; ++i) {
        const float* d = kDirs[i % 6];
        FxSprite* fx = FxSprite::Spawn(layer, sheet, {56, 56}, {at.x, at.y});
        fx->to = {at.x + d[0] * spread, at.y + d[1] * spread};
        fx->scaleFrom = 0.5f;
        fx->scaleTo = 1.2f;
        fx->alphaFrom = 1.0f;
        fx->alphaTo = 0.0f;
        fx->rotationTo = 90.0f;
        fx->duration = seconds;
        fx->delay = 0.04f * static_cast<float>(i);
        fx->realTime = true;
    }
}

void CardFeel::Tapped(bool wasDown) {
    Card* c = card.get();
    GameplayControl* gc = GameplayControl::instance.get();
    if (!c || !gc || !wasDown || c->faceType() != CardFaceType::FACE_DOWN) return;
    bool inPlay = false;
    for (const Ref<Card>& r : gc->listCardActive) inPlay = inPlay || r.get() == c;
    if (!inPlay) return;
    ++notNows_;
    if (GameObject* layer = BattleFeel::layer.get()) {
        const Vec3 at = c->gameObject()->WorldPosition();
        FxSprite* fx = FxSprite::Spawn(layer, "Fx/NotNow", {84, 84}, {at.x, at.y});
        fx->scaleFrom = 0.7f;
        fx->scaleTo = 1.0f;
        fx->alphaFrom = 1.0f;
        fx->alphaTo = 0.0f;
        fx->duration = 0.5f;
        fx->realTime = true;
    }
    shakeWait_ = 0.0f;
    shakeLeft_ = kShakeSeconds * 0.6f;
}

void CardFeel::Rest() {
    shakeLeft_ = 0.0f;
    if (Card* c = card.get()) {
        SetX(c->notActiveCard, 0.0f);
        SetX(c->activeCard, 0.0f);
    }
}

Component::FrameWork CardFeel::QuietFrameWork() const {
    const Card* c = card.get();
    if (!c) return FrameWork::Idle;
    const bool matched = c->activeBackgroundSprite && c->activeBackgroundSprite->sprite.sheet == c->matchedSprite.sheet &&
                         !c->matchedSprite.Empty();
    const bool iced = c->icedCard && c->icedCard->activeSelf();
    const bool locked = c->lockedCard && c->lockedCard->activeSelf();
    if (matched != wasMatched_ || iced != wasIced_ || locked != wasLocked_ || InMissedPair() != inMiss_)
        return FrameWork::Acts;
    return shakeLeft_ > 0.0f ? FrameWork::Animates : FrameWork::IdleUntilEvent;
}

void CardFeel::Update() {
    Card* c = card.get();
    if (!c) return;
    const bool matched = c->activeBackgroundSprite && c->activeBackgroundSprite->sprite.sheet == c->matchedSprite.sheet &&
                         !c->matchedSprite.Empty();
    if (matched && !wasMatched_) {
        ++sparkles_;
        Burst("Fx/Sparkle", 6, 90.0f, 0.6f);
    }
    wasMatched_ = matched;
    const bool iced = c->icedCard && c->icedCard->activeSelf();
    if (iced && !wasIced_) {
        ++ice_;
        Burst("Fx/Ice", 4, 60.0f, 0.5f);
    }
    wasIced_ = iced;
    const bool locked = c->lockedCard && c->lockedCard->activeSelf();
    if (locked && !wasLocked_) {
        ++mud_;
        Burst("Fx/Mud", 6, 110.0f, 0.55f);
    }
    wasLocked_ = locked;

    const bool miss = InMissedPair();
    if (miss && !inMiss_) {
        ++shakes_;
        shakeWait_ = kShakeDelay;
        shakeLeft_ = kShakeSeconds;
    }
    inMiss_ = miss;

    const float dt = engine().time().unscaledDeltaTime;
    if (shakeLeft_ <= 0.0f) return;
    if (shakeWait_ > 0.0f) {
        shakeWait_ -= dt;
        return;
    }
    shakeLeft_ -= dt;
    if (shakeLeft_ <= 0.0f) {
        Rest();
        return;
    }
    const float k = shakeLeft_ / kShakeSeconds;
    const float x = kShakeUnits * k * std::sin(shakeLeft_ * 2.0f * 3.14159265f * 9.0f);
    SetX(c->notActiveCard, x);
    SetX(c->activeCard, x);
}

}  // namespace lumora
