#include "framework_services/ads/AdsNative.h"

#include <utility>

#include "platform/Engine.h"
#include "platform/tasks/Completion.h"

namespace OrvaneLib {

AdsNative::AdsNative() : sdk_(platform::Engine::Current().System<platform::AdvertSdk>()) {}

platform::Task<bool> AdsNative::InitAsync(AdsEventSink onEvent,
                                          std::shared_ptr<const OrvaneLibSettings> settings) {
    _forwardEvent = std::move(onEvent);
    _settings = std::move(settings);
    // The SDK answers on its own thread; the completion brings the answer back to the main thread.
    platform::Completion<bool> ready;
    sdk_.Initialize([ready](platform::AdvertSdkStatus /*status*/) mutable { ready.TrySetResult(true); });
    const bool answered = co_await ready;
    co_return answered;
}

}  // namespace OrvaneLib
