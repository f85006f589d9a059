#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/fake_server/FakeAccountBook.h"
#include "tools/fake_server/FakeReply.h"
#include "tools/fake_server/FakeRouteTable.h"

namespace campz::fake {

// A data endpoint of the game API server ("/api/user-data" unless told otherwise) with the one
// document it keeps. GET answers the reply envelope with the result {data, updated_at,
// updated_by_server} (a null result while nothing is kept); POST keeps the body's "data" as the new
// document, changed by the client rather than the server, and answers the same envelope with it. Each
// POST body is recorded. Either method can be given another reply instead (a status, a hang, a closed
// connection, see FakeReply), and the POST replies' code can be set ("3001": changed elsewhere).
// Thread-safe: the server's thread dispatches while the test reads.
//
// Made with an account book, the route keeps one document per account instead, as the account's save
// (the one "/api/has-gamedata" reports): a request is answered for the account of its bearer token, and
// one without a known token gets 401. A POST stamps the document with the server's UTC time.
class FakeUserDataRoute {
public:
    struct Document {
        std::string data;  // the document's JSON text; "{}" or "" for none
        std::string updated_at = "2024-05-01T09:30:00Z";
        bool updated_by_server = false;
    };

    // One POST as it arrived: the body text and its members.
    struct Post {
        std::string body;
        std::string data;
        std::string save_mode;
        std::int64_t data_version = -1;
        std::int64_t force_update = -1;
    };

    explicit FakeUserDataRoute(std::string path = "/api/user-data");
    FakeUserDataRoute(std::string path, std::shared_ptr<FakeAccountBook> perAccount);

    // Adds GET and POST of the path; the routes keep the route's state alive.
    void AddTo(FakeRouteTable& routes) const;

    // The one document; with an account book there is none (each account keeps its own).
    void Keep(Document document);
    std::optional<Document> kept() const;
    std::vector<Post> posts() const;

    // The reply every GET, or every POST, gets instead; nothing goes back to the normal reply. A POST
    // answered so is recorded but changes nothing.
    void ReplyToGets(std::optional<FakeReply> reply);
    void ReplyToPosts(std::optional<FakeReply> reply);
    // The code of the POST replies' envelope, "0" at first.
    void PostReplyCode(std::string code);

    // The reply body for a kept document (nothing: a null result) and an envelope code.
    static std::string ReplyBody(const std::optional<Document>& document, const std::string& code = "0");

private:
    struct State;
    std::string path_;
    std::shared_ptr<State> state_;
};

}  // namespace campz::fake
