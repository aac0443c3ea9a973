/*
 * Turns keys into focus moves, slider steps or queued taps. Only the focused object and the
 * visible flag last between calls; the candidate list is rebuilt from the live scene for each
 * query, so objects that vanish or get covered drop out without any notification. HandleKey picks
 * the action, and each action looks the focus up again in its own fresh list. Candidate pointers
 * lead into that list and must not outlive it.
 */
#include "platform/sdl/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/ui/Slider.h"

namespace lumora {

namespace {

Vec2 Centre(const Rect& r) { return Vec2{r.x + r.w * 0.5f, r.y + r.h * 0.5f}; }

bool Handles(const GameObject* o) {
    for (const auto& c : o->components())
        if (c->isActiveAndEnabled() && c->HandlesPointer()) return true;
    return false;
}

// Blocking and handling are separate: a picture may catch the tap while a parent's button handles
// it.
bool Blocks(const GameObject& o) {
    for (const auto& c : o.components())
        if (c->isActiveAndEnabled() && c->BlocksRaycasts()) return true;
    return false;
}

// What a tap at `p` reaches, routed as the engine routes it.
GameObject* TapTarget(const Engine& engine, Vec2 p) {
    GameObject* t = engine.HitTest(p);
    while (t && !Handles(t)) t = t->parent();
    return t;
}

// Accepts null, so the result of focused() can be passed straight in.
Slider* InteractableSlider(GameObject* o) {
    if (!o) return nullptr;
    auto* s = o->GetComponent<Slider>();
    return s && s->interactable && s->isActiveAndEnabled() ? s : nullptr;
}

}  // namespace

std::vector<FocusNavigator::Candidate> FocusNavigator::Candidates() const {
    std::vector<Candidate> out;
    engine_.Walk([&](GameObject& o) {
        if (o.transform.size.x <= 0 || o.transform.size.y <= 0 || !Blocks(o)) return;
        // The hit area may be a child of the object that reacts, so climb to the nearest handler.
        GameObject* target = &o;
        while (target && !Handles(target)) target = target->parent();
        if (!target) return;
        const Rect r = o.WorldRect();
        // Handlers are compared, not hit objects: a caption lying over its own button still
        // passes, while a popup over the centre leads elsewhere and rules the area out.
        if (TapTarget(engine_, Centre(r)) != target) return;
        // A handler with several hit areas is listed once, with the first area that passed.
        for (const auto& c : out)
            if (c.target == target) return;
        out.push_back(Candidate{target, r});
    });
    return out;
}

// On success `out` points into `all`; on failure it is left alone, so callers set it to null
// first.
bool FocusNavigator::Find(const std::vector<Candidate>& all, const Candidate*& out) const {
    GameObject* f = focus_.get();
    if (!f) return false;
    for (const auto& c : all)
        if (c.target == f) {
            out = &c;
            return true;
        }
    return false;
}

GameObject* FocusNavigator::focused() const {
    const auto all = Candidates();
    const Candidate* c = nullptr;
    return Find(all, c) ? c->target : nullptr;
}

bool FocusNavigator::FrameRect(Rect& out) const {
    if (!visible_ || focus_.Empty()) return false;
    const auto all = Candidates();
    const Candidate* c = nullptr;
    if (!Find(all, c)) return false;
    out = c->rect;
    return true;
}

bool FocusNavigator::HandleKey(Key key) {
    switch (key) {
        case Key::Left:
            // While the frame is hidden the arrow only brings it up; a value must not change
            // before the player sees what is focused.
            if (visible_ && NudgeSlider(-1.0f)) return true;
            return Move({-1, 0});
        case Key::Right:
            if (visible_ && NudgeSlider(1.0f)) return true;
            return Move({1, 0});
        case Key::Up: return Move({0, 1});
        case Key::Down: return Move({0, -1});
        case Key::Tab: Next(); return true;
        case Key::Enter:
        case Key::Space: return Activate();
        default: return false;
    }
}

bool FocusNavigator::Move(Vec2 dir) {
    const auto all = Candidates();
    if (all.empty()) return false;
    const Candidate* cur = nullptr;
    // A hidden but still reachable focus is shown where it was, without moving. Only a lost focus
    // gets a new start.
    if (!Find(all, cur) || !visible_) {
        // First press (or the focus went away): start near the middle of the canvas.
        if (!cur) {
            float best = std::numeric_limits<float>::max();
            for (const auto& c : all) {
                const Vec2 p = Centre(c.rect);
                // The canvas origin is its centre, so the point itself is the offset; the squared
                // distance is enough for comparing.
                const float d = p.x * p.x + p.y * p.y;
                if (d < best) {
                    best = d;
                    cur = &c;
                }
            }
        }
        focus_ = cur->target;
        visible_ = true;
        return true;
    }
    const Vec2 from = Centre(cur->rect);
    const Candidate* pick = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& c : all) {
        if (&c == cur) continue;
        const Vec2 p = Centre(c.rect);
        const float dx = p.x - from.x, dy = p.y - from.y;
        // `along` is the distance in the pressed direction and `across` the distance to its side.
        // Pressing Up, a candidate 100 up and 100 right scores 100 + 200 = 300 and loses to one
        // 250 straight up.
        const float along = dx * dir.x + dy * dir.y;
        if (along < 1.0f) continue;
        const float across = std::fabs(dx * dir.y - dy * dir.x);
        if (across > 1.5f * along) continue;  // mostly sideways: not in that direction
        // Straight ahead beats diagonal: sideways distance counts double.
        const float score = along + 2.0f * across;
        if (score < best) {
            best = score;
            pick = &c;
        }
    }
    // With nothing in that direction the focus stays, and the key still counts as used.
    if (pick) focus_ = pick->target;
    return true;
}

void FocusNavigator::Next() {
    auto all = Candidates();
    if (all.empty()) return;
    std::stable_sort(all.begin(), all.end(), [](const Candidate& a, const Candidate& b) {
        const Vec2 pa = Centre(a.rect), pb = Centre(b.rect);
        if (std::fabs(pa.y - pb.y) > 1.0f) return pa.y > pb.y;
        return pa.x < pb.x;
    });
    const Candidate* cur = nullptr;
    size_t next = 0;
    // Looked up after the sort, so the index is the place in reading order. A hidden or lost focus
    // starts again at 0; from the last of five, 5 % 5 wraps to 0.
    if (Find(all, cur) && visible_) next = static_cast<size_t>(cur - all.data()) + 1;
    focus_ = all[next % all.size()].target;
    visible_ = true;
}

// Returns false when no reachable focus is shown, so Enter and Space then count as unused.
bool FocusNavigator::Activate() {
    if (!visible_) return false;
    const auto all = Candidates();
    const Candidate* cur = nullptr;
    if (!Find(all, cur)) return false;
    const Vec2 p = Centre(cur->rect);
    engine_.input().QueuePointerDown(p);
    engine_.input().QueuePointerUp(p);
    return true;
}

bool FocusNavigator::NudgeSlider(float direction) {
    Slider* s = InteractableSlider(focused());
    if (!s) return false;
    const float range = s->maxValue() - s->minValue();
    // A tenth of the range per press, or one whole step: a range of 0 to 1 moves by 0.1.
    const float step = s->wholeNumbers ? 1.0f : range / 10.0f;
    s->SetValue(s->value() + direction * step);
    return true;
}

}  // namespace lumora
