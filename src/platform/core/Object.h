#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace lumora {

// A versioned id: a slot in the registry plus the generation that slot had when the object
// was registered. Generation 0 means "no object".
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;
    friend bool operator==(ObjectId a, ObjectId b) {
        return a.slot == b.slot && a.generation == b.generation;
    }
};

class Object;

// Maps ids to live objects. A destroyed object's slot gets a new generation, so every old id
// (and every Ref built from it) reads as empty from then on. The lookup is inline: every Ref use
// goes through it, hundreds of times a frame.
class ObjectRegistry {
public:
    static ObjectId Register(Object* object);
    static void Unregister(ObjectId id);
    static Object* Get(ObjectId id) {
        if (id.generation == 0 || id.slot >= viewSize_) return nullptr;
        const Slot& s = view_[id.slot];
        return s.generation == id.generation ? s.object : nullptr;
    }
    static size_t LiveCount();

    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };

private:
    friend struct RegistryStore;
    // The slots as the lookup reads them: plain values, constant-initialised, kept in step with
    // the store in Object.cpp whenever it grows (and cleared when it goes at exit).
    static inline const Slot* view_ = nullptr;
    static inline size_t viewSize_ = 0;
};

// Base of everything the engine can hand out weak references to (objects and components).
class Object {
public:
    Object() : id_(ObjectRegistry::Register(this)) {}
    virtual ~Object() { ObjectRegistry::Unregister(id_); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }

private:
    ObjectId id_;
};

// Weak reference to an engine object. Validated on every use: after the object is destroyed
// it reads as empty, never as a dangling pointer. Cheap to copy; keep these across frames,
// never raw pointers.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    Ref(T* object) : id_(object ? object->Id() : ObjectId{}) {}  // NOLINT(google-explicit-constructor)

    T* get() const { return static_cast<T*>(ObjectRegistry::Get(id_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool Empty() const { return get() == nullptr; }
    void Reset() { id_ = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    ObjectId id_{};
};

}  // namespace lumora
