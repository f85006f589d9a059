/*
 * Builds the replies a handler can give. Json is the base: the other factories with a body go
 * through it and then change the content type, the mode or the held flag, while CloseConnection
 * starts from the defaults because nothing of it is written.
 */
#include "tools/fake_server/FakeReply.h"

#include <utility>

namespace campz::fake {

FakeReply FakeReply::Json(std::int32_t status, std::string body) {
    FakeReply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

FakeReply FakeReply::Status(std::int32_t status) {
    return Json(status, "");
}

FakeReply FakeReply::Text(std::int32_t status, std::string body) {
    FakeReply reply = Json(status, std::move(body));
    reply.contentType = "text/plain; charset=utf-8";
    return reply;
}

FakeReply FakeReply::Garbage(std::int32_t status) {
    return Json(status, "\x01{\"Code\": \xff\xfe not json");
}

FakeReply FakeReply::CloseConnection() {
    FakeReply reply;
    reply.mode = Mode::CloseConnection;
    return reply;
}

FakeReply FakeReply::CutBody(std::int32_t status, std::string body) {
    FakeReply reply = Json(status, std::move(body));
    reply.mode = Mode::CutBody;
    return reply;
}

FakeReply FakeReply::Hang(std::int32_t status, std::string body) {
    FakeReply reply = Json(status, std::move(body));
    // Held is separate from the mode, which stays Answer, so the reply goes out whole once
    // released.
    reply.held = true;
    return reply;
}

}  // namespace campz::fake
