/*
 * Turns changes in the battle's state into pictures, shakes and vibrations by comparing one look
 * with the next. Update reads the controller, fires the effects that the differences call for and
 * stores the new values, so one change gives one effect. QuietFrameWork makes the same comparisons
 * without storing the look, to tell whether Update would have work. Watched numbers start at -1,
 * so the first look only records them. A shake is a time left: Shake sets it, the end of Update
 * offsets the two holders by it, and Rest puts them back where Start found them.
 */
#include "battle/BattleFeel.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <functional>
#include <string>

#include "battle/Card.h"
#include "battle/FxSprite.h"
#include "battle/GameplayControl.h"
#include "combat/Character.h"
#include "combat/CritHpLoseEffect.h"
#include "data/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/ui/Motion.h"

namespace lumora {

namespace {

// A missing hero gives the origin, so callers can add their offsets without a check.
Vec3 At(const Ref<Character>& c) { return c ? c->gameObject()->WorldPosition() : Vec3{}; }

// A hero figure's attack flags, read every frame: keys resolved once, not names looked up.
const AnimatorKey kSlashFlag{"Slash"};
const AnimatorKey kShotFlag{"SimpleBowShot"};

// The hits these effects decorate run on real time (a hit on its way lands through a pause or
// a popup), so the effects do too.
FxSprite* Fx(GameObject* layer, const std::string& sheet, Vec2 size, Vec2 at) {
    FxSprite* fx = FxSprite::Spawn(layer, sheet, size, at);
    if (fx) fx->realTime = true;
    return fx;
}

}  // namespace

// The resting places are read once, here. Every shake offsets from them and not from the current
// position, so offsets never add up from frame to frame.
void BattleFeel::Start() {
    if (GameObject* p = party.get()) partyBase_ = p->transform.localPosition;
    if (GameplayControl* gc = control.get(); gc && gc->monsterPos) monsterBase_ = gc->monsterPos->transform.localPosition;
}

// Going away in the middle of a shake would otherwise leave the party and monster holders
// displaced.
void BattleFeel::OnDestroy() { Rest(); }

Vec3 BattleFeel::MonsterAt() const {
    const GameplayControl* gc = control.get();
    return gc && gc->monsterPos ? gc->monsterPos->WorldPosition() : Vec3{};
}

// The number is the hero's place in Update's array of warrior, archer and mage; it picks both the
// counter and the picture.
void BattleFeel::HeroAttack(int hero) {
    GameplayControl* gc = control.get();
    GameObject* fxLayer = layer.get();
    if (!gc || !fxLayer) return;
    ++attacks[static_cast<size_t>(hero)];
    const Vec3 m = MonsterAt();
    switch (hero) {
        case 0: {  // the warrior's swing: a blade trail sweeping down across his front
            const Vec3 w = At(gc->warrior);
            FxSprite* fx = Fx(fxLayer, "Fx/Slash", {240, 150}, {w.x + 90, w.y + 40});
            fx->to = {w.x + 130, w.y + 10};
            fx->rotationFrom = 40.0f;
            fx->rotationTo = -70.0f;
            fx->alphaFrom = 1.0f;
            fx->alphaTo = 0.0f;
            fx->duration = 0.35f;
            // and its cut on the monster as the hit lands
            FxSprite* cut = Fx(fxLayer, "Fx/Slash", {260, 160}, {m.x, m.y});
            cut->rotationFrom = 30.0f;
            cut->rotationTo = -40.0f;
            cut->scaleFrom = 0.8f;
            cut->scaleTo = 1.1f;
            // 0.5 - 0.15 gives a delay of 0.35 s, and half of the 0.3 s duration brings the cut to
            // its midpoint at 0.5 s, when the hit lands.
            cut->delay = kHitDelay - 0.15f;
            cut->duration = 0.3f;
            break;
        }
        case 1: {  // the archer's arrow, in flight until the hit
            const Vec3 a = At(gc->archer);
            FxSprite* fx = Fx(fxLayer, "Fx/Arrow", {150, 44}, {a.x + 60, a.y + 30});
            fx->to = {m.x - 40, m.y};
            fx->arc = 70.0f;
            fx->rotationFrom = 12.0f;
            fx->rotationTo = -12.0f;
            // Equal ends keep the arrow opaque for the whole flight instead of fading on the way.
            fx->alphaFrom = fx->alphaTo = 1.0f;
            fx->duration = kHitDelay;
            break;
        }
        case 2: {  // the axeman's chop, coming down on the monster as the hit lands
            FxSprite* fx = Fx(fxLayer, "Fx/Chop", {280, 180}, {m.x - 20, m.y + 120});
            fx->to = {m.x, m.y - 10};
            fx->rotationFrom = -60.0f;
            fx->rotationTo = 50.0f;
            fx->scaleFrom = 0.8f;
            fx->scaleTo = 1.15f;
            fx->alphaFrom = 0.9f;
            fx->alphaTo = 0.0f;
            // Starts at 0.2 s and runs 0.4 s, so the hit at 0.5 s falls in the last quarter of the
            // chop, when the blade is nearly down.
            fx->delay = kHitDelay - 0.3f;
            fx->duration = 0.4f;
            break;
        }
        default: break;
    }
}

// The number is the index in Update's stock array: 0 peak, 1 match, 2 heal, 3 kill. Heal plays
// over the party, kill on the monster and the other two over the board.
void BattleFeel::PowerUp(int which) {
    GameplayControl* gc = control.get();
    GameObject* fxLayer = layer.get();
    if (!gc || !fxLayer) return;
    ++powerUps[static_cast<size_t>(which)];
    const Vec3 m = MonsterAt();
    const Vec3 p = party ? party->WorldPosition() : Vec3{};
    const Vec3 board = gc->boardBackground ? gc->boardBackground->WorldPosition() : Vec3{0, -450, 0};
    const Vec3 at = which == 2 ? p : which == 3 ? m : board;
    const char* sheet = which == 3 ? "Fx/Spark" : "Fx/Sparkle";
    const int count = which == 3 ? 1 : 8;
    const float spread = which == 2 ? 200.0f : which == 3 ? 0.0f : 380.0f;
    for (int i = 0; i < count; ++i) {
        // Spreads the sprites evenly round a flattened ring. With eight of them, i = 2 is a
        // quarter turn: over the board it ends 380 * 0.8 = 304 units straight up, over the party
        // 160 + 80 = 240. The single kill burst has no spread and grows in place.
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        FxSprite* fx = Fx(fxLayer, sheet, which == 3 ? Vec2{320, 320} : Vec2{80, 80}, {at.x, at.y});
        fx->to = {at.x + spread * std::cos(a), at.y + spread * 0.8f * std::sin(a) + (which == 2 ? 80.0f : 0.0f)};
        fx->scaleFrom = 0.4f;
        fx->scaleTo = which == 3 ? 1.6f : 1.1f;
        fx->rotationTo = 120.0f;
        fx->delay = 0.03f * static_cast<float>(i);
        fx->duration = 0.7f;
    }
}

void BattleFeel::StatusOnParty(const char* sheet, Vec2 size, float rise) {
    GameObject* fxLayer = layer.get();
    if (!fxLayer) return;
    const Vec3 p = party ? party->WorldPosition() : Vec3{};
    // One over each hero, one after another; upward pictures start low, falling ones high.
    const float startY = rise > 0 ? p.y - 60.0f : p.y + 110.0f;
    // Starts are 120 units apart and ends 100, so the outer two drift inward. Delays of 0, 0.12
    // and 0.24 s make the last one finish at 1.24 s.
    for (int i = 0; i < 3; ++i) {
        FxSprite* fx = Fx(fxLayer, sheet, size, {p.x - 120.0f + 120.0f * i, startY});
        fx->to = {p.x - 100.0f + 100.0f * i, startY + rise};
        fx->scaleFrom = 0.6f;
        fx->scaleTo = 1.2f;
        fx->alphaFrom = 0.9f;
        fx->alphaTo = 0.0f;
        fx->delay = 0.12f * static_cast<float>(i);
        fx->duration = 1.0f;
    }
}

// The time is set, not added to, so a new shake replaces what is left of the one before. Strength
// scales length and force together, since Update derives the force from the time left: 2.5 gives
// 0.75 s. Under reduced motion nothing is counted either.
void BattleFeel::Shake(float strength) {
    if (ReducedMotion(engine())) return;
    ++shakes;
    shakeLeft_ = kShakeSeconds * strength;
}

void BattleFeel::BossFall() {
    GameObject* fxLayer = layer.get();
    if (!fxLayer) return;
    ++bossFalls;
    const Vec3 m = MonsterAt();
    // Two bursts, the second a beat later and larger.
    for (int k = 0; k < 2; ++k) {
        FxSprite* burst = Fx(fxLayer, "Fx/Spark", {420, 420}, {m.x, m.y + 60});
        burst->scaleFrom = 0.3f;
        burst->scaleTo = k == 0 ? 1.8f : 2.8f;
        burst->rotationTo = k == 0 ? 60.0f : -90.0f;
        burst->delay = 0.35f * static_cast<float>(k);
        burst->duration = 0.9f;
    }
    for (int i = 0; i < kBossSparks; ++i) {
        // Ten sparks stand 36 degrees apart and fly 300 units out from the centre of the bursts.
        const float a = 6.2831853f * static_cast<float>(i) / kBossSparks;
        FxSprite* spark = Fx(fxLayer, "Fx/Sparkle", {72, 72}, {m.x, m.y + 60});
        spark->to = {m.x + 300.0f * std::cos(a), m.y + 60.0f + 300.0f * std::sin(a)};
        spark->scaleFrom = 1.4f;
        spark->scaleTo = 0.5f;
        spark->delay = 0.1f;
        spark->duration = 1.0f;
    }
    Shake(kBossShake);
}

// Assigns the stored places instead of subtracting the last offset, so the holders return exactly,
// with no rounding left over. Relies on Start having read them.
void BattleFeel::Rest() {
    shakeLeft_ = 0.0f;
    if (GameObject* p = party.get()) p->transform.localPosition = partyBase_;
    if (GameplayControl* gc = control.get(); gc && gc->monsterPos) gc->monsterPos->transform.localPosition = monsterBase_;
}

// Binary search by address in the sorted look; nullptr means the card was not in play then.
// std::less orders unrelated pointers, which the plain operator does not promise, and it must
// match the order Update sorts by. The result points into lastTypes_, so it holds only until the
// look is rewritten.
const CardType* BattleFeel::LastTypeOf(const void* card) const {
    auto it = std::lower_bound(lastTypes_.begin(), lastTypes_.end(), card, [](const auto& e, const void* c) {
        return std::less<const void*>()(e.first, c);
    });
    return it != lastTypes_.end() && it->first == card ? &it->second : nullptr;
}

namespace {

// Empty references are skipped on this side because the look never stores them; i therefore counts
// live cards, not list places.
bool StandAsSeen(const std::vector<Ref<Card>>& list, const std::vector<std::pair<const void*, CardType>>& seen) {
    size_t i = 0;
    for (const Ref<Card>& r : list) {
        const Card* c = r.get();
        if (!c) continue;
        if (i == seen.size() || seen[i].first != c || seen[i].second != c->type()) return false;
        ++i;
    }
    // Catches cards gone from the end: with A, B seen and only A in the list, the loop finds no
    // mismatch but i stops at 1 of 2.
    return i == seen.size();
}

}  // namespace

// Callers must have checked control first. The cheap test comes before the card-by-card one, and a
// success of the latter is kept so that the next call can take the cheap way.
bool BattleFeel::CardsAsLastSeen() const {
    const std::vector<Ref<Card>>& list = control.get()->listCardActive;
    // Padding bytes could differ between equal references and make memcmp report a change that is
    // not there.
    static_assert(std::has_unique_object_representations_v<Ref<Card>>, "the list of cards in play is compared by its bytes");
    // The counter covers a kind changed in place, which leaves the list's bytes alone; the bytes
    // cover cards added, removed or moved, which need not touch the counter. The empty case skips
    // memcmp, as data() may then be null.
    if (asSeenKept_ && asSeenChanges_ == Card::lookChanges() && asSeenList_.size() == list.size() &&
        (list.empty() || std::memcmp(asSeenList_.data(), list.data(), list.size() * sizeof(Ref<Card>)) == 0)) {
        // Debug builds check the shortcut against the full comparison.
        assert(StandAsSeen(list, lastInOrder_));
        return true;
    }
    if (!StandAsSeen(list, lastInOrder_)) return false;
    asSeenKept_ = true;
    asSeenChanges_ = Card::lookChanges();
    asSeenList_.assign(list.begin(), list.end());
    return true;
}

// Must watch everything Update watches: a value compared there but not here could change during
// quiet frames without its effect being played.
Component::FrameWork BattleFeel::QuietFrameWork() const {
    const GameplayControl* gc = control.get();
    // Update returns at once in this state too, so there is nothing to wake for.
    if (!gc || !layer.get()) return FrameWork::Idle;
    const Ref<Character>* heroes[] = {&gc->warrior, &gc->archer, &gc->mage};
    for (int i = 0; i < 3; ++i) {
        const Character* c = heroes[i]->get();
        const Animator* a = c ? c->animator.get() : nullptr;
        const bool now = a && (a->GetBool(kSlashFlag) || a->GetBool(kShotFlag));
        // A lowered flag counts as well: Update has to store the false, or the hero's next attack
        // would not look like a new one.
        if (now != last_[static_cast<size_t>(i)]) return FrameWork::Acts;
    }
    const bool crit = gc->critHpLoseEffect && gc->critHpLoseEffect->gameObject()->activeSelf();
    if (gc->monsterHp() != lastMonsterHp_ || crit != lastCrit_) return FrameWork::Acts;
    if (gc->hp() != lastPartyHp_ || gc->turnCount() != lastTurnCount_) return FrameWork::Acts;
    size_t cards = 0;
    if (CardsAsLastSeen()) {
        // Every card finds its own kind in the last look; a card in the list twice still makes
        // the count differ from the look's, one entry a card.
        cards = lastInOrder_.size();
    } else {
        // Reached also when the list was only reordered. Looking each card up by address lets that
        // pass as no change.
        for (const Ref<Card>& r : gc->listCardActive) {
            const Card* c = r.get();
            if (!c) continue;
            ++cards;
            const CardType* last = LastTypeOf(c);
            if (!last || *last != c->type()) return FrameWork::Acts;
        }
    }
    // Finds cards that left: the ones remaining all match their old kinds, but there are fewer of
    // them than in the look.
    if (cards != lastTypes_.size()) return FrameWork::Acts;
    if ((gc->poisonIcon && gc->poisonIcon->activeSelf()) != lastPoison_) return FrameWork::Acts;
    if ((gc->bleedingIcon && gc->bleedingIcon->activeSelf()) != lastBleed_) return FrameWork::Acts;
    if ((gc->witheringIcon && gc->witheringIcon->activeSelf()) != lastWither_) return FrameWork::Acts;
    const GameSaveData& save = GameManager::gameSaveData;
    if (std::array<int, 4>{save.peak, save.match, save.heal, save.kill} != lastStock_) return FrameWork::Acts;
    return shakeLeft_ > 0.0f ? FrameWork::Animates : FrameWork::IdleUntilEvent;
}

void BattleFeel::Update() {
    GameplayControl* gc = control.get();
    GameObject* fxLayer = layer.get();
    if (!gc || !fxLayer) return;

    // Heroes starting an attack.
    const Ref<Character>* heroes[] = {&gc->warrior, &gc->archer, &gc->mage};
    for (int i = 0; i < 3; ++i) {
        // The figure's attack flag: raised by the attack, lowered by the figure when its swing
        // or shot ends.
        const Character* c = heroes[i]->get();
        const Animator* a = c ? c->animator.get() : nullptr;
        const bool now = a && (a->GetBool(kSlashFlag) || a->GetBool(kShotFlag));
        // Only the step from lowered to raised starts an effect, so a flag held up for many frames
        // gives one attack.
        if (now && !last_[static_cast<size_t>(i)]) HeroAttack(i);
        last_[static_cast<size_t>(i)] = now;
    }

    // The monster's hit points dropping: a spark, and a shake for a critical or a boss.
    const int hp = gc->monsterHp();
    const bool crit = gc->critHpLoseEffect && gc->critHpLoseEffect->gameObject()->activeSelf();
    // A negative last value means there is nothing to compare with yet. A rise, as when a new
    // monster comes in, gives no spark.
    if (lastMonsterHp_ >= 0 && hp < lastMonsterHp_) {
        ++sparks;
        const Vec3 m = MonsterAt();
        FxSprite* fx = Fx(fxLayer, "Fx/Spark", {170, 170}, {m.x - 20, m.y});
        fx->scaleFrom = 0.4f;
        fx->scaleTo = 1.3f;
        fx->rotationTo = 40.0f;
        fx->duration = 0.3f;
        // A killing hit has already moved the round on to the next monster: the one hit is the
        // round before.
        const int hit = hp <= 0 && gc->round > 0 ? gc->round - 1 : gc->round;
        // Without level data, or with the index past the end of the enemy list, the monster counts
        // as no boss.
        const bool boss = gc->levelData && hit < static_cast<int>(gc->levelData->enemies.size()) &&
                          gc->levelData->enemies[static_cast<size_t>(hit)].enemieTiers == EnemieTiers::boss;
        // A boss's last hit takes the long shake inside BossFall; a second Shake here would cut it
        // back to 0.3 s.
        if (boss && hp <= 0) BossFall();
        else if ((crit && !lastCrit_) || boss) Shake();
    } else if (crit && !lastCrit_) {
        // The critical effect can show on a frame without a drop in hit points. lastCrit_ then
        // keeps a later drop from shaking again for the same critical, except on a boss, where any
        // hit shakes.
        Shake();
    }
    lastMonsterHp_ = hp;
    lastCrit_ = crit;

    // A pulse of the phone for a hit on the party and for a missed pair (the monster's count
    // falls by one only on a miss; a new monster or its attack sets it afresh).
    if (lastPartyHp_ >= 0 && gc->hp() < lastPartyHp_) {
        ++hitPulses;
        Vibrate(engine(), kHitPulseMs);
    }
    // A count going from 3 to 2 without a match pulses; one set afresh from 1 to 3 does not.
    if (lastTurnCount_ >= 0 && gc->turnCount() == lastTurnCount_ - 1 && !gc->isLastTurnMatch) {
        ++missPulses;
        Vibrate(engine(), kMissPulseMs);
    }
    lastPartyHp_ = gc->hp();
    lastTurnCount_ = gc->turnCount();

    // Two cards that traded kinds this frame: the swap, flown.
    const Card* traded[2] = {nullptr, nullptr};
    int changed = 0;
    // Taken once, before the look is rewritten below, because both the search for traded cards and
    // the rewrite depend on it.
    const bool asLastSeen = CardsAsLastSeen();
    if (!asLastSeen) {
        for (const Ref<Card>& r : gc->listCardActive) {
            const Card* c = r.get();
            if (!c) continue;
            const CardType* last = LastTypeOf(c);
            // A card new to the list has no last kind and is not counted. The limit keeps the
            // index inside the two places of traded.
            if (last && *last != c->type() && changed < 2) traded[changed++] = c;
        }
    }
    if (changed == 2) {
        ++swaps;
        for (int i = 0; i < 2; ++i) {
            // Each ghost starts at one card and ends at the other; the opposite spins below tell
            // them apart in the air.
            const Vec3 from = traded[i]->gameObject()->WorldPosition(), to = traded[1 - i]->gameObject()->WorldPosition();
            FxSprite* fx = Fx(fxLayer, "Cards/Back", {110, 146}, {from.x, from.y});
            fx->to = {to.x, to.y};
            fx->arc = 120.0f;
            fx->rotationTo = i == 0 ? 360.0f : -360.0f;
            fx->alphaFrom = 0.95f;
            fx->alphaTo = 0.6f;
            fx->duration = 0.6f;
        }
    }
    if (!asLastSeen) {
        // The kept list belongs to the look being replaced. If C joined A, B and left again, the
        // bytes of A, B would match the kept list while the look still held three cards.
        asSeenKept_ = false;
        lastInOrder_.clear();
        for (const Ref<Card>& r : gc->listCardActive)
            if (const Card* c = r.get()) lastInOrder_.emplace_back(c, c->type());
        // Has to come after the search for traded cards, which reads the old kinds through
        // LastTypeOf. Copying into the existing vector reuses its storage once it has grown.
        lastTypes_ = lastInOrder_;
        // One entry a card, as a map keyed by card would hold.
        std::stable_sort(lastTypes_.begin(), lastTypes_.end(),
                         [](const auto& a, const auto& b) { return std::less<const void*>()(a.first, b.first); });
        // Only neighbours are compared, so the sort must come first. For a list A, B, A this
        // leaves two entries while lastInOrder_ keeps three, the difference QuietFrameWork's count
        // relies on.
        lastTypes_.erase(std::unique(lastTypes_.begin(), lastTypes_.end(),
                                     [](const auto& a, const auto& b) { return a.first == b.first; }),
                         lastTypes_.end());
    }

    // A status put on the party: its own picture over the three heroes.
    const auto rising = [](const Ref<GameObject>& icon, bool& last) {
        // Stores the new state as it answers, so each icon may be asked only once a frame. A
        // missing icon reads as off.
        const bool now = icon && icon->activeSelf();
        const bool rose = now && !last;
        last = now;
        return rose;
    };
    if (rising(gc->poisonIcon, lastPoison_)) {
        ++clouds;
        StatusOnParty("Fx/Poison", {260, 200}, 120.0f);
    }
    if (rising(gc->bleedingIcon, lastBleed_)) {
        ++bleeds;
        StatusOnParty("Fx/Bleed", {140, 140}, -150.0f);  // the drops fall
    }
    if (rising(gc->witheringIcon, lastWither_)) {
        ++withers;
        StatusOnParty("Fx/Wither", {140, 190}, 150.0f);
    }

    // Power-ups spent: their stock drops.
    const GameSaveData& save = GameManager::gameSaveData;
    // The order is the contract with PowerUp, which gets the index as its number, and with the
    // same array in QuietFrameWork.
    const std::array<int, 4> stock{save.peak, save.match, save.heal, save.kill};
    for (size_t i = 0; i < 4; ++i) {
        // Stock gained is only recorded, so the next use is measured from the new amount.
        if (lastStock_[i] >= 0 && stock[i] < lastStock_[i]) PowerUp(static_cast<int>(i));
        lastStock_[i] = stock[i];
    }

    // The shake of the battle band.
    if (shakeLeft_ > 0.0f) {
        // Unscaled time lets the shake run out while game time stands still.
        shakeLeft_ -= engine().time().unscaledDeltaTime;
        if (shakeLeft_ <= 0.0f) {
            // Also sets the time to exactly zero, so shaking() turns false and QuietFrameWork
            // stops asking for frames.
            Rest();
        } else {
            // Fades the shake in a straight line: with 0.15 s left k is 0.5, for at most 5 units
            // sideways and 3 up or down. A boss's fall starts near 2.5, about 25 units.
            const float k = shakeLeft_ / kShakeSeconds;
            // Sideways runs at 14 swings a second and up and down at 11, so the band does not
            // slide to and fro along one line.
            const float dx = kShakeUnits * k * std::sin(shakeLeft_ * 2.0f * 3.14159265f * 14.0f);
            const float dy = kShakeUnits * 0.6f * k * std::cos(shakeLeft_ * 2.0f * 3.14159265f * 11.0f);
            // Both holders get the same offset, so heroes and monster move as one band; z stays,
            // which keeps their depth.
            if (GameObject* p = party.get()) p->transform.localPosition = {partyBase_.x + dx, partyBase_.y + dy, partyBase_.z};
            if (gc->monsterPos)
                gc->monsterPos->transform.localPosition = {monsterBase_.x + dx, monsterBase_.y + dy, monsterBase_.z};
        }
    }
}

}  // namespace lumora
