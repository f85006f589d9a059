#include "framework_services/analytics/AnalyticsManager.h"

#include <utility>

#include "framework/BackgroundRunner.h"
#include "framework_services/ServiceImpl.h"
#include "framework_services/analytics/AnalyticsNative.h"
#include "platform/Engine.h"
#include "platform/scene/Ref.h"
#include "platform/time/Time.h"

namespace OrvaneLib {

platform::Task<bool> AnalyticsManager::InitAsync() {
    if (_impl.get() != nullptr) {
        co_return started_;
    }
    AnalyticsNative& impl = CreateServiceImpl<AnalyticsNative>(*this, "Analytics");
    _impl.Set(impl);
    delivery_ = std::make_shared<AnalyticsDelivery>(impl);
    implDestroyed_ = impl.destroyCancellationToken().Register([delivery = delivery_] { delivery->Detach(); });

    const platform::Ref<AnalyticsManager> self(this);
    platform::Task<bool> start = impl.InitAsync();
    const bool started = co_await start;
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
        co_await sent;
    }
    co_return started;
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
        delivery_->Detach();
    }
}

}  // namespace OrvaneLib
