/*
 * Builds the scripted answers a test hands to the transport. Status adds its headers on top of
 * WithoutHeaders, while Failure and Hang start from a default reply.
 */
#include "platform/http/ScriptedHttpReply.h"

#include <utility>

namespace platform {

ScriptedHttpReply ScriptedHttpReply::Status(std::int32_t status, std::string body) {
    ScriptedHttpReply reply = WithoutHeaders(status, std::move(body));
    reply.response.headers.Add("Content-Type", "application/json");
    // Measured on the stored body, because the parameter has been moved from by now; "{}" gives
    // "2".
    reply.response.headers.Add("Content-Length", std::to_string(reply.response.body.size()));
    return reply;
}

ScriptedHttpReply ScriptedHttpReply::WithoutHeaders(std::int32_t status, std::string body) {
    ScriptedHttpReply reply;
    reply.response.outcome = HttpOutcome::Completed;
    reply.response.statusCode = status;
    reply.response.body = std::move(body);
    return reply;
}

ScriptedHttpReply ScriptedHttpReply::Failure(HttpOutcome outcome) {
    ScriptedHttpReply reply;
    reply.response = HttpResponse::Failure(outcome, "scripted: " + std::string(HttpOutcomeName(outcome)));
    return reply;
}

ScriptedHttpReply ScriptedHttpReply::Hang() {
    ScriptedHttpReply reply;
    // The response keeps its default Failed outcome; the transport looks at hang first and does
    // not deliver it.
    reply.hang = true;
    return reply;
}

}  // namespace platform
