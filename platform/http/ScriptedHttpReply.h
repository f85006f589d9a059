#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/http/HttpResponse.h"

namespace platform {

// One scripted answer of ScriptedHttpTransport: the response a request completes with, and when.
struct ScriptedHttpReply {
    HttpResponse response;
    // Polls to wait past the first one after the start: 0 completes in the first poll.
    std::int32_t delayPolls = 0;
    // Time on the transport's clock that must pass after the start as well.
    std::chrono::milliseconds delay{0};
    // Completes only when released, or with a time-out once the request's time-out has passed.
    bool hang = false;

    // A whole reply with headers ("Content-Type: application/json" and its length).
    static ScriptedHttpReply Status(std::int32_t status, std::string body = "");
    // A whole reply that carries no header at all.
    static ScriptedHttpReply WithoutHeaders(std::int32_t status, std::string body = "");
    // No reply: the request ends with the outcome (a time-out, an unknown host, …).
    static ScriptedHttpReply Failure(HttpOutcome outcome);
    // A connection the server refused.
    static ScriptedHttpReply Refused() { return Failure(HttpOutcome::ConnectionFailed); }
    static ScriptedHttpReply Hang();

    ScriptedHttpReply& AfterPolls(std::int32_t polls) {
        delayPolls = polls;
        return *this;
    }
    ScriptedHttpReply& After(std::chrono::milliseconds time) {
        delay = time;
        return *this;
    }
    ScriptedHttpReply& Header(std::string name, std::string value) {
        response.headers.Add(std::move(name), std::move(value));
        return *this;
    }
};

}  // namespace platform
