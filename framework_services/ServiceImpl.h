#pragma once

#include <string>
#include <utility>

#include "framework/ManagerRef.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Task.h"

namespace OrvaneLib {

// A service's implementation lives on a child of its manager's object, named after the service, so it
// lasts exactly as long as the manager does (across scene loads included).
template <class Impl>
Impl& CreateServiceImpl(platform::Component& manager, std::string serviceName) {
    platform::GameObject& holder =
        platform::GameObject::Create(std::move(serviceName), &manager.gameObject());
    return holder.AddComponent<Impl>();
}

// The start of a service whose manager only makes its implementation and waits for the implementation's
// own start. A manager that already has an implementation keeps it and starts nothing.
template <class Impl, class I>
platform::Task<void> StartServiceImpl(platform::Component& manager, std::string serviceName,
                                      ManagerRef<I>& impl) {
    if (impl.get() != nullptr) {
        return platform::CompletedTask();
    }
    Impl& created = CreateServiceImpl<Impl>(manager, std::move(serviceName));
    impl.Set(created);
    return created.InitAsync();
}

}  // namespace OrvaneLib
