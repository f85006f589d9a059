#include "framework/account/GoogleSignInBridge.h"

#include <utility>

#include "framework/account/SignInResult.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

namespace OrvaneLib {

GoogleSignInBridge& GoogleSignInBridge::EnsureInstance() {
    if (GoogleSignInBridge* existing = platform::Object::FindFirstObjectByType<GoogleSignInBridge>()) {
        return *existing;
    }
    platform::GameObject& object = platform::GameObject::Create(kObjectName);
    platform::Object::DontDestroyOnLoad(object);
    return object.AddComponent<GoogleSignInBridge>();
}

void GoogleSignInBridge::SignIn(const Callback& callback) {
    if (callback) {
        callback(false, std::nullopt, std::nullopt);
    }
}

void GoogleSignInBridge::OnSignInSuccess(const std::string& json) {
    Callback callback = std::exchange(_callback, nullptr);
    if (!callback) {
        return;
    }
    const std::optional<SignInResult> result = platform::JsonDecodeText<SignInResult>(json);
    if (result) {
        callback(true, result->userId, result->idToken);
    } else {
        callback(false, std::nullopt, std::nullopt);
    }
}

void GoogleSignInBridge::OnSignInFailed(const std::string& /*error*/) {
    if (Callback callback = std::exchange(_callback, nullptr)) {
        callback(false, std::nullopt, std::nullopt);
    }
}

}  // namespace OrvaneLib
