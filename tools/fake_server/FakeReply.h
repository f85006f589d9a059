#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/http/HttpHeaders.h"

namespace campz::fake {

// What a fake server does with one request: the reply it writes, and how.
struct FakeReply {
    enum class Mode {
        Answer,           // write the reply
        CloseConnection,  // close the connection without writing anything
        CutBody,          // write the status, the headers and half the body, then close
    };

    std::int32_t status = 200;
    platform::HttpHeaders headers;
    std::string contentType = "application/json";
    std::string body;
    Mode mode = Mode::Answer;
    // Waited before answering.
    std::chrono::milliseconds delay{0};
    // Held until the server releases its held requests (or stops), then answered.
    bool held = false;

    static FakeReply Json(std::int32_t status, std::string body);
    // A status with an empty body.
    static FakeReply Status(std::int32_t status);
    static FakeReply Text(std::int32_t status, std::string body);
    // A body that no JSON reader accepts, under a JSON content type.
    static FakeReply Garbage(std::int32_t status = 200);
    static FakeReply CloseConnection();
    static FakeReply CutBody(std::int32_t status, std::string body);
    // A JSON reply held until released.
    static FakeReply Hang(std::int32_t status = 200, std::string body = "{}");

    FakeReply& Delayed(std::chrono::milliseconds time) {
        delay = time;
        return *this;
    }
    FakeReply& Header(std::string name, std::string value) {
        headers.Add(std::move(name), std::move(value));
        return *this;
    }
};

}  // namespace campz::fake
