#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace lumora {

// Where a lower layer finds the one implementation of an interface it calls, registered by the
// component of a higher layer that implements it. The slot reads empty once that component is
// destroyed, exactly like a Ref to it, so a caller never reaches a dead implementation.
template <typename Interface>
class ServiceSlot {
public:
    void Register(Component& owner, Interface& service) {
        owner_ = Ref<Component>(&owner);
        service_ = &service;
    }
    // Empties the slot if `owner` holds it (a component that gives up its role before it dies).
    void Withdraw(const Component& owner) {
        if (owner_.get() == &owner) {
            owner_.Reset();
            service_ = nullptr;
        }
    }
    Interface* Get() const { return owner_ ? service_ : nullptr; }

private:
    Ref<Component> owner_;
    Interface* service_ = nullptr;
};

}  // namespace lumora
