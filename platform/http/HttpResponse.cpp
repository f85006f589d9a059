/*
 * Gives each outcome a short lower-case phrase for messages, which the scripted replies put after
 * "scripted: " as their error text.
 */
#include "platform/http/HttpResponse.h"

namespace platform {

std::string_view HttpOutcomeName(HttpOutcome outcome) {
    switch (outcome) {
        case HttpOutcome::Completed:
            return "completed";
        case HttpOutcome::InvalidRequest:
            return "invalid request";
        case HttpOutcome::InsecureUrl:
            return "insecure URL";
        case HttpOutcome::HostNotFound:
            return "host not found";
        case HttpOutcome::ConnectionFailed:
            return "connection failed";
        case HttpOutcome::TimedOut:
            return "timed out";
        case HttpOutcome::ConnectionLost:
            return "connection lost";
        case HttpOutcome::TlsFailure:
            return "TLS failure";
        case HttpOutcome::ResponseTooLarge:
            return "response too large";
        case HttpOutcome::Failed:
            return "failed";
    }
    // Reached only by a value outside the enumeration. The switch has no default, so compilers
    // that check enum switches can point out an outcome added without a phrase.
    return "failed";
}

}  // namespace platform
