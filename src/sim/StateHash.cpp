#include "sim/StateHash.h"

#include <cstring>
#include <string>

#include "battle/GameplayControl.h"
#include "data/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace lumora::sim {

namespace {

// FNV-1a, 64 bits.
class Digest {
public:
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) {
            h_ ^= b[i];
            h_ *= 1099511628211ULL;
        }
    }
    template <typename T>
    void Value(const T& v) {
        Bytes(&v, sizeof v);
    }
    void Str(const std::string& s) {
        Value(s.size());
        Bytes(s.data(), s.size());
    }
    void Vec(const Vec3& v) {
        Value(v.x);
        Value(v.y);
        Value(v.z);
    }
    void Tint(const Color& c) {
        Value(c.r);
        Value(c.g);
        Value(c.b);
        Value(c.a);
    }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 14695981039346656037ULL;
};

void HashObject(Digest& d, const GameObject& o) {
    d.Str(o.name);
    d.Value(o.activeSelf());
    d.Vec(o.transform.localPosition);
    d.Vec(o.transform.localScale);
    d.Value(o.transform.size.x);
    d.Value(o.transform.size.y);
    for (const auto& c : o.components()) {
        const Component* comp = c.get();
        d.Value(comp->enabled);
        if (const auto* i = dynamic_cast<const Image*>(comp)) {
            d.Str(i->sprite.sheet);
            d.Value(i->sprite.index);
            d.Tint(i->color);
            d.Value(i->fillAmount);
        } else if (const auto* t = dynamic_cast<const Text*>(comp)) {
            d.Str(t->text);
            d.Tint(t->color);
        } else if (const auto* a = dynamic_cast<const Animator*>(comp)) {
            d.Str(a->currentState());
            d.Value(a->stateTime());
        } else if (const auto* b = dynamic_cast<const Button*>(comp)) {
            d.Value(b->interactable);
        } else if (const auto* s = dynamic_cast<const Slider*>(comp)) {
            d.Value(s->value());
            d.Value(s->maxValue());
        }
    }
    d.Value(o.children().size());
    for (const auto& ch : o.children()) HashObject(d, *ch);
}

}  // namespace

uint64_t GameStateHash(const Engine& engine) {
    Digest d;
    const Time& t = engine.time();
    d.Value(t.time);
    d.Value(t.realtimeSinceStartup);
    d.Value(t.deltaTime);
    d.Value(t.unscaledDeltaTime);
    d.Value(t.timeScale);
    d.Value(t.frameCount);
    Engine& e = const_cast<Engine&>(engine);
    d.Bytes(e.random().state(), 4 * sizeof(uint32_t));
    d.Value(e.scheduler().RunningCount());
    for (const std::string& name : e.scheduler().PendingInvokes()) d.Str(name);
    d.Value(e.tweens().ActiveCount());
    d.Value(static_cast<int>(GameManager::gameState));
    d.Value(GameManager::gameSaveData.coin);
    d.Value(GameManager::gameSaveData.gem);
    if (const GameplayControl* gc = GameplayControl::instance.get()) {
        d.Value(gc->hp());
        d.Value(gc->monsterHp());
        d.Value(gc->round);
        d.Value(gc->turnCount());
        d.Value(gc->canFlipCard);
        d.Value(gc->listCardActive.size());
        d.Value(gc->listCardInactive.size());
        d.Value(gc->listIceCard.size());
    }
    d.Value(engine.roots().size());
    for (const auto& r : engine.roots()) HashObject(d, *r);
    return d.value();
}

}  // namespace lumora::sim
