/*
 * Boils the running game down to one 64-bit number. GameStateHash feeds engine-wide values into a
 * single StateDigest first (clock, generator, scheduler, tweens, saved currency, battle counters),
 * then hands each root object to HashObject, which walks its subtree depth first, parent before
 * children. Nothing here is meant to change the game, so the hash can be taken between two frames
 * of a run under comparison.
 */
#include "sim/StateHash.h"

#include <cstring>
#include <string>

#include "battle/GameplayControl.h"
#include "data/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Digest.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace lumora::sim {

namespace {

// The state's own value types, field by field (their padding bytes are not part of the state).
class StateDigest : public lumora::Digest {
public:
    using lumora::Digest::Add;
    // The using-declaration above matters: without it these two overloads would hide the base
    // class's, and the calls on single fields would no longer find them.
    void Add(const Vec3& v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    void Add(const Color& c) {
        Add(c.r);
        Add(c.g);
        Add(c.b);
        Add(c.a);
    }
};

// Component kinds are tried in turn and the first match wins; a component of another kind adds
// only its enabled flag.
void HashObject(StateDigest& d, const GameObject& o) {
    d.Add(o.name);
    d.Add(o.activeSelf());
    d.Add(o.transform.localPosition);
    d.Add(o.transform.localScale);
    d.Add(o.transform.size.x);
    d.Add(o.transform.size.y);
    for (const auto& c : o.components()) {
        const Component* comp = c.get();
        d.Add(comp->enabled);
        if (const auto* i = dynamic_cast<const Image*>(comp)) {
            d.Add(i->sprite.sheet);
            d.Add(i->sprite.index);
            d.Add(i->color);
            d.Add(i->fillAmount);
        } else if (const auto* t = dynamic_cast<const Text*>(comp)) {
            d.Add(t->text);
            d.Add(t->color);
        } else if (const auto* a = dynamic_cast<const Animator*>(comp)) {
            d.Add(a->currentState());
            d.Add(a->stateTime());
        } else if (const auto* b = dynamic_cast<const Button*>(comp)) {
            d.Add(b->interactable);
        } else if (const auto* s = dynamic_cast<const Slider*>(comp)) {
            d.Add(s->value());
            d.Add(s->maxValue());
        }
    }
    // The child count goes in before the children, so the tree's shape counts too: a parent with
    // one child and one grandchild differs from a parent with two children.
    d.Add(o.children().size());
    for (const auto& ch : o.children()) HashObject(d, *ch);
}

}  // namespace

uint64_t GameStateHash(const Engine& engine) {
    StateDigest d;
    const Time& t = engine.time();
    d.Add(t.time);
    d.Add(t.realtimeSinceStartup);
    d.Add(t.deltaTime);
    d.Add(t.unscaledDeltaTime);
    d.Add(t.timeScale);
    d.Add(t.frameCount);
    Engine& e = const_cast<Engine&>(engine);
    // Reads the generator's 16 bytes of state directly; drawing a number instead would shift the
    // sequence being compared.
    d.Bytes(e.random().state(), 4 * sizeof(uint32_t));
    d.Add(e.scheduler().RunningCount());
    for (const std::string& name : e.scheduler().PendingInvokes()) d.Add(name);
    d.Add(e.tweens().ActiveCount());
    d.Add(static_cast<int>(GameManager::gameState));
    d.Add(GameManager::gameSaveData.coin);
    d.Add(GameManager::gameSaveData.gem);
    // Without a battle controller this block adds nothing. Of the three lists only the lengths go
    // in.
    if (const GameplayControl* gc = GameplayControl::instance.get()) {
        d.Add(gc->hp());
        d.Add(gc->monsterHp());
        d.Add(gc->round);
        d.Add(gc->turnCount());
        d.Add(gc->canFlipCard);
        d.Add(gc->listCardActive.size());
        d.Add(gc->listCardInactive.size());
        d.Add(gc->listIceCard.size());
    }
    d.Add(engine.roots().size());
    for (const auto& r : engine.roots()) HashObject(d, *r);
    return d.value();
}

}  // namespace lumora::sim
