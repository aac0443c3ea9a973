#pragma once
#include "data/GameTypes.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace lumora {

class Card;

// What a card shows beyond its faces, watching its own card each frame (real time, as its
// flips run): sparkles as a matched card goes, a shake of both cards of a miss once they are
// up, a "not now" mark on a tap the game cannot take (a turn resolving, a sequence running),
// ice forming as it freezes and mud splashing as it is buried. It moves only its card's back
// and face pictures inside the card (never the card), and its own effect pictures.
class CardFeel : public Component {
public:
    Ref<Card> card;  // (template)

    static constexpr float kShakeSeconds = 0.45f;
    static constexpr float kShakeDelay = 0.3f;  // the second card's flip shows its face first
    static constexpr float kShakeUnits = 12.0f;

    // From the card's tap listener, after the card had its say: `wasDown` is whether it was
    // face down before the tap. A face-down card in play that stayed down was not taken.
    void Tapped(bool wasDown);
    void Update() override;
    // Acts when something it watches changed since its last look; animates while it shakes.
    FrameWork QuietFrameWork() const override;
    void OnDisable() override { Rest(); }

    // The effects seen so far, for tests.
    int sparkles() const { return sparkles_; }
    int shakes() const { return shakes_; }
    int notNows() const { return notNows_; }
    int iceBursts() const { return ice_; }
    int mudSplashes() const { return mud_; }
    bool shaking() const { return shakeLeft_ > 0.0f; }

private:
    // Whether its card is one of a missed pair; asked once it may be (face up in play, no mud,
    // not matched).
    static bool InMissedPair(const Card& self);
    void Burst(const char* sheet, int count, float spread, float seconds);
    void Rest();
    bool wasMatched_ = false, wasIced_ = false, wasLocked_ = false, inMiss_ = false;
    float shakeLeft_ = 0.0f, shakeWait_ = 0.0f;
    int sparkles_ = 0, shakes_ = 0, notNows_ = 0, ice_ = 0, mud_ = 0;
};

}  // namespace lumora
