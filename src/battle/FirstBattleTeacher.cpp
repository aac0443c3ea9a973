/*
 * Polls the battle once a frame and turns first-time events into one-line lessons that share a
 * single text strip, plus a pointer over the board during level 1's first turn. Update spots the
 * events, Teach stores the flag and queues the text, and the queue's front moves to the strip when
 * the line there runs out. Answer skips the queue and takes the strip at once. QuietFrameWork
 * tests the same conditions as Update without side effects, so a condition changed in one must
 * change in the other.
 */
#include "battle/FirstBattleTeacher.h"

#include <algorithm>
#include <cmath>

#include "battle/Card.h"
#include "battle/GameplayControl.h"
#include "battle/RewardItem.h"
#include "data/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/io/Settings.h"
#include "platform/ui/Button.h"

namespace lumora {

namespace {

bool Shown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }

bool Usable(const Ref<Button>& b) { return b && b->interactable && b->isActiveAndEnabled(); }

// The short answer to the next-card power-up pressed again with no card up.
constexpr const char* kTurnACardFirst = "Turn a card first, then tap the card power-up.";

// The wild card turned up by a turn: one of at most three cards up (the pair it completes and
// itself), never one of a whole board shown at once by the deal or the reveal.
bool WildCardUp(const GameplayControl& gc) {
    if (GameManager::gameState != GameState::PLAYING) return false;
    int up = 0;
    bool wild = false;
    for (const Ref<Card>& r : gc.listCardActive) {
        const Card* c = r.get();
        if (!c || c->faceType() != CardFaceType::FACE_UP) continue;
        ++up;
        wild = wild || c->type() == CardType::X2;
    }
    return wild && up <= 3;
}

// The win popup pays (or shows as collected) hearts.
bool HeartsShown(const GameplayControl& gc) {
    if (!Shown(gc.winPopup)) return false;
    for (const Ref<GameObject>& box : gc.rewardBoxes) {
        const RewardItem* item = box ? box->GetComponentInChildren<RewardItem>(true) : nullptr;
        if (item && box->activeSelf() && item->RewardID == RewardItem::kHitPointsId) return true;
    }
    return false;
}

}  // namespace

void FirstBattleTeacher::Awake() { instance = this; }

void FirstBattleTeacher::OnDestroy() {
    // Clears the shared reference only while it still names this object, so a teacher that woke
    // later keeps its registration.
    if (instance.get() == this) instance.Reset();
}

void FirstBattleTeacher::Answer(const std::string& text, float seconds) {
    if (text.empty()) return;
    // A lesson on show comes back after the answer, in full.
    if (!showing_.empty() && !answering_ && showing_ != text) queue_.push_front(showing_);
    showing_ = text;
    // The clock restarts for every answer. A lesson cut off after 3 of its 4 seconds went back to
    // the queue's front as text only, so it later gets the full 4 again.
    shownFor_ = 0.0f;
    showFor_ = seconds;
    // Set only after the check above, which needs the old value: an answer replaced by another
    // answer is dropped, so repeated taps don't pile up.
    answering_ = true;
    ShowLine();
}

void FirstBattleTeacher::NextCardWithoutACard() {
    if (Seen(kNextCardFirst)) {
        Answer(kTurnACardFirst);
        return;
    }
    // Goes through Answer instead of Teach because the press needs a reply at once. The lesson
    // therefore counts as an answer, and a further answer replaces it for good.
    Mark(kNextCardFirst);
    Answer(kNextCardFirst.text, kLineSeconds);
}

std::string FirstBattleTeacher::FrozenAnswer(int turnsLeft) {
    return "Frozen: it thaws in " + std::to_string(turnsLeft) + (turnsLeft == 1 ? " more turn." : " more turns.");
}

void FirstBattleTeacher::CardStayedDown(const Card& card) {
    const GameplayControl* gc = control.get();
    const int level = card.iceCardLevel();
    if (!gc || level < 1) return;
    // Each entry of the frozen list thaws its card by one level a turn.
    int listed = 0;
    for (const Ref<Card>& r : gc->listIceCard) listed += r.get() == &card ? 1 : 0;
    // A card missing from the list counts as listed once, which keeps the division below defined.
    // That division rounds up: level 3 listed twice gives (3 + 2 - 1) / 2 = 2 turns.
    listed = std::max(listed, 1);
    Answer(FrozenAnswer((level + listed - 1) / listed));
}

bool FirstBattleTeacher::Held() const {
    const GameplayControl* gc = control.get();
    return gc && Shown(gc->bossBattleGO);
}

void FirstBattleTeacher::ShowLine() {
    if (lineText && lineText->text != showing_) lineText->text = showing_;
    // Under the boss banner only the plate is hidden; showing_ keeps its text, so the line returns
    // when the banner goes.
    const bool on = !showing_.empty() && !Held();
    if (line && line->activeSelf() != on) line->SetActive(on);
}

bool FirstBattleTeacher::Seen(const Lesson& l) const {
    const Settings* s = engine().settings();
    if (!s) return false;
    // seenFrom_ starts null, so the first read with settings present fills the cache with -1; its
    // initial zeros would otherwise pass for "not seen". Mark leaves the cache alone and relies on
    // the change count moving with its write.
    if (s != seenFrom_ || Settings::changes() != seenAt_) {
        seen_.fill(-1);
        seenFrom_ = s;
        seenAt_ = Settings::changes();
    }
    if (l.slot < 0 || l.slot >= kLessons) return s->GetInt(l.key) == 1;
    const size_t slot = static_cast<size_t>(l.slot);
    // Keys are compared as pointers, so two lessons given the same slot cause a fresh read instead
    // of returning each other's flag.
    if (seen_[slot] < 0 || seenKey_[slot] != l.key) {
        seen_[slot] = s->GetInt(l.key) == 1 ? 1 : 0;
        seenKey_[slot] = l.key;
    }
    return seen_[slot] == 1;
}

void FirstBattleTeacher::Mark(const Lesson& l) {
    if (Settings* s = engine().settings()) s->SetInt(l.key, 1);
}

void FirstBattleTeacher::Teach(const Lesson& l) {
    if (Seen(l)) return;
    // Marked when queued, not when shown: Update meets the same condition again next frame and
    // would otherwise queue the text repeatedly.
    Mark(l);
    queue_.push_back(l.text);
}

void FirstBattleTeacher::Start() {
    if (pointer) pointer->SetActive(false);
    if (line) line->SetActive(false);
    if (starsLine) starsLine->SetActive(false);
    if (heartsLine) heartsLine->SetActive(false);
    // Read once here, because UpdatePointer stores the flag the moment the hand appears, while the
    // hand must still go on to the partner card.
    pointerDone_ = Seen(kPairPointer);
}

Card* FirstBattleTeacher::pointed() const { return pointer && pointer->activeSelf() ? pointed_.get() : nullptr; }

void FirstBattleTeacher::UpdatePointer() {
    GameplayControl* gc = control.get();
    if (!gc || pointerDone_ || !pointer) return;
    if (!gc->levelData || gc->levelData->level != 1) return;
    // The first turn: from play opening until its second card is turned.
    if (GameManager::gameState != GameState::PLAYING || !gc->canFlipCard) {
        pointer->SetActive(false);
        return;
    }
    Card* first = gc->choosingCard.get();
    Card* target = nullptr;
    for (const Ref<Card>& r : gc->listCardActive) {
        Card* c = r.get();
        if (!c || c == first || c->faceType() != CardFaceType::FACE_DOWN || c->iceCardLevel() > 0) continue;
        if (first) {
            // With a first card up, only a face-down, ice-free card of the same type will do; if
            // there is none, target stays null and the hand is hidden.
            if (c->type() == first->type()) target = c;
        } else {
            // A hero pair: the lesson is that a pair makes a hero act.
            for (const Ref<Card>& o : gc->listCardActive)
                if (o.get() != c && o->type() == c->type() && c->type() != CardType::X2 && c->type() >= CardType::WARRIOR1 &&
                    c->type() <= CardType::MAGE3)
                    target = c;
        }
        if (target) break;
    }
    if (!target) {
        pointer->SetActive(false);
        return;
    }
    if (!pointed_ || pointed_.get() != target) pointed_ = target;
    Mark(kPairPointer);
    pointer->SetActive(true);
    // Unscaled time keeps the hand moving whatever the game's time scale. At 6 radians a second
    // one bob takes about 1.05 seconds and swings 14 units either way.
    bob_ += engine().time().unscaledDeltaTime;
    const Vec3 at = target->gameObject()->WorldPosition();
    const Rect r = target->gameObject()->WorldRect();
    pointer->SetWorldPosition({at.x + r.w * 0.25f, at.y - r.h * 0.3f + 14.0f * std::sin(bob_ * 6.0f), at.z});
}

Component::FrameWork FirstBattleTeacher::QuietFrameWork() const {
    const GameplayControl* gc = control.get();
    if (!gc) return FrameWork::Idle;
    // A changed turn count needs a full frame even when it teaches nothing, since Update must
    // record it for the next comparison.
    if (!pointerDone_ || gc->turnCount() != lastTurnCount_) return FrameWork::Acts;
    auto due = [this](bool met, const Lesson& l) { return met && !Seen(l); };
    const GameSaveData& save = GameManager::gameSaveData;
    if (due(gc->playerShieldLevel() > 0, kShield) || due(Usable(gc->checkerBtn) && save.peak > 0, kReveal) ||
        due(Usable(gc->matchBtn) && save.match > 0, kNextCard) || due(Usable(gc->healBtn) && save.heal > 0, kPotion) ||
        due(Usable(gc->killBtn) && save.kill > 0, kKill))
        return FrameWork::Acts;
    for (const Ref<GameObject>* icon : {&gc->poisonIcon, &gc->bleedingIcon, &gc->witheringIcon, &gc->enemyPoisonIcon,
                                        &gc->enemyBleedingIcon, &gc->enemyWitheringIcon})
        if (due(Shown(*icon), kStatus)) return FrameWork::Acts;
    if (due(WildCardUp(*gc), kWildCard)) return FrameWork::Acts;
    if (Shown(gc->winPopup) && starsLine && !starsLine->activeSelf() && !Seen(kStars)) return FrameWork::Acts;
    if (heartsLine && !heartsLine->activeSelf() && !Seen(kHearts) && HeartsShown(*gc)) return FrameWork::Acts;
    const bool held = Held();
    // Adds this frame's time just as Update will, so the expiring frame runs in full: 3.99 seconds
    // shown plus 0.02 reaches the limit of 4.
    const bool ends = !showing_.empty() && !held && shownFor_ + engine().time().deltaTime >= showFor_;
    if (!queue_.empty() && (showing_.empty() || ends)) return FrameWork::Acts;
    if (ends) return FrameWork::Acts;
    // Catches a strip out of step with its state, such as the boss banner having just appeared
    // over a visible line.
    if ((lineText && lineText->text != showing_) || (line && line->activeSelf() != (!showing_.empty() && !held)))
        return FrameWork::Acts;
    return showing_.empty() ? FrameWork::IdleUntilEvent : FrameWork::Animates;
}

void FirstBattleTeacher::Update() {
    GameplayControl* gc = control.get();
    if (!gc) return;

    // The pointer's lesson ends with the first turn taken: a first card chosen, then let go
    // when the second is turned.
    if (!pointerDone_) {
        // choosingCard is also empty before anything is turned, so this flag is what tells "second
        // card turned" from "not started".
        if (gc->choosingCard) sawFirstCard_ = true;
        if (sawFirstCard_ && !gc->choosingCard) {
            pointerDone_ = true;
            if (pointer) pointer->SetActive(false);
        } else {
            UpdatePointer();
        }
    }

    // First meetings.
    const int turns = gc->turnCount();
    // Only a drop of exactly one counts, such as 3 to 2. A refill raises the count, and the
    // starting -1 is ruled out by the test for a positive last value.
    if (GameManager::gameState == GameState::PLAYING && lastTurnCount_ > 0 && turns == lastTurnCount_ - 1) Teach(kTurnCounter);
    lastTurnCount_ = turns;
    if (gc->playerShieldLevel() > 0) Teach(kShield);
    // A power-up is met when its button opens with one in stock.
    const GameSaveData& save = GameManager::gameSaveData;
    if (Usable(gc->checkerBtn) && save.peak > 0) Teach(kReveal);
    if (Usable(gc->matchBtn) && save.match > 0) Teach(kNextCard);
    if (Usable(gc->healBtn) && save.heal > 0) Teach(kPotion);
    if (Usable(gc->killBtn) && save.kill > 0) Teach(kKill);
    for (const Ref<GameObject>* icon : {&gc->poisonIcon, &gc->bleedingIcon, &gc->witheringIcon, &gc->enemyPoisonIcon,
                                        &gc->enemyBleedingIcon, &gc->enemyWitheringIcon})
        if (Shown(*icon)) Teach(kStatus);
    if (WildCardUp(*gc)) Teach(kWildCard);
    // The popup lines have their own objects and bypass the queue, so the boss banner and the
    // strip's timer don't affect them.
    if (Shown(gc->winPopup) && starsLine && !starsLine->activeSelf() && !Seen(kStars)) {
        Mark(kStars);
        starsLine->SetActive(true);
    }
    if (heartsLine && !heartsLine->activeSelf() && !Seen(kHearts) && HeartsShown(*gc)) {
        Mark(kHearts);
        heartsLine->SetActive(true);
    }

    // The line on show, then the next; the boss banner holds the strip (and the clock).
    if (!showing_.empty() && !Held()) {
        // Time under the banner isn't counted, so a held line keeps what was left of its seconds.
        shownFor_ += engine().time().deltaTime;
        // Clearing before the queue is checked lets the next line take over in the same frame,
        // with no blank frame between.
        if (shownFor_ >= showFor_) showing_.clear();
    }
    if (showing_.empty() && !queue_.empty()) {
        showing_ = queue_.front();
        queue_.pop_front();
        shownFor_ = 0.0f;
        showFor_ = kLineSeconds;
        // Marks the line as a lesson again, so that an answer interrupting it puts it back in the
        // queue.
        answering_ = false;
    }
    ShowLine();
}

}  // namespace lumora
