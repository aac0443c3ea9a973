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
}  // namespace

void Engine::Walk(const std::function<void(GameObject&)>& visit, bool activeOnly) const {
    std::vector<GameObject*> order;
    order.reserve(roots_.size());
    for (const auto& r : roots_) order.push_back(r.get());
    std::stable_sort(order.begin(), order.end(),
                     [](const GameObject* a, const GameObject* b) { return a->sortingOrder < b->sortingOrder; });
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
    c->Awake();
}

void Engine::Register(Component* c) {
    c->listIndex_ = components_.size();
    components_.push_back(c);
}

void Engine::Unregister(Component* c) {
    if (c->listIndex_ < components_.size() && components_[c->listIndex_] == c) {
        components_[c->listIndex_] = nullptr;
        componentsDirty_ = true;
    }
}

size_t Engine::ComponentCount() const {
    size_t n = 0;
    for (auto* c : components_)
        if (c) ++n;
    return n;
}

GameObject* Engine::HitTest(Vec2 p) const {
    GameObject* hit = nullptr;
    Walk([&](GameObject& o) {
        if (o.transform.size.x <= 0 || o.transform.size.y <= 0) return;
        if (!o.WorldRect().Contains(p.x, p.y)) return;
        for (const auto& c : o.components())
            if (c->isActiveAndEnabled() && c->BlocksRaycasts()) {
                hit = &o;
                return;
            }
    });
    return hit;
}

void Engine::DispatchPointer(const Input::PointerEvent& e) {
    input_.SetPointer(e.pos);
    GameObject* hit = HitTest(e.pos);
    // Bubble to the first object (the hit one or a parent) that handles pointers.
    GameObject* target = hit;
    auto handles = [](GameObject* o) {
        for (const auto& c : o->components())
            if (c->isActiveAndEnabled() && c->HandlesPointer()) return true;
        return false;
    };
    while (target && !handles(target)) target = target->parent();
    if (e.down) {
        pointerDownTarget_ = target;
        if (target)
            for (size_t i = 0; i < target->components().size(); ++i) {
                Component* c = target->components()[i].get();
                if (c->isActiveAndEnabled() && c->HandlesPointer()) c->OnPointerDown();
            }
        return;
    }
    GameObject* down = pointerDownTarget_.get();
    pointerDownTarget_.Reset();
    if (!target || target != down) return;
    for (size_t i = 0; i < target->components().size(); ++i) {
        Component* c = target->components()[i].get();
        if (c->isActiveAndEnabled() && c->HandlesPointer()) c->OnPointerClick();
    }
}

void Engine::Step() {
    // 1. time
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

    // 2. input
    input_.BeginFrame();
    for (const auto& e : input_.TakePointerEvents()) DispatchPointer(e);

    // 3. Start, 4. Update - components added during a walk wait for the next one.
    size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && !c->started_ && c->awoken_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->Start();
        }
    }
    count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) c->Update();
    }

    // 5. sequences, 6. scheduled calls, 7. tweens
    scheduler_.StepRoutines();
    scheduler_.StepInvokes();
    tweens_.Step(time_);

    // 8. deferred destruction
    RunDestroyQueue();

    // 9. scene change
    if (!pendingScene_.empty()) {
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        ChangeScene(name);
    }

    // 10. GUI pass
    count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) c->OnGUI();
    }

    if (componentsDirty_) {
        components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
        for (size_t i = 0; i < components_.size(); ++i) components_[i]->listIndex_ = i;
        componentsDirty_ = false;
    }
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
