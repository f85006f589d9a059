#pragma once

#include <string>
#include <utility>

#include "framework/ManagerRef.h"
#include "platform/Engine.h"
#include "platform/device/BuildTarget.h"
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

// CreateServiceImpl, kept in the manager's field for its implementation.
template <class Impl, class I>
I& CreateServiceImplInto(platform::Component& manager, std::string serviceName, ManagerRef<I>& field) {
    Impl& created = CreateServiceImpl<Impl>(manager, std::move(serviceName));
    field.Set(created);
    return created;
}

// The start of a service whose manager only makes its implementation and waits for the implementation's
// own start. A manager that already has an implementation keeps it and starts nothing.
template <class Impl, class I>
platform::Task<void> StartServiceImpl(platform::Component& manager, std::string serviceName,
                                      ManagerRef<I>& impl) {
    if (impl.get() != nullptr) {
        return platform::CompletedTask();
    }
    return CreateServiceImplInto<Impl>(manager, std::move(serviceName), impl).InitAsync();
}

// StartServiceImpl with the implementation of the running target: IOSImpl on iOS, HostAppImpl inside
// the host app, AndroidImpl on Android and on the web page, which has no variant of its own.
template <class AndroidImpl, class IOSImpl, class HostAppImpl, class I>
platform::Task<void> StartServiceImplOfTarget(platform::Component& manager, std::string serviceName,
                                              ManagerRef<I>& impl) {
    switch (platform::Engine::Current().application().target()) {
        case platform::BuildTarget::iOS:
            return StartServiceImpl<IOSImpl>(manager, std::move(serviceName), impl);
        case platform::BuildTarget::HostApp:
            return StartServiceImpl<HostAppImpl>(manager, std::move(serviceName), impl);
        case platform::BuildTarget::Android:
        case platform::BuildTarget::Web:
            break;
    }
    return StartServiceImpl<AndroidImpl>(manager, std::move(serviceName), impl);
}

}  // namespace OrvaneLib
