#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace lumora {

class Card;
class GameplayControl;
class Settings;

// The first battles teach by doing, each lesson once per installation (a stored setting set to
// 1 when it shows, like the tutorial panels):
// - level 1's first turn: a pointer on a card of a pair, then on its partner once it is up;
// - one short line the first time the player meets the monster's turn counter (the first miss
//   counts it down), the shield (it first rises), each power-up (its button first opens with one in stock) and
//   a status effect (its icon first shows);
// - how stars are earned, on the win popup the first time it shows.
// Nothing here stops the battle or takes a tap: the lines stand over the battle band for a few
// seconds of game time (so a tutorial panel that stops the game holds them too), one after
// another when several come together.
class FirstBattleTeacher : public Component {
public:
    Ref<GameplayControl> control;  // (scene)
    Ref<GameObject> pointer;       // (scene) the pointing hand, over the board
    Ref<GameObject> line;          // (scene) the line's plate
    Ref<Text> lineText;            // (scene)
    Ref<GameObject> starsLine;     // (scene) on the win popup

    static constexpr float kLineSeconds = 4.0f;

    struct Lesson {
        const char* key;
        const char* text;
        int slot;  // its place among the lessons' kept flags
    };
    static constexpr int kLessons = 9;
    static constexpr Lesson kPairPointer{"PairPointerTutorial", "", 0};
    static constexpr Lesson kTurnCounter{"TurnCounterTutorial", "Each miss brings the monster's attack closer: at 0 it strikes.", 1};
    static constexpr Lesson kShield{"ShieldTutorial", "Your shield takes the monster's next hits.", 2};
    static constexpr Lesson kReveal{"RevealPowerUpTutorial", "Power-up: the eye shows every card for a moment.", 3};
    static constexpr Lesson kNextCard{"NextCardPowerUpTutorial", "Power-up: the card turns the partner of your card.", 4};
    static constexpr Lesson kPotion{"PotionPowerUpTutorial", "Power-up: the potion heals your party.", 5};
    static constexpr Lesson kKill{"KillPowerUpTutorial", "Power-up: the skull defeats the monster at once.", 6};
    static constexpr Lesson kStatus{"StatusTutorial", "A status hurts every turn until it wears off.", 7};
    static constexpr Lesson kStars{"StarsTutorial", "Stars: the more hit points you keep, the more stars you earn.", 8};

    void Start() override;
    void Update() override;
    // Acts when a lesson would be taught or a line come or go; animates while a line shows.
    FrameWork QuietFrameWork() const override;
    // The card the pointer shows now (nullptr when hidden).
    Card* pointed() const;
    const std::string& showing() const { return showing_; }

private:
    bool Seen(const Lesson& l) const;
    // The lessons' stored flags as last read (-1: not read), by slot with the key read, and
    // the settings and their change count they were read at: each frame asks several, and a
    // flag changes only with a setting.
    mutable std::array<int8_t, kLessons> seen_{};
    mutable std::array<const char*, kLessons> seenKey_{};
    mutable const Settings* seenFrom_ = nullptr;
    mutable uint64_t seenAt_ = 0;
    void Mark(const Lesson& l);
    void Teach(const Lesson& l);
    void UpdatePointer();
    Ref<Card> pointed_;
    bool pointerDone_ = false;
    bool sawFirstCard_ = false;
    int lastTurnCount_ = -1;
    std::deque<std::string> queue_;
    std::string showing_;
    float shownFor_ = 0.0f;
    float bob_ = 0.0f;
};

}  // namespace lumora
