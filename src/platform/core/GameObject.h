#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace lumora {

class Engine;

// A node of the scene tree: a name, an active flag, a transform, children and components.
// Created through Engine::CreateObject (or GameObject::CreateChild); owned by its parent, or by
// the engine for root objects. Destroy through Engine::Destroy, which takes effect at the end of
// the frame.
class GameObject : public Object {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    std::string name;
    Transform transform;
    // Drawing order of root objects (higher draws later, on top); children follow their parent.
    int sortingOrder = 0;

    Engine& engine() const { return *engine_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* CreateChild(std::string childName);
    // Moves this object under `newParent` (nullptr: to the scene root), keeping its local transform.
    void SetParent(GameObject* newParent);
    int SiblingIndex() const;
    void SetAsLastSibling();

    // A direct child by name, or nullptr.
    GameObject* FindChild(const std::string& childName) const;
    // A descendant by name (depth first), or by path "a/b/c" of child names.
    GameObject* Find(const std::string& nameOrPath) const;

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c), FrameHooksOf<T>());
        return raw;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }

    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        // GetComponents' walk, straight into `out` (no list per object on the way).
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        for (const auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // World placement (parent chain; rotation is not applied to positions).
    Vec3 WorldPosition() const;
    Vec3 WorldScale() const;
    void SetWorldPosition(Vec3 p);
    // The object's rectangle on the canvas (size x world scale, centred on its world position).
    Rect WorldRect() const;

    bool destroyPending() const { return destroyPending_; }
    bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }

private:
    friend class Engine;
    void Attach(std::unique_ptr<Component> component, uint8_t hooks);
    void PropagateActive(bool becameActive, bool origin = true);
    void RefreshHierarchyFlags();
    void CallDestroyHooks();

    Engine* engine_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool dontDestroyOnLoad_ = false;
};

}  // namespace lumora
