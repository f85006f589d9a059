#include "framework/account/AccountApple.h"

namespace OrvaneLib {

platform::Task<std::string> AccountApple::GetUserKeyAsync() {
    return _TryGetAppleUserKeyOnceAsync();
}

platform::Task<std::string> AccountApple::_TryGetAppleUserKeyOnceAsync() {
    return platform::Task<std::string>::FromResult(StoredUidOrRandomKey());
}

platform::Task<std::optional<std::string>> AccountApple::KeyStepAsync(bool bearerTokenHeld) {
    if (bearerTokenHeld) {
        return platform::Task<std::optional<std::string>>::FromResult(std::optional<std::string>());
    }
    return platform::Task<std::optional<std::string>>::FromResult(StoredUidOrRandomKey());
}

}  // namespace OrvaneLib
