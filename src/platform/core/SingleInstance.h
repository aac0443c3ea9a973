#pragma once
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace lumora {

// The pattern of components that live for the whole run: the object survives scene changes;
// if an instance already lives, this copy destroys its own object (at the end of the frame) and
// the first one stays. Returns true when `self` is the live instance. What a discarded copy
// still does is the caller's business.
template <typename T>
bool KeepFirstInstance(T* self, Ref<T>& instance) {
    self->engine().DontDestroyOnLoad(self->gameObject());
    if (instance && instance.get() != self) {
        self->engine().Destroy(self->gameObject());
        return false;
    }
    instance = self;
    return true;
}

}  // namespace lumora
