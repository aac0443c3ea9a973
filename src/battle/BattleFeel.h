#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "data/GameTypes.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace lumora {

class Card;
class GameplayControl;

// The battle's effects, watching the controller each frame and drawing on their own layer in
// real time, as the hits they decorate (a hit on its way lands through a pause):
// - each hero's attack as it starts: the warrior's swing, the archer's arrow flying to the
//   monster in the half second until the hit lands, the axeman's chop coming down on it (the
//   all-heroes card starts all three at once);
// - a spark on the monster when its hit points drop, and a short shake of the battle band for
//   a critical hit or any hit on a boss (none under calm motion, platform/ui/Motion.h);
// - a boss's fall: two bursts of light on it, a ring of sparks flying out and a long, hard
//   shake of the band, so the end of a boss reads as the end of the fight's hardest part;
// - a short vibration of the phone for a hit on the party and for a missed pair;
// - two ghosts of the swapped cards flying through the air to each other's places;
// - a poison cloud over the party when it is poisoned, drops of blood falling on it when it
//   bleeds, violet wisps rising from it when it withers;
// - each power-up as it is spent: sparkles over the board (reveal), over the party (potion),
//   a burst on the monster (kill), a spark over the board (next card).
// It changes nothing the battle reads: its pictures are its own, and the shake moves the two
// battle-band holders and puts them back exactly.
class BattleFeel : public Component {
public:
    Ref<GameplayControl> control;   // (scene)
    Ref<GameObject> party;          // (scene) the heroes' holder, shaken
    static inline Ref<GameObject> layer;  // (scene) where effect pictures go, over the board

    static constexpr float kHitDelay = 0.5f;  // the hit lands this long after the attack starts
    static constexpr float kShakeSeconds = 0.3f;
    static constexpr float kShakeUnits = 10.0f;
    // A boss's fall shakes this many times as hard, and as long, as a critical hit.
    static constexpr float kBossShake = 2.5f;
    static constexpr int kBossSparks = 10;
    static constexpr int kHitPulseMs = 40;
    static constexpr int kMissPulseMs = 20;

    void Start() override;
    void Update() override;
    // Acts when anything it watches differs from its last look; animates while the band shakes.
    FrameWork QuietFrameWork() const override;
    void OnDestroy() override;

    // The effects seen so far, for tests.
    std::array<int, 3> attacks{};  // warrior, archer, axeman
    int sparks = 0;
    int shakes = 0;
    int bossFalls = 0;
    int hitPulses = 0, missPulses = 0;  // vibrations asked for (the device may have none)
    int swaps = 0;
    int clouds = 0;  // poison
    int bleeds = 0;
    int withers = 0;
    std::array<int, 4> powerUps{};  // reveal, next card, potion, kill
    bool shaking() const { return shakeLeft_ > 0.0f; }

private:
    void HeroAttack(int hero);
    void Shake(float strength = 1.0f);
    void BossFall();
    void Rest();
    Vec3 MonsterAt() const;
    std::array<bool, 3> last_{};
    int lastMonsterHp_ = -1;
    int lastPartyHp_ = -1, lastTurnCount_ = -1;
    bool lastCrit_ = false, lastPoison_ = false, lastBleed_ = false, lastWither_ = false;
    void StatusOnParty(const char* sheet, Vec2 size, float rise);
    std::array<int, 4> lastStock_{-1, -1, -1, -1};
    void PowerUp(int which);
    // The kind of each card in play at the last look, by card, sorted: kept between frames so a
    // look allocates nothing.
    std::vector<std::pair<const void*, CardType>> lastTypes_;
    const CardType* LastTypeOf(const void* card) const;
    // The same look in the list's order. While the cards in play stand as they did, card for
    // card and kind for kind, no card traded kinds and the sorted look is already what it would
    // be sorted again, so a frame skips the search and the sort.
    std::vector<std::pair<const void*, CardType>> lastInOrder_;
    bool CardsAsLastSeen() const;
    // The list of cards in play and Card::lookChanges when the cards last stood as last seen:
    // while neither moved, no card came, went or changed kind, so they still stand so.
    mutable std::vector<Ref<Card>> asSeenList_;
    mutable uint64_t asSeenChanges_ = 0;
    mutable bool asSeenKept_ = false;
    float shakeLeft_ = 0.0f;
    Vec3 partyBase_{}, monsterBase_{};
};

}  // namespace lumora
