#pragma once
#include <cstdint>

#include "sim/BoardView.h"

namespace lumora::sim {

// What a strategy does on one frame: nothing, or a tap on something it sees.
struct Action {
    enum class Kind { Wait, TapCard, TapButton };
    Kind kind = Kind::Wait;
    GameObject* target = nullptr;  // the card's or button's object, from this frame's view
    uint64_t cardId = 0;           // for TapCard

    static Action Wait() { return {}; }
    static Action Tap(const SeenCard& card) { return {Kind::TapCard, card.object, card.id}; }
    static Action Press(const SeenButton& button) { return {Kind::TapButton, button.object, 0}; }
};

// A way of playing. Strategies see only what the screen shows (BoardView) and act only through
// taps, which the simulator routes through the engine's real input path. Each owns its own
// generator, seeded from the battle's seed, so its choices never shift the game's own draws.
class Strategy {
public:
    virtual ~Strategy() = default;
    virtual const char* Name() const = 0;

    // Every frame: what the screen shows now (faces turned up, cards narrowing in a swap...).
    virtual void Observe(const BoardView& view) { (void)view; }
    // When no card is moving: the next action. A tap the game ignores is simply lost; the
    // strategy is asked again on a later frame.
    virtual Action Decide(const BoardView& view) = 0;
    // The game took a tap of this strategy on a card (it started to turn).
    virtual void OnCardTaken(uint64_t cardId, bool secondOfTurn) {
        (void)cardId;
        (void)secondOfTurn;
    }
    // Whether to pay for a continue when the lose popup offers one.
    virtual bool TakesContinues() const { return false; }
};

}  // namespace lumora::sim
