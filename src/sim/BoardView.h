#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/GameTypes.h"
#include "platform/core/GameObject.h"
#include "sim/CardLookup.h"

namespace lumora {
class GameplayControl;
class Card;
}

namespace lumora::sim {

// One card as the player sees it on the screen this frame.
struct SeenCard {
    uint64_t id = 0;                // 1, 2, 3... in the order the battle first showed each card
    GameObject* object = nullptr;   // what a tap aims at; valid for this frame only
    bool backShown = false;         // the back side is showing
    bool faceShown = false;         // the face side is showing
    std::string face;               // the face picture, when faceShown
    CardType kind = CardType::X2;   // what the face picture means, when faceShown
    bool frozen = false;            // ice overlay
    bool locked = false;            // mud overlay
    bool matched = false;           // face up on the matched background
    bool turning = false;           // in a flip or swap animation (narrowed)

    friend bool operator==(const SeenCard&, const SeenCard&) = default;

    // A face-down card a tap may turn.
    bool Tappable() const { return backShown && !frozen && !locked && !turning && !faceShown; }
    // Face up and still in play: the first card of a turn, or a pair being resolved.
    bool UpInPlay() const { return faceShown && !matched && !locked; }
};

// A button of the screen a strategy may press.
struct SeenButton {
    GameObject* object = nullptr;
    bool shown = false;
    bool interactable = false;
    int count = 0;  // the number its caption shows (power-up counts)
    bool Usable() const { return object && shown && interactable; }
    friend bool operator==(const SeenButton&, const SeenButton&) = default;
};

// Everything a strategy may look at: the board's visible cards in reading order, the party's
// hit points as the bar and label show them, and the power-up buttons. Built from the objects on
// the screen only; nothing of the controller's hidden state (lists, flags, counters) reaches it.
// Numbers the card objects of one battle in the order they are first seen, so that what a
// strategy keeps about them does not depend on where the engine put the objects.
class CardNumbers {
public:
    uint64_t Of(const Object& card) {
        const ObjectId id = card.Id();
        if (id.slot < bySlot_.size())
            if (const Entry& e = bySlot_[id.slot]; e.generation == id.generation && e.number != 0) return e.number;
        return Number(card);
    }
    // What a face picture means, from the legend of card kinds; remembered per card, since a
    // card shows the same face frame after frame.
    CardType KindOfFace(uint64_t number, const std::string& face) {
        if (number < faces_.size())
            if (const Face& f = faces_[number]; f.face == face) return f.kind;
        return LearnFace(number, face);
    }
    // The card component of a board object (GetComponent<Card>(), remembered).
    const Card* CardOf(const GameObject& object) { return cards_.Of(object); }

private:
    uint64_t Number(const Object& card);
    CardType LearnFace(uint64_t number, const std::string& face);

    struct Entry {
        uint32_t generation = 0;
        uint64_t number = 0;
    };
    struct Face {
        std::string face;
        CardType kind = CardType::X2;
    };
    std::vector<Face> faces_;  // indexed by card number
    std::vector<Entry> bySlot_;  // indexed by the object's registry slot
    uint64_t next_ = 1;
    CardLookup cards_;
};

struct BoardView {
    std::vector<SeenCard> cards;
    int hp = 0;       // the hit point label
    int maxHp = 0;    // the hit point bar's full value
    SeenButton reveal, nextCard, potion, kill;
    bool anyTurning = false;

    static BoardView Capture(const GameplayControl& gc, CardNumbers& numbers);
    // The same into `out`, reusing its storage.
    static void CaptureInto(const GameplayControl& gc, CardNumbers& numbers, BoardView& out);
    // Reads again which cards are narrowed (the one thing a tween changes in what the view
    // holds); true when any changed. The card objects must still be alive.
    bool RefreshTurning();
    friend bool operator==(const BoardView&, const BoardView&) = default;

    int CountUpInPlay() const;
    const SeenCard* FirstUpInPlay() const;
};

}  // namespace lumora::sim
