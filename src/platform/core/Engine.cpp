#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/io/Resources.h"
#include "platform/io/Settings.h"
#include "platform/services/Services.h"

namespace lumora {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine(Clock& clock) : clock_(clock), random_(0), scheduler_(time_) {
    previousCurrent_ = g_current;
    g_current = this;
    random_.InitState(ClockSeed(clock_));
}

Engine::~Engine() {
    // Tear the tree down with every hook still able to reach the engine.
    for (auto& r : roots_) r->CallDestroyHooks();
    roots_.clear();
    if (g_current == this) g_current = previousCurrent_;
}

Engine& Engine::Current() { return *g_current; }
Engine* Engine::CurrentOrNull() { return g_current; }

// A per-frame hook of this component would run in this frame.
bool Engine::Runs(const Component* c) {
    return c && c->started_ && c->enabled && !c->destroyed_ && c->gameObject_->activeInHierarchy();
}

void Engine::SetResources(std::shared_ptr<Resources> r) { resources_ = std::move(r); }
void Engine::SetSettings(std::unique_ptr<Settings> s) { settings_ = std::move(s); }
void Engine::SetServices(std::unique_ptr<Services> s) { services_ = std::move(s); }

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = obj.get();
    if (parent) {
        obj->parent_ = parent;
        obj->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(obj));
    } else {
        roots_.push_back(std::move(obj));
    }
    return raw;
}

void Engine::Destroy(GameObject* object) {
    if (!object || object->destroyPending_) return;
    object->destroyPending_ = true;
    destroyQueue_.push_back(Ref<GameObject>(object));
}

void Engine::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    componentDestroyQueue_.push_back(Ref<Component>(component));
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    root->dontDestroyOnLoad_ = true;
}

GameObject* Engine::Find(const std::string& name) const {
    for (const auto& r : roots_) {
        if (r->destroyPending_) continue;
        if (r->name == name) return r.get();
        if (GameObject* f = r->Find(name)) return f;
    }
    return nullptr;
}

namespace {
void WalkNode(GameObject& o, const std::function<void(GameObject&)>& visit, bool activeOnly) {
    if (activeOnly && !o.activeSelf()) return;
    if (o.destroyPending()) return;
    visit(o);
    const auto& ch = o.children();
    for (size_t i = 0; i < ch.size(); ++i) WalkNode(*ch[i], visit, activeOnly);
}

// Both tests only read (the component's own flag first: most components take no rays).
bool Blocks(const GameObject& o) {
    for (const auto& c : o.components())
        if (c->BlocksRaycasts() && c->isActiveAndEnabled()) return true;
    return false;
}

// The last object in drawing order under `o` (itself included) that takes the point: the walk
// of Walk() run backwards (children last to first, each before its parent), so the first hit
// is the top-most one. Whether an object takes rays is asked before its rectangle is worked out
// along its parent chain: most objects (pictures, texts) take none.
GameObject* TopHit(GameObject& o, Vec2 p) {
    if (!o.activeSelf() || o.destroyPending()) return nullptr;
    const auto& ch = o.children();
    for (size_t i = ch.size(); i-- > 0;) {
        GameObject& child = *ch[i];
        if (!child.activeSelf() || child.destroyPending()) continue;  // its answer, without the call
        if (GameObject* hit = TopHit(child, p)) return hit;
    }
    if (o.transform.size.x <= 0 || o.transform.size.y <= 0) return nullptr;
    if (!Blocks(o)) return nullptr;
    return o.WorldRect().Contains(p.x, p.y) ? &o : nullptr;
}
}  // namespace

const std::vector<GameObject*>& Engine::RootsInDrawingOrder() const {
    rootOrder_.clear();
    for (const auto& r : roots_) rootOrder_.push_back(r.get());
    const auto drawnBefore = [](const GameObject* a, const GameObject* b) { return a->sortingOrder < b->sortingOrder; };
    // A stable sort has one answer (by sortingOrder, ties in creation order). The roots are few
    // and nearly in order: an insertion sort (stable: it moves an object only past ones that
    // draw after it) finds it without the heap buffer std::stable_sort takes.
    constexpr size_t kInsertionSortRoots = 64;
    if (rootOrder_.size() > kInsertionSortRoots) {
        std::stable_sort(rootOrder_.begin(), rootOrder_.end(), drawnBefore);
        return rootOrder_;
    }
    for (size_t i = 1; i < rootOrder_.size(); ++i) {
        GameObject* o = rootOrder_[i];
        size_t j = i;
        for (; j > 0 && drawnBefore(o, rootOrder_[j - 1]); --j) rootOrder_[j] = rootOrder_[j - 1];
        rootOrder_[j] = o;
    }
    return rootOrder_;
}

void Engine::Walk(const std::function<void(GameObject&)>& visit, bool activeOnly) const {
    // A copy: a visitor may create or destroy roots.
    const std::vector<GameObject*> order = RootsInDrawingOrder();
    for (GameObject* r : order) WalkNode(*r, visit, activeOnly);
}

void Engine::RegisterScene(const std::string& name, SceneAssembly assemble) {
    scenes_[name] = std::move(assemble);
}

bool Engine::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Err("scene '{}' is not registered; staying in '{}'", name, activeScene_);
        return false;
    }
    if (!pendingScene_.empty()) return false;
    pendingScene_ = name;
    return true;
}

bool Engine::LoadSceneNow(const std::string& name) {
    if (!HasScene(name)) {
        Log::Err("scene '{}' is not registered; staying in '{}'", name, activeScene_);
        return false;
    }
    ChangeScene(name);
    return true;
}

void Engine::ChangeScene(const std::string& name) {
    // Everything not marked to survive goes now, with its hooks, before the new scene is built.
    std::vector<GameObject*> doomed;
    for (auto& r : roots_)
        if (!r->dontDestroyOnLoad_) doomed.push_back(r.get());
    for (GameObject* o : doomed) o->CallDestroyHooks();
    roots_.erase(std::remove_if(roots_.begin(), roots_.end(), [](const auto& r) { return !r->dontDestroyOnLoad_; }),
                 roots_.end());
    pointerDownTarget_.Reset();
    activeScene_ = name;
    auto it = scenes_.find(name);
    BeginBatch();
    it->second(*this);
    EndBatch();
}

void Engine::RegisterTemplate(const std::string& name, TemplateFactory factory) {
    templates_[name] = std::move(factory);
}

GameObject* Engine::Instantiate(const ObjectTemplate& tpl, GameObject* parent) {
    return Instantiate(tpl.name, parent);
}

GameObject* Engine::Instantiate(const std::string& name, GameObject* parent) {
    auto it = templates_.find(name);
    if (it == templates_.end()) {
        Log::Err("object template '{}' is not registered", name);
        return nullptr;
    }
    BeginBatch();
    GameObject* obj = it->second(*this, parent);
    EndBatch();
    return obj;
}

void Engine::EndBatch() {
    if (batchDepth_ == 0) return;
    if (--batchDepth_ > 0) return;
    // Awake for every component built in the batch, in creation order; ones built by these
    // Awake calls are handled directly (the batch is closed by now).
    auto pending = std::move(pendingAwake_);
    pendingAwake_.clear();
    for (auto& ref : pending) {
        Component* c = ref.get();
        if (!c || c->destroyed_ || !c->gameObject_->activeInHierarchy()) continue;
        if (!c->awoken_) Awaken(c);
        if (c->enabled && !c->destroyed_ && !c->enabledCalled_ && c->gameObject_->activeInHierarchy()) {
            c->enabledCalled_ = true;
            c->OnEnable();
        }
    }
}

void Engine::Awaken(Component* c) {
    if (c->awoken_ || c->destroyed_) return;
    c->awoken_ = true;
    if (c->registered_ && !c->started_) {
        auto at = std::upper_bound(unstarted_.begin(), unstarted_.end(), c->seq_,
                                   [](uint64_t seq, const Component* x) { return seq < x->seq_; });
        unstarted_.insert(at, c);
    }
    c->Awake();
}

void Engine::Register(Component* c) {
    c->registered_ = true;
    c->seq_ = nextSeq_++;
    ++liveComponents_;
    if (c->hooks_ & kHookUpdate) {
        c->updateIndex_ = updaters_.size();
        updaters_.push_back(c);
    }
    if (c->hooks_ & kHookGui) {
        c->guiIndex_ = guis_.size();
        guis_.push_back(c);
    }
}

void Engine::Unregister(Component* c) {
    if (!c->registered_) return;
    c->registered_ = false;
    --liveComponents_;
    if ((c->hooks_ & kHookUpdate) && c->updateIndex_ < updaters_.size() && updaters_[c->updateIndex_] == c) {
        updaters_[c->updateIndex_] = nullptr;
        hookListsDirty_ = true;
    }
    if ((c->hooks_ & kHookGui) && c->guiIndex_ < guis_.size() && guis_[c->guiIndex_] == c) {
        guis_[c->guiIndex_] = nullptr;
        hookListsDirty_ = true;
    }
    if (c->awoken_ && !c->started_) {
        auto it = std::find(unstarted_.begin(), unstarted_.end(), c);
        if (it != unstarted_.end()) unstarted_.erase(it);
    }
}

size_t Engine::ComponentCount() const { return liveComponents_; }

bool Engine::AnyStartable() const {
    // isActiveAndEnabled, written out: it is asked of every waiting component every frame.
    for (const Component* c : unstarted_)
        if (c->enabled && !c->destroyed_ && c->gameObject_ && c->gameObject_->activeInHierarchy()) return true;
    return false;
}

void Engine::RunStarts() {
    // In creation order, over the components that existed when the step began; one woken by a
    // Start call is started in this same pass when it was created after the caller (as a walk
    // of every component in creation order would reach it), in the next frame otherwise.
    // Most waiting components sit on hidden objects for a whole battle: when none can start,
    // the walk below would start none either.
    if (!AnyStartable()) return;
    const uint64_t limit = nextSeq_;
    uint64_t last = 0;
    while (true) {
        auto it = std::upper_bound(unstarted_.begin(), unstarted_.end(), last,
                                   [](uint64_t seq, const Component* x) { return seq < x->seq_; });
        if (it == unstarted_.end() || (*it)->seq_ >= limit) break;
        Component* c = *it;
        last = c->seq_;
        if (c->isActiveAndEnabled()) {
            c->started_ = true;
            unstarted_.erase(it);
            c->Start();
        }
    }
}

GameObject* Engine::HitTest(Vec2 p) const {
    const std::vector<GameObject*>& order = RootsInDrawingOrder();
    for (size_t i = order.size(); i-- > 0;)
        if (GameObject* hit = TopHit(*order[i], p)) return hit;
    return nullptr;
}

GameObject* Engine::PointerTarget(Vec2 p) const {
    // Bubble to the first object (the hit one or a parent) that handles pointers.
    GameObject* target = HitTest(p);
    auto handles = [](GameObject* o) {
        for (const auto& c : o->components())
            if (c->isActiveAndEnabled() && c->HandlesPointer()) return true;
        return false;
    };
    while (target && !handles(target)) target = target->parent();
    return target;
}

void Engine::DispatchPointers() {
    // A tap is a down and an up event at one point in one frame. Between the two, only the
    // target's pointer-down hooks run; when none of them is a type's own (none is, so far),
    // nothing has moved and the up event has the same target: the tree is walked once a tap.
    bool downTargetHolds = false;
    Vec2 downPos{};
    for (const auto& e : input_.TakePointerEvents()) {
        input_.SetPointer(e.pos);
        GameObject* target = downTargetHolds && !e.down && e.pos.x == downPos.x && e.pos.y == downPos.y
                                 ? pointerDownTarget_.get()
                                 : PointerTarget(e.pos);
        downTargetHolds = false;
        if (e.down) {
            pointerDownTarget_ = target;
            bool hooked = false;
            if (target)
                for (size_t i = 0; i < target->components().size(); ++i) {
                    Component* c = target->components()[i].get();
                    if (c->isActiveAndEnabled() && c->HandlesPointer()) {
                        hooked = hooked || (c->hooks_ & kHookPointerDown);
                        c->OnPointerDown();
                    }
                }
            downTargetHolds = !hooked;
            downPos = e.pos;
            continue;
        }
        GameObject* down = pointerDownTarget_.get();
        pointerDownTarget_.Reset();
        if (!target || target != down) continue;
        for (size_t i = 0; i < target->components().size(); ++i) {
            Component* c = target->components()[i].get();
            if (c->isActiveAndEnabled() && c->HandlesPointer()) c->OnPointerClick();
        }
    }
}

void Engine::AdvanceTime() {
    const double now = clock_.Now();
    double dt = firstStep_ ? 0.0 : now - lastClock_;
    firstStep_ = false;
    lastClock_ = now;
    if (dt < 0) dt = 0;
    if (dt > time_.maximumDeltaTime) dt = time_.maximumDeltaTime;
    time_.unscaledDeltaTime = static_cast<float>(dt);
    time_.deltaTime = static_cast<float>(dt * time_.timeScale);
    time_.time += dt * time_.timeScale;
    time_.realtimeSinceStartup += dt;
    ++time_.frameCount;
}

inline bool Engine::QuietPlan::Ask(const std::vector<Component*>& list, uint32_t i) {
    const Component* c = list[i];
    uint8_t& answer = answers[i];
    if (!Runs(c)) {
        // On an inactive object: out until some object's activity changes.
        if (c && !c->destroyed_ && !c->gameObject_->activeInHierarchy()) {
            answer = kQuietParked;
            return true;
        }
        answer = kQuietSkip;
        // Disabled on an active object: `enabled` may be set back at any time, so keep looking.
        if (c && c->started_ && !c->destroyed_ && !c->enabled && c->gameObject_->activeInHierarchy())
            watched.push_back(i);
        return true;
    }
    switch (c->QuietFrameWork()) {
        case Component::FrameWork::Acts: return false;
        case Component::FrameWork::Animates: answer = kQuietRun; break;
        case Component::FrameWork::Idle: answer = kQuietSkip; break;
        case Component::FrameWork::IdleUntilEvent: answer = kQuietSkipRun; return true;
    }
    watched.push_back(i);
    return true;
}

int Engine::QuietPlan::Make(const std::vector<Component*>& list, bool keepParked) {
    // Every parked mark was made while the activities and the list stood as they stand now, or
    // it is cleared here; entries added since are asked.
    if (keepParked && answers.size() <= list.size())
        answers.resize(list.size(), kQuietSkip);
    else
        answers.assign(list.size(), kQuietSkip);
    watched.clear();
    for (uint32_t i = 0; i < list.size(); ++i) {
        if (keepParked && answers[i] == kQuietParked) continue;
        if (!Ask(list, i)) return static_cast<int>(i);
    }
    return -1;
}

int Engine::QuietPlan::Renew(const std::vector<Component*>& list) {
    // Ask files the entries that stay watched again, in the same (list) order.
    asking.swap(watched);
    watched.clear();
    for (const uint32_t i : asking)
        if (!Ask(list, i)) return static_cast<int>(i);
    return -1;
}

template <typename Hook>
void Engine::QuietPlan::RunAnimating(const std::vector<Component*>& list, Hook hook) const {
    for (const uint32_t i : watched)
        if (i < list.size() && answers[i] == kQuietRun && Runs(list[i])) hook(list[i]);
}

bool Engine::QuietAhead() {
    if (input_.HasPointerEvents() || !destroyQueue_.empty() || !componentDestroyQueue_.empty() ||
        !pendingScene_.empty())
        return false;
    if (AnyStartable()) return false;
    // Each answer is kept for the quiet frame's own walk, so a hook is asked once a frame. Over a
    // run of quiet frames only the watched entries are asked again, as long as no list changed
    // and no object's activity did.
    // Cheap checks first: a due sequence, call or tween end makes a full frame whatever the hooks say.
    if (scheduler_.AnyDue() || tweens_.AnyEnding(time_)) {
        quietPlanValid_ = false;
        return false;
    }
    // A hook that acted in the frame before often acts again: asking it first spares asking
    // the rest (the answers are pure queries, so the order of asking changes nothing).
    if (lastActor_.list && lastActor_.index < lastActor_.list->size()) {
        const Component* c = (*lastActor_.list)[lastActor_.index];
        if (c == lastActor_.component && Runs(c) && c->QuietFrameWork() == Component::FrameWork::Acts) {
            quietPlanValid_ = false;
            return false;
        }
    }
    lastActor_ = {};
    const bool sameShape = quietPlanSweeps_ == hookListSweeps_ && quietPlanActivity_ == activityChanges_;
    const bool continuing = lastFrameQuiet_ && quietPlanValid_ && sameShape &&
                            quietUpdates_.answers.size() == updaters_.size() &&
                            quietGuis_.answers.size() == guis_.size();
    quietPlanSweeps_ = hookListSweeps_;
    quietPlanActivity_ = activityChanges_;
    quietPlanValid_ = false;
    for (auto [list, plan] : {std::pair{&updaters_, &quietUpdates_}, std::pair{&guis_, &quietGuis_}}) {
        const int actor = continuing ? plan->Renew(*list) : plan->Make(*list, sameShape);
        if (actor >= 0) {
            lastActor_ = {list, static_cast<uint32_t>(actor), (*list)[actor]};
            return false;
        }
    }
    quietPlanValid_ = true;
    return true;
}

void Engine::RunQuietFrame() {
    // The calls of a full frame less those proven to do nothing, in the same order.
    // Animates components touch nothing a hook's answer reads, so the answers still hold.
    quietUpdates_.RunAnimating(updaters_, [](Component* c) { c->Update(); });
    if (!tweens_.Empty()) tweens_.Step(time_);
    // Nothing was queued when the frame began; a hook or tween callback that queued a
    // destruction or a scene change all the same has it done in this frame, as in a full one.
    if (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) RunDestroyQueue();
    ApplyPendingScene();
    quietGuis_.RunAnimating(guis_, [](Component* c) { c->OnGUI(); });
    if (hookListsDirty_) SweepHookLists();
}

void Engine::Step() {
    // 1. time
    AdvanceTime();

    // 2. input
    input_.BeginFrame();
    lastFrameQuiet_ = quietMode_ != QuietFrames::Off && QuietAhead();
    if (lastFrameQuiet_) {
        ++quietFrameCount_;
        if (quietMode_ == QuietFrames::Skip) {
            RunQuietFrame();
            return;
        }
    }
    DispatchPointers();

    // 3. Start, 4. Update - components added during a walk wait for the next one.
    RunStarts();
    size_t count = updaters_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = updaters_[i];
        if (Runs(c)) c->Update();
    }

    // 5. sequences, 6. scheduled calls, 7. tweens
    scheduler_.StepRoutines();
    scheduler_.StepInvokes();
    tweens_.Step(time_);

    // 8. deferred destruction
    RunDestroyQueue();

    // 9. scene change
    ApplyPendingScene();

    // 10. GUI pass
    count = guis_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = guis_[i];
        if (Runs(c)) c->OnGUI();
    }

    if (hookListsDirty_) SweepHookLists();
}

void Engine::ApplyPendingScene() {
    if (pendingScene_.empty()) return;
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    ChangeScene(name);
}

void Engine::SweepHookLists() {
    updaters_.erase(std::remove(updaters_.begin(), updaters_.end(), nullptr), updaters_.end());
    for (size_t i = 0; i < updaters_.size(); ++i) updaters_[i]->updateIndex_ = i;
    guis_.erase(std::remove(guis_.begin(), guis_.end(), nullptr), guis_.end());
    for (size_t i = 0; i < guis_.size(); ++i) guis_[i]->guiIndex_ = i;
    hookListsDirty_ = false;
    ++hookListSweeps_;
}

void Engine::RunDestroyQueue() {
    // Destroy hooks may destroy more; keep going until the queues are empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& ref : comps) {
            Component* c = ref.get();
            if (!c || c->destroyed_) continue;
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->OnDisable();
            }
            c->destroyed_ = true;
            if (c->awoken_) c->OnDestroy();
            scheduler_.StopAllOf(c);
            scheduler_.CancelInvoke(c, {});
            tweens_.KillOwner(c);
            GameObject* o = c->gameObject_;
            auto& list = o->components_;
            for (auto it = list.begin(); it != list.end(); ++it)
                if (it->get() == c) {
                    Unregister(c);
                    list.erase(it);
                    break;
                }
        }
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : objs)
            if (GameObject* o = ref.get()) DestroyNow(o);
    }
}

void Engine::DestroyNow(GameObject* object) {
    object->CallDestroyHooks();
    auto& list = object->parent_ ? object->parent_->children_ : roots_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == object) {
            list.erase(it);  // frees the subtree; its ids read as empty from now on
            return;
        }
}

}  // namespace lumora
