#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/scene/Behaviour.h"

namespace OrvaneLib {

// The receiver a native Google sign-in plug-in would report to, by message to the object named
// "GoogleSignInBridge". There is no such plug-in: a sign-in asked of the bridge fails at once, and the
// logins go through the back-end SDK instead. Nothing in the app calls it.
class GoogleSignInBridge final : public platform::Behaviour {
public:
    static constexpr const char* kObjectName = "GoogleSignInBridge";

    // Success flag, user id, id token.
    using Callback = std::function<void(bool success, std::optional<std::string> userId,
                                        std::optional<std::string> idToken)>;

    // The bridge on its persistent object "GoogleSignInBridge", made when there is none.
    static GoogleSignInBridge& EnsureInstance();

    // Reports failure to the callback at once; it neither keeps the callback nor starts a sign-in.
    static void SignIn(const Callback& callback);

    // The plug-in's reports: a success as JSON {"userId", "idToken"} (text that is not such JSON
    // reports failure), and a failure whose text is not used. Each goes to the pending callback, if
    // any, which is then dropped.
    void OnSignInSuccess(const std::string& json);
    void OnSignInFailed(const std::string& error);

    // The callback of the sign-in in progress; none, since SignIn keeps none.
    Callback _callback;
};

}  // namespace OrvaneLib
