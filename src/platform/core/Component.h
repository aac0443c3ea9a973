#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace lumora {

class Engine;
class GameObject;
struct Transform;

// Base of every behaviour attached to a GameObject. The engine calls the hooks:
//   Awake      - created: as soon as it is added to an active object, or when its object first
//                becomes active, or at the end of the assembly of the scene/template it is in
//                (so that the assembly can wire its fields first);
//   OnEnable   - shown: after Awake, and whenever its object becomes active in the hierarchy;
//   Start      - before the first frame: once, in the frame step before its first Update;
//   Update     - each frame while it is enabled and its object is active in the hierarchy;
//   OnDisable  - hidden: its object stops being active in the hierarchy, or it is destroyed;
//   OnDestroy  - destroyed (deferred to the end of the frame).
class Component : public Object {
public:
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled = true;
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Overlay logic run once per frame after the scene step (the fade overlay counts here).
    virtual void OnGUI() {}

    // What this component's Update/OnGUI would do in the coming frame, asked (after the frame's
    // time step) of every started, active component that has one, to find quiet frames: frames
    // in which nothing but presentation moves, so a headless run may step them cheaply.
    //   Acts     - anything may happen (the default; the frame is a full one);
    //   Animates - it only moves or tints its own objects from time and their state (a pose, a
    //              fade, a layout): it still runs in a quiet frame, with the same calls;
    //   Idle     - its hook provably does nothing in this frame, so a quiet frame leaves it out;
    //   IdleUntilEvent - Idle, and it stays so over the quiet frames that follow: its answer
    //              reads only what changes in a full frame (game state, never time, input or
    //              what Animates hooks move), so it is not asked again until a full frame.
    enum class FrameWork { Acts, Animates, Idle, IdleUntilEvent };
    virtual FrameWork QuietFrameWork() const { return FrameWork::Acts; }

    // Pointer routing. A tap goes to the top-most object whose rectangle holds it and that has a
    // component answering BlocksRaycasts(); the click then goes to the first object from there
    // up the parent chain with a component answering HandlesPointer().
    virtual bool BlocksRaycasts() const { return false; }
    virtual bool HandlesPointer() const { return false; }
    virtual void OnPointerDown() {}
    virtual void OnPointerClick() {}

    // Timed sequences owned by this component; they stop when its object is destroyed.
    RoutineHandle StartCoroutine(Routine routine, std::string name = {});
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Runs `fn` once after `delay` seconds of game time; the name is kept for logs and tests.
    void Invoke(const std::string& name, float delay, std::function<void()> fn);
    void CancelInvoke(const std::string& name = {});
    bool IsInvoking(const std::string& name) const;

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
    bool destroyed_ = false;
    bool registered_ = false;
    uint8_t hooks_ = 0;       // which of Update/OnGUI/OnPointerDown the concrete type overrides
    uint64_t seq_ = 0;        // creation order in its engine
    size_t updateIndex_ = 0;  // slot in the engine's Update list
    size_t guiIndex_ = 0;     // slot in the engine's OnGUI list
};

// Which per-frame hooks a component type overrides, so that a frame calls only those. A hook
// that cannot be named from here (declared private in the type) counts as overridden.
// The pointer-down hook counts too: a tap's up event can take the down event's hit when no
// pointer-down hook ran in between.
enum : uint8_t { kHookUpdate = 1, kHookGui = 2, kHookPointerDown = 4 };
template <typename T>
concept KeepsBaseUpdate = requires {
    { &T::Update } -> std::same_as<void (Component::*)()>;
};
template <typename T>
concept KeepsBaseGui = requires {
    { &T::OnGUI } -> std::same_as<void (Component::*)()>;
};
template <typename T>
concept KeepsBasePointerDown = requires {
    { &T::OnPointerDown } -> std::same_as<void (Component::*)()>;
};
template <typename T>
constexpr uint8_t FrameHooksOf() {
    uint8_t hooks = 0;
    if constexpr (!KeepsBaseUpdate<T>) hooks |= kHookUpdate;
    if constexpr (!KeepsBaseGui<T>) hooks |= kHookGui;
    if constexpr (!KeepsBasePointerDown<T>) hooks |= kHookPointerDown;
    return hooks;
}

}  // namespace lumora
