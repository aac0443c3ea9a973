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
// - the wild card (the star) the first time one is turned up in play, and the next-card
//   power-up the first time it is pressed with no card turned up;
// - how stars are earned, and what the hearts among the rewards do, on the win popup the first
//   time each shows.
// It also answers a tap that can do nothing now (a frozen card, a power-up with nothing to
// work on): `Answer` puts the reason on the same line at once, every time.
// Nothing here stops the battle or takes a tap: the lines stand in the strip above the
// figures for a few seconds of game time (so a tutorial panel that stops the game holds them
// too), one after another when several come together, and wait while the boss banner holds
// that strip.
class FirstBattleTeacher : public Component {
public:
    static inline Ref<FirstBattleTeacher> instance;  // the play scene's, for the taps it answers

    Ref<GameplayControl> control;  // (scene)
    Ref<GameObject> pointer;       // (scene) the pointing hand, over the board
    Ref<GameObject> line;          // (scene) the line's plate
    Ref<Text> lineText;            // (scene)
    Ref<GameObject> starsLine;     // (scene) on the win popup
    Ref<GameObject> heartsLine;    // (scene) on the win popup

    static constexpr float kLineSeconds = 4.0f;
    static constexpr float kAnswerSeconds = 2.5f;

    struct Lesson {
        const char* key;
        const char* text;
        int slot;  // its place among the lessons' kept flags
    };
    static constexpr int kLessons = 12;
    static constexpr Lesson kPairPointer{"PairPointerTutorial", "", 0};
    static constexpr Lesson kTurnCounter{"TurnCounterTutorial", "Each miss brings the monster's attack closer: at 0 it strikes.", 1};
    static constexpr Lesson kShield{"ShieldTutorial", "Your shield takes the monster's next hits.", 2};
    static constexpr Lesson kReveal{"RevealPowerUpTutorial", "Power-up: the eye shows every card for a moment.", 3};
    static constexpr Lesson kNextCard{"NextCardPowerUpTutorial", "Power-up: the card turns the partner of your card.", 4};
    static constexpr Lesson kPotion{"PotionPowerUpTutorial", "Power-up: the potion heals your party.", 5};
    static constexpr Lesson kKill{"KillPowerUpTutorial", "Power-up: the skull defeats the monster at once.", 6};
    static constexpr Lesson kStatus{"StatusTutorial", "A status hurts every turn until it wears off.", 7};
    static constexpr Lesson kStars{"StarsTutorial", "Stars: the more hit points you keep, the more stars you earn.", 8};
    static constexpr Lesson kWildCard{"WildCardTutorial", "The star completes any pair, and doubles a pair's attack.", 9};
    static constexpr Lesson kNextCardFirst{"NextCardWaitsTutorial", "Turn a card first: the card power-up then turns its partner.", 10};
    static constexpr Lesson kHearts{"HeartsTutorial", "Hearts raise your party's full hit points for good.", 11};

    void Awake() override;
    void OnDestroy() override;

    void Start() override;
    void Update() override;
    // Acts when a lesson would be taught or a line come or go; animates while a line shows.
    FrameWork QuietFrameWork() const override;
    // The card the pointer shows now (nullptr when hidden).
    Card* pointed() const;
    const std::string& showing() const { return showing_; }

    // Says at once why a tap did nothing, for kAnswerSeconds; a lesson it interrupts comes back
    // after it. The same answer again while it shows only keeps it up.
    void Answer(const std::string& text, float seconds = kAnswerSeconds);
    // The next-card power-up was pressed with no card turned up: its lesson the first time,
    // a short answer after that.
    void NextCardWithoutACard();
    // A tap on a card in play that stayed face down: when it is frozen, for how long.
    void CardStayedDown(const Card& card);
    static std::string FrozenAnswer(int turnsLeft);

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
    // The boss banner stands in the line's strip: the line waits under it.
    bool Held() const;
    void ShowLine();
    bool answering_ = false;  // the line on show is an answer, not a lesson
    Ref<Card> pointed_;
    bool pointerDone_ = false;
    bool sawFirstCard_ = false;
    int lastTurnCount_ = -1;
    std::deque<std::string> queue_;
    std::string showing_;
    float shownFor_ = 0.0f;
    float showFor_ = kLineSeconds;  // how long the line on show stands
    float bob_ = 0.0f;
};

}  // namespace lumora
