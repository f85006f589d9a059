#pragma once

#include <cstdint>
#include <string>

// How one arcade request ended, for its caller to read.
struct ArcadeAnswer {
    enum class Outcome {
        // Nothing went out: no account manager or bearer token, a host that breaks the transport rule,
        // or no usable service key.
        NotSent,
        // No answer to read: a network error (the time-out included), a cancellation, or for the game
        // API server an HTTP error status.
        Failed,
        // A body to read (for the publisher, whatever its status).
        Answered,
    };

    Outcome outcome = Outcome::NotSent;
    int32_t statusCode = 0;
    std::string body;

    bool sent() const { return outcome != Outcome::NotSent; }
    bool answered() const { return outcome == Outcome::Answered; }
};
