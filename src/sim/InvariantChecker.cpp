/*
 * Watches a running battle for states that should not occur and collects them as named rules.
 * Check gathers the cards shown on the board and those in the two lists, compares them, then tests
 * hit points, rounds, game state, save counts, taps and monster deaths. Findings go through
 * Report, which keeps one record per rule, and Violations turns those records into text. Several
 * rules need memory across calls, such as when play was last open, so one checker should follow
 * one battle in frame order.
 */
#include "sim/InvariantChecker.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/Card.h"
#include "battle/GameplayControl.h"
#include "data/GameManager.h"
#include "data/SaveStore.h"
#include "platform/core/Engine.h"

namespace lumora::sim {

namespace {

bool InTransitionTable(GameState s) {
    switch (s) {
        case GameState::PLAYING:
        case GameState::PAUSING:
        case GameState::WIN:
        case GameState::LOSE:
        case GameState::CHANGING_ENEMY:
        case GameState::ATTACKING:
        case GameState::DYING: return true;
        default: return false;
    }
}

// Zero is allowed; a coin count of -5 in the save gives "save coin is -5".
void CheckCounts(const GameSaveData& s, const char* where, std::vector<std::string>& out) {
    const std::pair<const char*, int> fields[] = {{"coin", s.coin}, {"gem", s.gem},   {"peak", s.peak},
                                                  {"match", s.match}, {"heal", s.heal}, {"kill", s.kill}};
    for (const auto& [name, v] : fields)
        if (v < 0) out.push_back(fmt::format("{} {} is {}", where, name, v));
}

}  // namespace

// The first report of a rule fixes its frame and detail, and later ones only raise the count.
// brokenLast_ keeps pointers into counts_, so its entries must not move when other rules are
// inserted.
void InvariantChecker::Report(const std::string& rule, long frame, const std::string& detail) {
    auto it = counts_.find(rule);
    if (it == counts_.end()) {
        it = counts_.emplace(rule, Broken{frame, detail, 1}).first;
        order_.push_back(rule);
    } else {
        ++it->second.count;
    }
    brokenLast_.push_back(&it->second);
}

// Sorting is skipped while the cards come in the same order as last time. Since a skipped call
// keeps the old result, each instance must be used with one fixed dropRepeats. Repeats are looked
// for before they are erased: A, B, A sorts to A, A, B, sets repeats and ends as A, B.
void InvariantChecker::SortedCards::SortIfChanged(const std::vector<const Card*>& now, bool dropRepeats) {
    if (now == gathered) return;
    gathered = now;
    sorted = now;
    std::sort(sorted.begin(), sorted.end());
    repeats = std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end();
    if (dropRepeats) sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
}

// Counts the last check's findings once more without looking at the battle, so it only fits a
// frame in which nothing checked has changed.
void InvariantChecker::RepeatLast(long) {
    for (Broken* b : brokenLast_) ++b->count;
}

void InvariantChecker::Check(const GameplayControl& gc, long frame) {
    brokenLast_.clear();
    // The board: shown card objects against the two lists.
    std::vector<const Card*>& shown = shown_;
    shown.clear();
    for (const Ref<GameObject>* row : {&gc.row0, &gc.row1, &gc.row2, &gc.row3, &gc.row4}) {
        const GameObject* r = row->get();
        if (!r) continue;
        // Cards hidden or about to be destroyed are left out, as they no longer belong to the
        // visible board.
        for (const auto& child : r->children())
            if (child->activeSelf() && !child->destroyPending())
                if (const Card* c = cards_.Of(*child)) shown.push_back(c);
    }
    std::vector<const Card*>& listed = listed_;
    listed.clear();
    int lost = 0;
    for (const auto* list : {&gc.listCardActive, &gc.listCardInactive})
        for (const Ref<Card>& ref : *list) {
            if (const Card* c = ref.get())
                listed.push_back(c);
            else
                ++lost;
        }
    if (lost > 0) Report("card-lost", frame, fmt::format("{} destroyed card(s) still listed", lost));
    // Repeats are dropped here so that a card listed twice is reported as duplicated without also
    // making the board comparison fail.
    listedSorted_.SortIfChanged(listed, true);
    const std::vector<const Card*>& listedCards = listedSorted_.sorted;
    if (listedSorted_.repeats)
        Report("card-duplicated", frame, "a card stands twice in listCardActive/listCardInactive");
    shownSorted_.SortIfChanged(shown, false);
    const std::vector<const Card*>& shownCards = shownSorted_.sorted;
    if (listedCards != shownCards)
        Report("board-split", frame,
               fmt::format("{} card(s) on the board but {} in listCardActive+listCardInactive", shownCards.size(),
                           listedCards.size()));
    // An empty list is accepted, so a moment without a dealt board is not reported.
    if (!listedCards.empty() && listedCards.size() != 25)
        Report("board-size", frame, fmt::format("the board holds {} cards, not 25", listedCards.size()));

    if (gc.hp() < 0) Report("hp-negative", frame, fmt::format("hp is {}", gc.hp()));
    if (gc.monsterHp() < 0) Report("monsterHp-negative", frame, fmt::format("monsterHp is {}", gc.monsterHp()));
    const int enemies = gc.levelData ? static_cast<int>(gc.levelData->enemies.size()) : 0;
    // A round equal to the number of enemies is allowed: with 3 enemies, 3 passes and 4 is
    // reported. Without levelData the limit is 0.
    if (gc.round > enemies) Report("round-too-high", frame, fmt::format("round {} of {} enemies", gc.round, enemies));

    // Until the first deal opens play the state is whatever level select left.
    if (GameManager::gameState == GameState::PLAYING) playOpened_ = true;
    if (playOpened_ && !InTransitionTable(GameManager::gameState))
        Report("game-state", frame,
               fmt::format("gameState {} is not a battle state", static_cast<int>(GameManager::gameState)));

    std::vector<std::string> negative;
    CheckCounts(GameManager::gameSaveData, "save", negative);
    for (const auto& n : negative) Report("save-negative", frame, n);

    for (const auto& [rule, detail] : endChecks_.Check(gc)) Report(rule, frame, detail);
    // Has to come after the gathering above, because it walks the shown_ list filled there.
    CheckBacksTakeTaps(gc, frame);

    // Deaths: `round` moves on by one per death, so it may be at most one past the round at
    // which the current monster was created; a new monster must follow exactly one death.
    const MonsterModule* m = gc.monster.get();
    // A change of monster, also to none, takes the current round as the new baseline. For a
    // monster first seen at round 1, round 2 is its one death and round 3 is reported.
    if (m != monster_) {
        if (m && !seenMonsters_.count(m)) {
            seenMonsters_.insert(m);
            keepAlive_.push_back(gc.monster);
        }
        monster_ = m;
        roundAtMonster_ = gc.round;
    } else if (m && gc.round > roundAtMonster_ + 1) {
        Report("death-twice", frame,
               fmt::format("round moved from {} to {} for one monster", roundAtMonster_, gc.round));
    }
}

// A card showing its back is one a player taps; if the tap does nothing the battle can only run
// out its clock. Play is open when a tap on a card is taken (PLAYING, no turn resolving, game
// time running, no new board on its way) and the battle is not decided.
void InvariantChecker::CheckBacksTakeTaps(const GameplayControl& gc, long frame) {
    const bool open = GameManager::gameState == GameState::PLAYING && gc.canFlipCard && !gc.battleWon() &&
                      gc.engine().time().timeScale > 0.0f && !gc.IsInvoking("ResetBoard");
    // Called before the early return, because it has to see the frames in which play is closed.
    CheckPlayReopens(gc, open, frame);
    if (!open) return;
    // Only checks made while play is open are counted. The hit tests and the look at face-up cards
    // run on every kHitTestEvery-th of them, the other tap conditions on each.
    const bool hitTest = ++checksSinceHitTest_ >= kHitTestEvery;
    if (hitTest) checksSinceHitTest_ = 0;
    std::vector<const Card*>& upUnderBack = upUnderBack_;
    if (hitTest) upUnderBack.clear();
    for (const Card* c : shown_) {
        const GameObject* back = c->notActiveCard.get();
        if (!back || !back->activeInHierarchy() || c->IsAnimating()) continue;
        // A card just dealt shows its back until its show, face up and in play, and takes no tap
        // yet by design. One out of play that still shows its back at the next look is a card
        // that looks playable and never will be.
        if (c->faceType() != CardFaceType::FACE_DOWN) {
            // One sighting is only noted in upUnderBack; the report needs the card in the previous
            // look's list too, which gives a freshly dealt card time to turn. The old list is only
            // compared by address, so a card gone since then does no harm.
            if (!hitTest || c->InPlay()) continue;
            if (std::find(upUnderBackBefore_.begin(), upUnderBackBefore_.end(), c) != upUnderBackBefore_.end())
                Report("back-refuses-taps", frame,
                       fmt::format("{} shows its back but is face up and out of play", c->gameObject()->name));
            upUnderBack.push_back(c);
            continue;
        }
        const GameObject* self = c->gameObject();
        const bool listed = std::any_of(gc.listCardActive.begin(), gc.listCardActive.end(),
                                        [c](const Ref<Card>& r) { return r.get() == c; });
        if (!c->InPlay() || !listed || !c->col2D || !c->col2D->enabled) {
            Report("back-refuses-taps", frame,
                   fmt::format("{} shows its back but is out of play (in play {}, listed {}, tap area {})", self->name,
                               c->InPlay(), listed, c->col2D && c->col2D->enabled));
            continue;
        }
        if (!hitTest) continue;
        const Rect r = self->WorldRect();
        const GameObject* hit = gc.engine().HitTest({r.x + r.w / 2, r.y + r.h / 2});
        bool reached = false;
        // The tap at the card's centre may land on one of its child objects, so the parents are
        // climbed until the card itself is found. Hitting nothing leaves reached false and is
        // reported.
        for (const GameObject* o = hit; o && !reached; o = o->parent()) reached = o == self;
        if (!reached)
            Report("back-refuses-taps", frame,
                   fmt::format("a tap on {} reaches {}", self->name, hit ? hit->name : std::string("nothing")));
    }
    // Makes this look's list the one the next look compares with; the older list is cleared and
    // reused then.
    if (hitTest) upUnderBackBefore_.swap(upUnderBack);
}

// Measures how long play has been closed, pauses included, since a timeScale of 0 also closes it.
// Open play or a win restarts the clock, while a lost battle does not. A negative lastOpenAt_
// means there is no opening to measure from. Once past the limit, every further check reports
// again until play reopens.
void InvariantChecker::CheckPlayReopens(const GameplayControl& gc, bool open, long frame) {
    const double now = gc.engine().time().realtimeSinceStartup;
    if (open || gc.battleWon() || GameManager::gameState == GameState::WIN) {
        lastOpenAt_ = now;
        return;
    }
    if (lastOpenAt_ < 0.0 || now - lastOpenAt_ <= kLongestClosedSeconds) return;
    Report("play-stays-closed", frame,
           fmt::format("play closed for {:.0f} s: gameState {}, canFlipCard {}, timeScale {}, new board on its way "
                       "{}, battle lost {}, hp {}, monsterHp {}, round {}",
                       now - lastOpenAt_, static_cast<int>(GameManager::gameState), gc.canFlipCard,
                       gc.engine().time().timeScale, gc.IsInvoking("ResetBoard"), gc.battleLost(), gc.hp(),
                       gc.monsterHp(), gc.round));
}

// Tests the stored save rather than the one in memory, under the same rule name; the "save file"
// prefix tells them apart. If nothing can be loaded, nothing is reported.
void InvariantChecker::CheckSavedRecords(long frame) {
    auto stored = SaveStore::Load<GameSaveData>(GameManager::kGameDataSlot.key, GameManager::kGameDataSlot.file,
                                                GameManager::saveSettings);
    if (!stored) return;
    std::vector<std::string> negative;
    CheckCounts(*stored, "save file", negative);
    for (const auto& n : negative) Report("save-negative", frame, n);
}

// Lists the rules in the order they were first broken, as in "hp-negative: hp is -3 (first at
// frame 120, 4 frame(s))". Report fills order_ and counts_ together, so at() finds each rule.
std::vector<std::string> InvariantChecker::Violations() const {
    std::vector<std::string> out;
    for (const std::string& rule : order_) {
        const Broken& b = counts_.at(rule);
        out.push_back(fmt::format("{}: {} (first at frame {}, {} frame(s))", rule, b.detail, b.firstFrame, b.count));
    }
    return out;
}

}  // namespace lumora::sim
