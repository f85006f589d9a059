#pragma once

#include <concepts>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace OrvaneLib {

// A weak handle to a framework manager (or a manager's implementation) seen through its interface I:
// empty until one is set, and empty again once its object is destroyed.
template <class I>
class ManagerRef {
public:
    template <class M>
    requires std::derived_from<M, platform::Component> && std::derived_from<M, I>
    void Set(M& manager) {
        owner_ = manager;
        manager_ = &manager;
    }
    void reset() {
        owner_.reset();
        manager_ = nullptr;
    }

    // The manager, or null.
    I* get() const { return owner_.alive() ? manager_ : nullptr; }

private:
    platform::Ref<platform::Component> owner_;
    I* manager_ = nullptr;
};

}  // namespace OrvaneLib
