/*
 * Creates the analytics implementation for the build target, starts it, and passes events to
 * background jobs. A job reaches the implementation through a shared delivery handle, which is
 * detached when the implementation's destroy token fires or when the manager is destroyed.
 * InitAsync must have run StartImpl before events go anywhere; until then LogEventAsync completes
 * without starting a job.
 */
#include "framework_services/analytics/AnalyticsManager.h"

#include <utility>

#include "framework/BackgroundRunner.h"
#include "framework_services/ServiceImpl.h"
#include "framework_services/analytics/AnalyticsNative.h"
#include "framework_services/analytics/AnalyticsWeb.h"
#include "platform/Engine.h"
#include "platform/scene/Ref.h"
#include "platform/time/Time.h"

namespace OrvaneLib {

namespace {

// Pairs the implementation with its destroy token. IAnalyticsImpl does not offer the token, so
// MakeImpl takes it while the concrete type is still known.
struct MadeImpl {
    IAnalyticsImpl& impl;
    platform::CancellationToken destroyed;
};

template <class Impl>
MadeImpl MakeImpl(AnalyticsManager& manager, ManagerRef<IAnalyticsImpl>& field) {
    Impl& impl = CreateServiceImpl<Impl>(manager, "Analytics");
    field.Set(impl);
    return {impl, impl.destroyCancellationToken()};
}

// The web page has the analytics functions of its own; every other target has the mobile SDK.
MadeImpl MakeImplFor(platform::BuildTarget target, AnalyticsManager& manager,
                     ManagerRef<IAnalyticsImpl>& field) {
    return target == platform::BuildTarget::Web ? MakeImpl<AnalyticsWeb>(manager, field)
                                                : MakeImpl<AnalyticsNative>(manager, field);
}

}  // namespace

platform::Task<bool> AnalyticsManager::InitAsync() {
    if (_impl.get() != nullptr) {
        co_return started_;
    }
    const platform::Ref<AnalyticsManager> self(this);
    platform::Task<bool> start = StartImpl();
    const bool started = co_await start;
    // The manager may have been destroyed during the wait, so its members are touched only after
    // this check.
    if (!self.alive()) {
        co_return started;
    }
    started_ = started;
    if (started) {
        std::vector<AnalyticsLogParam> parameters{
            {"platform", platform::Engine::Current().application().platformName()},
            {"timestamp", platform::Time::UtcNow().Format("o")},
        };
        platform::Task<void> sent = LogEventAsync("app_initialized", std::move(parameters));
        // The start therefore answers only after the worker has handed on this first event.
        co_await sent;
    }
    co_return started;
}

platform::Task<bool> AnalyticsManager::StartImpl() {
    const MadeImpl made = MakeImplFor(platform::Engine::Current().application().target(), *this, _impl);
    delivery_ = std::make_shared<AnalyticsDelivery>(made.impl);
    // The callback holds its own share of the handle and never touches the manager.
    implDestroyed_ = made.destroyed.Register([delivery = delivery_] { delivery->Detach(); });
    return made.impl.InitAsync();
}

platform::Task<void> AnalyticsManager::LogEventAsync(std::string eventName,
                                                     std::vector<AnalyticsLogParam> paramList) {
    if (!delivery_) {
        co_return;
    }
    // The job owns its copies of the name and the list: the caller's may change once this returns.
    platform::Task<void> job =
        BackgroundRunner::Run([delivery = delivery_, name = std::move(eventName),
                               params = std::move(paramList)] { delivery->Deliver(name, params); });
    co_await job;
}

void AnalyticsManager::OnDestroy() {
    if (delivery_) {
        // Queued jobs keep the handle alive after the manager is gone; from here on they find it
        // empty and send nothing.
        delivery_->Detach();
    }
}

}  // namespace OrvaneLib
