/*
 * Answers dependency checks and sign-ins from the values a test has set. A sign-in is recorded
 * first, then refused, answered through the main-thread queue, or parked until AnswerPending sends
 * one report to all parked handlers by the same route.
 */
#include "platform/sdk/BackendSdk.h"

#include <stdexcept>

#include "platform/Engine.h"
#include "platform/tasks/MainThreadQueue.h"

namespace platform {

BackendSdk::BackendSdk(Engine& engine) : mainQueue_(engine.sharedMainQueue()) {}

Task<BackendDependencyStatus> BackendSdk::CheckAndFixDependenciesAsync() {
    ++checks_;
    if (failure_) {
        throw std::runtime_error(*failure_);
    }
    co_return status_;
}

void BackendSdk::FederatedSignIn(FederatedSignInRequest request, SignInReportHandler report) {
    signIns_.Add(std::move(request));
    if (signInFailsToStart_) {
        throw std::runtime_error("the federated sign-in could not start");
    }
    if (signInAnswer_) {
        // The scripted answer is copied, so it stays in force for later sign-ins.
        Deliver(std::move(report), *signInAnswer_);
    } else {
        pendingSignIns_.push_back(std::move(report));
    }
}

std::size_t BackendSdk::AnswerPending(const FederatedSignInReport& report) {
    std::vector<SignInReportHandler> pending = std::move(pendingSignIns_);
    pendingSignIns_.clear();
    for (SignInReportHandler& handler : pending) {
        Deliver(std::move(handler), report);
    }
    // Moving the handlers out one by one leaves the vector's length unchanged, so sign-ins with an
    // empty handler count too.
    return pending.size();
}

void BackendSdk::Deliver(SignInReportHandler report, FederatedSignInReport answer) const {
    if (!report) {
        return;
    }
    mainQueue_->Post([report = std::move(report), answer = std::move(answer)] { report(answer); });
}

}  // namespace platform
