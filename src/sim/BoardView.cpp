/*
 * Reads the board into a view and keeps the memory that makes repeated captures cheap. CaptureInto
 * walks the five rows and overwrites the slots of the previous capture, while CardNumbers supplies
 * stable card numbers and the meaning of faces. Because slots are reused, each field must be
 * written or reset on every pass. Between captures, RefreshTurning can update the narrowing alone.
 */
#include "sim/BoardView.h"

#include <cmath>
#include <cstdlib>

#include "battle/Card.h"
#include "battle/GameplayControl.h"
#include "data/GameDefine.h"

namespace lumora::sim {

namespace {

bool Shown(const Ref<GameObject>& o) { return o && o->activeSelf(); }

// Leading digits count: "120/150" gives 120, while a missing label or text that starts with a
// letter gives 0.
int NumberIn(const Ref<Text>& label) {
    if (!label) return 0;
    return std::atoi(label->text.c_str());
}

SeenButton SeeButton(const Ref<Button>& button, const Ref<Text>& caption) {
    SeenButton b;
    if (Button* btn = button.get()) {
        b.object = btn->gameObject();
        b.shown = b.object->activeInHierarchy();
        b.interactable = btn->interactable && btn->enabled;
    }
    b.count = NumberIn(caption);
    return b;
}

// The legend a player learns: which picture means which kind.
CardType LegendKind(const std::string& face) {
    if (const GameDefine* defs = GameDefine::instance.get())
        for (const CardModule& m : defs->listCard)
            if (m.sprite.sheet == face) return m.type;
    // A face missing from the legend, or no legend loaded, reads as X2.
    return CardType::X2;
}

// The tolerance absorbs float error: a scale of 0.99995 is at rest, 0.9 is turning.
bool Narrowed(const GameObject& card) { return std::fabs(card.transform.localScale.x - 1.0f) > 1e-4f; }

void SeeRow(const Ref<GameObject>& row, CardNumbers& numbers, std::vector<SeenCard>& out, size_t& used,
            bool& anyTurning) {
    GameObject* r = row.get();
    if (!r || !r->activeInHierarchy()) return;
    for (const auto& childPtr : r->children()) {
        GameObject& child = *childPtr;
        if (!child.activeSelf() || child.destroyPending()) continue;
        const Card* card = numbers.CardOf(child);
        if (!card) continue;
        if (used == out.size()) out.emplace_back();
        // Every field written (the face's text reuses its storage).
        SeenCard& s = out[used++];
        // Saved before the reset below, for the case where the face is unchanged.
        const CardType kindBefore = s.kind;
        s.id = numbers.Of(child);
        s.object = &child;
        s.locked = Shown(card->lockedCard);
        s.frozen = Shown(card->icedCard);
        s.faceShown = Shown(card->activeCard) && !s.locked;
        s.backShown = Shown(card->notActiveCard);
        s.kind = CardType::X2;
        s.matched = false;
        const Image* icon = s.faceShown ? card->currentIcon.get() : nullptr;
        if (icon) {
            // What a face means depends on the face alone (the legend), so this slot's last look
            // at the same face already worked it out.
            if (s.face.empty() || s.face != icon->sprite.sheet) {
                s.face = icon->sprite.sheet;
                s.kind = numbers.KindOfFace(s.id, s.face);
            } else {
                s.kind = kindBefore;
            }
        } else {
            // Must go with the reset of kind: a face left here would match when the card turns up
            // again, and the slot would then keep X2 as its kind.
            s.face.clear();
        }
        if (s.faceShown && !card->matchedSprite.Empty())
            if (const Image* background = card->activeBackgroundSprite.get())
                s.matched = background->sprite == card->matchedSprite;
        s.turning = Narrowed(child);
        anyTurning = anyTurning || s.turning;
    }
}

}  // namespace

// The slow path behind Of. A registry slot can be reused by a new object, so a changed generation
// gets a fresh number; 0 marks an entry never numbered.
uint64_t CardNumbers::Number(const Object& card) {
    const ObjectId id = card.Id();
    if (id.slot >= bySlot_.size()) bySlot_.resize(id.slot + 1);
    Entry& e = bySlot_[id.slot];
    if (e.generation != id.generation || e.number == 0) e = {id.generation, next_++};
    return e.number;
}

// Holds one face per card; a different face replaces it and is looked up again.
CardType CardNumbers::LearnFace(uint64_t number, const std::string& face) {
    if (number >= faces_.size()) faces_.resize(number + 1);
    Face& f = faces_[number];
    if (f.face != face) f = {face, LegendKind(face)};
    return f.kind;
}

BoardView BoardView::Capture(const GameplayControl& gc, CardNumbers& numbers) {
    BoardView v;
    CaptureInto(gc, numbers, v);
    return v;
}

bool BoardView::RefreshTurning() {
    bool changed = false;
    anyTurning = false;
    for (SeenCard& c : cards) {
        const bool t = Narrowed(*c.object);
        // Compared before the old value is overwritten; a change in either direction counts.
        changed = changed || t != c.turning;
        c.turning = t;
        anyTurning = anyTurning || t;
    }
    return changed;
}

void BoardView::CaptureInto(const GameplayControl& gc, CardNumbers& numbers, BoardView& v) {
    v.cards.reserve(25);
    v.anyTurning = false;
    size_t used = 0;
    // Row order gives the reading order of the cards.
    for (const Ref<GameObject>* row : {&gc.row0, &gc.row1, &gc.row2, &gc.row3, &gc.row4})
        SeeRow(*row, numbers, v.cards, used, v.anyTurning);
    // Drops leftovers of a fuller capture: with 20 slots and 18 cards seen, the last two go.
    v.cards.resize(used);
    v.hp = NumberIn(gc.tHp);
    // Reset first, since a reused view would otherwise keep the old value when the bar is missing.
    v.maxHp = 0;
    if (const Slider* bar = gc.playerHPSlider.get()) v.maxHp = static_cast<int>(bar->maxValue());
    v.reveal = SeeButton(gc.checkerBtn, gc.checkerText);
    v.nextCard = SeeButton(gc.matchBtn, gc.matchText);
    v.potion = SeeButton(gc.healBtn, gc.healText);
    v.kill = SeeButton(gc.killBtn, gc.killText);
}

int BoardView::CountUpInPlay() const {
    int n = 0;
    for (const auto& c : cards) n += c.UpInPlay() ? 1 : 0;
    return n;
}

// The pointer leads into cards, so it does not outlive the next capture into this view.
const SeenCard* BoardView::FirstUpInPlay() const {
    for (const auto& c : cards)
        if (c.UpInPlay()) return &c;
    return nullptr;
}

}  // namespace lumora::sim
