#include "battle/CardFeel.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "battle/BattleFeel.h"
#include "battle/Card.h"
#include "battle/FxSprite.h"
#include "battle/GameplayControl.h"
#include "platform/core/Engine.h"
#include "platform/ui/Motion.h"

namespace lumora {

namespace {

// An overlay is shown: its reference looked up once (every card's feel asks every frame).
bool Shown(const Ref<GameObject>& overlay) {
    const GameObject* o = overlay.get();
    return o && o->activeSelf();
}

// The card shows the matched picture.
bool ShowsMatched(const Card& c) {
    const Image* background = c.activeBackgroundSprite.get();
    return background && background->sprite.sheet == c.matchedSprite.sheet && !c.matchedSprite.Empty();
}

bool Up(const Card& c) { return c.faceType() == CardFaceType::FACE_UP && !Shown(c.lockedCard); }

// Whether the card can be one of a missed pair at all: face up, no mud, not matched. A matched
// card left play as it took the matched picture (Card::TakeOutOfPlay), so it is never one of
// the two; the cards matched so far lie face up on the board, and asking this first, inline,
// spares every other card the look at the cards in play every frame.
bool MayBeMissed(const Card& c, bool locked, bool matched) {
    assert(!matched || !GameplayControl::instance ||
           std::none_of(GameplayControl::instance->listCardActive.begin(), GameplayControl::instance->listCardActive.end(),
                        [&](const Ref<Card>& r) { return r.get() == &c; }));
    return !matched && !locked && c.faceType() == CardFaceType::FACE_UP;
}

void SetX(const Ref<GameObject>& o, float x) {
    if (GameObject* g = o.get()) g->transform.localPosition.x = x;
}

// A fixed spread of directions, so effects never draw from the game's shared generator.
constexpr float kDirs[][2] = {{0.0f, 1.0f}, {0.87f, 0.5f}, {0.87f, -0.5f}, {0.0f, -1.0f}, {-0.87f, -0.5f}, {-0.87f, 0.5f}};

// The cards up in play, in list order: how many, and the first two. Every card's feel asks
// whether it is one of a missed pair, each frame and again for each quiet-frame answer; each
// look went over every card in play, thirty feels by thirty cards. So the look is taken once
// and shared, and taken again as soon as anything it reads may have moved: the controller, the
// list of cards in play (compared whole, so an edit anywhere counts), or any card's face, mud
// or end (Card::lookChanges counts those). A shared look is thus always the one a fresh look
// would take at that moment, whatever ran between two feels' questions.
struct UpInPlay {
    int up = 0;
    const Card* first[2] = {nullptr, nullptr};
    bool operator==(const UpInPlay&) const = default;
};

UpInPlay LookAtCardsInPlay(const GameplayControl& gc) {
    UpInPlay look;
    for (const Ref<Card>& r : gc.listCardActive) {
        const Card* c = r.get();
        if (!c || !Up(*c)) continue;
        if (look.up < 2) look.first[look.up] = c;
        ++look.up;
    }
    return look;
}

static_assert(std::has_unique_object_representations_v<Ref<Card>>, "the list of cards in play is compared by its bytes");

struct SharedUpInPlay {
    bool taken = false;
    ObjectId control{};
    uint64_t lookChanges = 0;
    std::vector<Ref<Card>> list;
    UpInPlay look;
};
SharedUpInPlay shared;

const UpInPlay& SharedLook(const GameplayControl& gc) {
    const std::vector<Ref<Card>>& list = gc.listCardActive;
    const bool same = shared.taken && shared.control == gc.Id() && shared.lookChanges == Card::lookChanges() &&
                      shared.list.size() == list.size() &&
                      (list.empty() || std::memcmp(shared.list.data(), list.data(), list.size() * sizeof(Ref<Card>)) == 0);
    if (!same) {
        shared.taken = true;
        shared.control = gc.Id();
        shared.lookChanges = Card::lookChanges();
        shared.list.assign(list.begin(), list.end());
        shared.look = LookAtCardsInPlay(gc);
    }
    assert(shared.look == LookAtCardsInPlay(gc));
    return shared.look;
}

}  // namespace

bool CardFeel::InMissedPair(const Card& self) {
    // Asked only of a card that may be missed at all (the callers ask MayBeMissed first, inline).
    assert(self.faceType() == CardFaceType::FACE_UP);
    const GameplayControl* gc = GameplayControl::instance.get();
    if (!gc) return false;
    // Exactly two cards up in play (a reveal shows them all: no pair) of kinds that do not pair,
    // this card one of them: the matched cards still lying face up beside a miss stay still.
    const UpInPlay& look = SharedLook(*gc);
    if (look.up != 2) return false;
    const Card* other = look.first[0] == &self ? look.first[1] : look.first[1] == &self ? look.first[0] : nullptr;
    if (!other) return false;
    if (self.type() == CardType::X2 || other->type() == CardType::X2) return false;
    return self.type() != other->type();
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
    const bool matched = ShowsMatched(*c);
    const bool iced = Shown(c->icedCard);
    const bool locked = Shown(c->lockedCard);
    if (matched != wasMatched_ || iced != wasIced_ || locked != wasLocked_ || (MayBeMissed(*c, locked, matched) && InMissedPair(*c)) != inMiss_)
        return FrameWork::Acts;
    return shakeLeft_ > 0.0f ? FrameWork::Animates : FrameWork::IdleUntilEvent;
}

void CardFeel::Update() {
    Card* c = card.get();
    if (!c) return;
    const bool matched = ShowsMatched(*c);
    if (matched && !wasMatched_) {
        ++sparkles_;
        Burst("Fx/Sparkle", 6, 90.0f, 0.6f);
    }
    wasMatched_ = matched;
    const bool iced = Shown(c->icedCard);
    if (iced && !wasIced_) {
        ++ice_;
        Burst("Fx/Ice", 4, 60.0f, 0.5f);
    }
    wasIced_ = iced;
    const bool locked = Shown(c->lockedCard);
    if (locked && !wasLocked_) {
        ++mud_;
        Burst("Fx/Mud", 6, 110.0f, 0.55f);
    }
    wasLocked_ = locked;

    const bool miss = MayBeMissed(*c, locked, matched) && InMissedPair(*c);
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
    const float units = ReducedMotion(engine()) ? kShakeUnits * kCalmShakeScale : kShakeUnits;
    const float x = units * k * std::sin(shakeLeft_ * 2.0f * 3.14159265f * 9.0f);
    SetX(c->notActiveCard, x);
    SetX(c->activeCard, x);
}

}  // namespace lumora
