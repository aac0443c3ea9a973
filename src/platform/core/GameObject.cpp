/*
 * Implements the nodes of the engine's object tree: ownership of children and components,
 * activity, lookup, and world placement. A node's effective activity is cached; a change first
 * refreshes the flags of the whole subtree and then walks it again to call the enable or disable
 * hooks. Destruction has two stages, with CallDestroyHooks running the hooks and cancelling
 * pending work, and the destructor unregistering and freeing the components.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace lumora {

GameObject::GameObject(Engine& engine, std::string n) : name(std::move(n)), engine_(&engine) {}

GameObject::~GameObject() {
    // Children first, then components, so a component's destructor still sees its object.
    children_.clear();
    // The engine's hook lists hold raw pointers, so each component leaves them before it is freed.
    for (auto& c : components_) engine_->Unregister(c.get());
    components_.clear();
}

void GameObject::RefreshHierarchyFlags() {
    // Cached because every component asks for it every frame; the whole subtree is refreshed
    // before any hook runs, so OnEnable/OnDisable already see the new state.
    activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    ++engine_->activityChanges_;
    for (auto& c : children_) c->RefreshHierarchyFlags();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool parentActive = !parent_ || parent_->activeInHierarchy_;
    activeSelf_ = active;
    // Under an inactive parent only activeSelf_ changes and no hook runs; the new value takes
    // effect when the parent's own refresh reaches this node.
    if (parentActive) {
        RefreshHierarchyFlags();
        PropagateActive(active);
    }
}

// `origin` marks the node where the change began. Its activeSelf_ is already false when it is
// being switched off, so the early return must not apply to it.
void GameObject::PropagateActive(bool becameActive, bool origin) {
    if (!origin && !activeSelf_) return;  // this subtree's state did not change
    // Goes by index because a hook may attach components, which can reallocate the list.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (becameActive) {
            if (!c->awoken_ && engine_->batchDepth_ == 0) engine_->Awaken(c);
            // Activity is tested again because an earlier hook may have switched the object off.
            // enabledCalled_ is set before the hook, so a nested walk cannot call OnEnable twice,
            // and it pairs each OnEnable with one OnDisable.
            if (c->awoken_ && c->enabled && !c->enabledCalled_ && activeInHierarchy()) {
                c->enabledCalled_ = true;
                c->OnEnable();
            }
        } else if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->PropagateActive(becameActive, false);
}

GameObject* GameObject::CreateChild(std::string childName) {
    return engine_->CreateObject(std::move(childName), this);
}

// Moves the node to the end of the new parent's children, or of the roots for null. The local
// transform is kept, so the world position may change.
void GameObject::SetParent(GameObject* newParent) {
    if (newParent == parent_) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // never under its own subtree
    const bool wasActive = activeInHierarchy();
    std::unique_ptr<GameObject> self;
    auto& from = parent_ ? parent_->children_ : engine_->roots_;
    for (auto it = from.begin(); it != from.end(); ++it) {
        if (it->get() == this) {
            self = std::move(*it);
            from.erase(it);
            break;
        }
    }
    if (!self) return;
    parent_ = newParent;
    (newParent ? newParent->children_ : engine_->roots_).push_back(std::move(self));
    RefreshHierarchyFlags();
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) {
        // Pretend the flag flipped on this node so the walk runs over its subtree.
        PropagateActive(nowActive);
    }
}

int GameObject::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : engine_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetAsLastSibling() {
    auto& list = parent_ ? parent_->children_ : engine_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    if (it == list.end()) return;
    // Ownership is taken out first, since erasing a slot that still owned the object would delete
    // it.
    auto self = std::move(*it);
    list.erase(it);
    list.push_back(std::move(self));
}

// Looks at direct children only. Those awaiting destruction are passed over, so a replacement with
// the same name can be found at once.
GameObject* GameObject::FindChild(const std::string& childName) const {
    for (const auto& c : children_)
        if (c->name == childName && !c->destroyPending_) return c.get();
    return nullptr;
}

// With a slash, each part must name a direct child of the one before: "Panel/Button" finds Button
// only right under Panel. Without one, the search is depth first through all descendants.
GameObject* GameObject::Find(const std::string& nameOrPath) const {
    if (nameOrPath.find('/') != std::string::npos) {
        const GameObject* at = this;
        size_t start = 0;
        while (at && start <= nameOrPath.size()) {
            size_t slash = nameOrPath.find('/', start);
            std::string part = nameOrPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            at = at->FindChild(part);
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return const_cast<GameObject*>(at);
    }
    for (const auto& c : children_) {
        if (c->destroyPending_) continue;
        if (c->name == nameOrPath) return c.get();
        if (GameObject* f = c->Find(nameOrPath)) return f;
    }
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component, uint8_t hooks) {
    Component* c = component.get();
    c->gameObject_ = this;
    c->engine_ = engine_;
    c->transform_ = &transform;
    // Points at the object's cached flag, so the component sees each refresh without being told.
    c->objectActive_ = &activeInHierarchy_;
    c->hooks_ = hooks;
    // Most objects get one to three components: room for a few at the first one spares the
    // list's regrowths while a scene is built.
    if (components_.empty()) components_.reserve(4);
    components_.push_back(std::move(component));
    engine_->Register(c);
    // During a batch the component is queued for EndBatch. On an inactive object it is neither
    // queued nor awoken here; PropagateActive does that once the object becomes active.
    if (engine_->batchDepth_ > 0) {
        engine_->pendingAwake_.push_back(Ref<Component>(c));
    } else if (activeInHierarchy()) {
        engine_->Awaken(c);
        if (c->enabled && !c->destroyed_ && !c->enabledCalled_ && activeInHierarchy()) {
            c->enabledCalled_ = true;
            c->OnEnable();
        }
    }
}

// Runs children before parents, and OnDisable before OnDestroy. A component that never awoke gets
// no OnDestroy.
void GameObject::CallDestroyHooks() {
    for (auto& ch : children_) ch->CallDestroyHooks();
    for (auto& c : components_) {
        if (c->destroyed_) continue;
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
        }
        // Set before OnDestroy so that a repeated walk skips this component.
        c->destroyed_ = true;
        if (c->awoken_) c->OnDestroy();
        // Ends the component's sequences, scheduled calls and tweens, so that none runs on it
        // after it is freed.
        engine_->scheduler().StopAllOf(c.get());
        engine_->scheduler().CancelInvoke(c.get(), {});
        engine_->tweens().KillOwner(c.get());
    }
    engine_->tweens().KillTarget(this);
}

// The parent's scale stretches x and y but not z: a parent at (10, 0, 5) with scale 2 puts a child
// at local (3, 0, 1) at (16, 0, 6).
Vec3 GameObject::WorldPosition() const {
    if (!parent_) return transform.localPosition;
    Vec3 pp = parent_->WorldPosition();
    Vec3 ps = parent_->WorldScale();
    return Vec3{pp.x + ps.x * transform.localPosition.x, pp.y + ps.y * transform.localPosition.y,
                pp.z + transform.localPosition.z};
}

Vec3 GameObject::WorldScale() const {
    Vec3 s = transform.localScale;
    for (const GameObject* p = parent_; p; p = p->parent_) {
        s.x *= p->transform.localScale.x;
        s.y *= p->transform.localScale.y;
        s.z *= p->transform.localScale.z;
    }
    return s;
}

// The inverse of WorldPosition: x 16 under a parent at 10 with scale 2 gives local 3. A zero scale
// cannot be inverted, so that axis becomes 0.
void GameObject::SetWorldPosition(Vec3 p) {
    if (!parent_) {
        transform.localPosition = p;
        return;
    }
    Vec3 pp = parent_->WorldPosition();
    Vec3 ps = parent_->WorldScale();
    transform.localPosition = Vec3{ps.x != 0 ? (p.x - pp.x) / ps.x : 0.0f, ps.y != 0 ? (p.y - pp.y) / ps.y : 0.0f,
                                   p.z - pp.z};
}

// The position is the rectangle's centre, and a mirrored (negative) scale still gives a positive
// size: size 20 by 10 at (50, 50) with scale (-2, 1) gives corner (30, 45) and size 40 by 10.
Rect GameObject::WorldRect() const {
    Vec3 p = WorldPosition();
    Vec3 s = WorldScale();
    float w = transform.size.x * (s.x < 0 ? -s.x : s.x);
    float h = transform.size.y * (s.y < 0 ? -s.y : s.y);
    return Rect{p.x - w / 2, p.y - h / 2, w, h};
}

}  // namespace lumora
