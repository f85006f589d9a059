#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/BoundedLog.h"
#include "platform/EngineSystem.h"
#include "platform/tasks/Task.h"

namespace platform {

class Engine;
class MainThreadQueue;

// What the back-end SDK's dependency check found on the device.
enum class BackendDependencyStatus { Available, Missing, UpdateRequired, Disabled, Other };

// A sign-in through an outside OAuth provider, as the app asks the back-end SDK's authentication
// service for it.
struct FederatedSignInRequest {
    std::string providerId;
    std::vector<std::string> scopes;
};

// How a federated sign-in ended: the signed-in user's id, or a fault or a cancellation.
struct FederatedSignInReport {
    enum class Outcome { SignedIn, Faulted, Canceled };

    Outcome outcome = Outcome::Faulted;
    std::string userId;  // SignedIn only
    std::string error;   // Faulted only

    static FederatedSignInReport SignedIn(std::string userId) {
        return {Outcome::SignedIn, std::move(userId), {}};
    }
    static FederatedSignInReport Faulted(std::string error) {
        return {Outcome::Faulted, {}, std::move(error)};
    }
    static FederatedSignInReport Canceled() { return {Outcome::Canceled, {}, {}}; }
};

// The mobile analytics and back-end SDK on a machine without that SDK. Its start-up check answers as a
// test scripts it (available unless told otherwise) and counts the checks. Its federated sign-in
// behaves like a desktop without a sign-in service: each one reports a fault, in the next frame on the
// main thread. Tests script other answers (a user, a cancellation, no answer until they give one, a
// failure to start) and read the sign-ins asked for.
class BackendSdk final : public EngineSystem {
public:
    // The provider id of Google accounts.
    static constexpr const char* kGoogleProviderId = "google.com";
    static constexpr const char* kNoSignInService = "federated sign-in is not available on this device";

    using SignInReportHandler = std::function<void(const FederatedSignInReport&)>;

    explicit BackendSdk(Engine& engine);
    void Step(FramePhase /*phase*/) override {}

    // Checks the SDK's dependencies and fixes what it can. Fails with std::runtime_error carrying the
    // scripted message when a failure is scripted.
    Task<BackendDependencyStatus> CheckAndFixDependenciesAsync();

    // Scripting: the status later checks answer, or a failure they raise (none: answer the status).
    void dependencyStatus(BackendDependencyStatus value) { status_ = value; }
    void failure(std::optional<std::string> message) { failure_ = std::move(message); }
    std::size_t checkCount() const { return checks_; }

    // Starts a sign-in; its one report reaches `report` later, on the main thread. Throws
    // std::runtime_error when a failure to start is scripted.
    void FederatedSignIn(FederatedSignInRequest request, SignInReportHandler report);

    // Scripting of later sign-ins: the report they give (none: they give none until AnswerPending), or
    // a failure to start them.
    void signInAnswer(std::optional<FederatedSignInReport> answer) { signInAnswer_ = std::move(answer); }
    void signInFailsToStart(bool value) { signInFailsToStart_ = value; }
    // Reports on every sign-in still waiting for its answer (in the next frame); how many there were.
    std::size_t AnswerPending(const FederatedSignInReport& report);
    const BoundedLog<FederatedSignInRequest>& signIns() const { return signIns_; }

private:
    void Deliver(SignInReportHandler report, FederatedSignInReport answer) const;

    BackendDependencyStatus status_ = BackendDependencyStatus::Available;
    std::optional<std::string> failure_;
    std::size_t checks_ = 0;

    std::shared_ptr<MainThreadQueue> mainQueue_;
    std::optional<FederatedSignInReport> signInAnswer_ = FederatedSignInReport::Faulted(kNoSignInService);
    bool signInFailsToStart_ = false;
    std::vector<SignInReportHandler> pendingSignIns_;
    BoundedLog<FederatedSignInRequest> signIns_;
};

}  // namespace platform
