#include "framework/account/AccountGuest.h"

#include "platform/Engine.h"
#include "platform/device/Application.h"
#include "platform/random/Guid.h"

namespace OrvaneLib {

platform::Task<std::string> AccountGuest::GetUserKeyAsync() {
    return platform::Task<std::string>::FromResult(std::string());
}

platform::Task<std::optional<std::string>> AccountGuest::KeyStepAsync(bool /*bearerTokenHeld*/) {
    return platform::Task<std::optional<std::string>>::FromResult(_GetGuestUserKey());
}

std::string AccountGuest::_GetGuestUserKey() {
    std::string uid = StoredUid();
    if (!uid.empty()) {
        return uid;
    }
    std::string device = platform::Engine::Current().application().deviceUniqueIdentifier();
    if (!device.empty() && device != platform::Application::kNoDeviceId) {
        return device;
    }
    return platform::Guid::NewText().value_or(std::string());
}

}  // namespace OrvaneLib
