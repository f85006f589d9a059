/*
 * Serves one data endpoint in two modes, chosen by whether an account book was given: a single
 * document in the shared state, or each account's save found by bearer token. The route handlers
 * and the test-facing methods work on the same State under its mutex. A POST is parsed and
 * recorded first, then either gets the substituted reply or stores its data and answers with the
 * stored document.
 */
#include "tools/fake_server/FakeUserDataRoute.h"

#include <chrono>
#include <mutex>
#include <utility>

#include "platform/text/Json.h"
#include "platform/time/DateTime.h"
#include "tools/fake_server/FakeAccountRoutes.h"
#include "tools/fake_server/FakeRequest.h"

namespace campz::fake {

struct FakeUserDataRoute::State {
    // Null selects the single-document mode; set once in the constructor, before any route can see
    // the state.
    std::shared_ptr<FakeAccountBook> accounts;
    mutable std::mutex mutex;
    std::optional<Document> document;
    std::vector<Post> posts;
    std::optional<FakeReply> getReply;
    std::optional<FakeReply> postReply;
    std::string postCode = "0";
};

namespace {

// A member that is absent or whose conversion throws gives the fallback, so one odd field does not
// fail the whole request.
template <class T>
T MemberOr(const platform::Json& object, const char* key, T fallback) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return fallback;
    }
    try {
        return found->get<T>();
    } catch (const std::exception&) {
        return fallback;
    }
}

// The raw body is kept even when it is not a JSON object; the text members are then empty and the
// numbers -1, which tells a missing number from a sent 0.
FakeUserDataRoute::Post ReadPost(const std::string& body) {
    FakeUserDataRoute::Post post;
    post.body = body;
    const std::optional<platform::Json> json = platform::JsonParse(body);
    if (json && json->is_object()) {
        post.data = MemberOr<std::string>(*json, "data", "");
        post.save_mode = MemberOr<std::string>(*json, "save_mode", "");
        post.data_version = MemberOr<std::int64_t>(*json, "data_version", -1);
        post.force_update = MemberOr<std::int64_t>(*json, "force_update", -1);
    }
    return post;
}

// Now in UTC as "yyyy-MM-ddTHH:mm:ssZ", from the machine's clock (the server runs outside any engine).
std::string UtcNowText() {
    // The cast drops fractions of a second, matching the text format, which has none.
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    return platform::DateTime::FromUnixTimeSeconds(now.count()).Format("yyyy-MM-dd'T'HH:mm:ss'Z'");
}

FakeReply UnknownToken() {
    return FakeReply::Json(401, AccountErrorBody("401", "unknown token"));
}

std::optional<FakeUserDataRoute::Document> DocumentOf(const FakeAccountBook::Account& account) {
    // An empty save counts as no document, so the reply carries a null result. A save without a
    // time keeps the default updated_at of Document.
    if (account.gameData.empty()) {
        return std::nullopt;
    }
    FakeUserDataRoute::Document document;
    document.data = account.gameData;
    if (!account.gameDataUpdatedAt.empty()) {
        document.updated_at = account.gameDataUpdatedAt;
    }
    return document;
}

}  // namespace

FakeUserDataRoute::FakeUserDataRoute(std::string path) : FakeUserDataRoute(std::move(path), nullptr) {}

FakeUserDataRoute::FakeUserDataRoute(std::string path, std::shared_ptr<FakeAccountBook> perAccount)
    : path_(std::move(path)), state_(std::make_shared<State>()) {
    state_->accounts = std::move(perAccount);
}

void FakeUserDataRoute::AddTo(FakeRouteTable& routes) const {
    // The handlers capture the state and not this object, so they keep working after the
    // FakeUserDataRoute is gone.
    std::shared_ptr<State> state = state_;
    routes.On("GET", path_, [state](const FakeRequest& request) {
        // Held until the reply is built, account lookup included, so a GET never sees a half-made
        // POST.
        const std::lock_guard lock(state->mutex);
        if (state->getReply) {
            return *state->getReply;
        }
        if (!state->accounts) {
            return FakeReply::Json(200, ReplyBody(state->document));
        }
        const std::optional<FakeAccountBook::Account> account =
            state->accounts->FindByToken(request.BearerToken());
        return account ? FakeReply::Json(200, ReplyBody(DocumentOf(*account))) : UnknownToken();
    });
    routes.On("POST", path_, [state](const FakeRequest& request) {
        const std::lock_guard lock(state->mutex);
        Post post = ReadPost(request.body);
        // Recorded before the substitute reply and the token check, so a POST answered with either
        // a fault status or 401 still shows up in posts(). It is a copy, because the data is moved
        // out of post further down.
        state->posts.push_back(post);
        if (state->postReply) {
            return *state->postReply;
        }
        Document document;
        if (!state->accounts) {
            // In this mode a POST keeps the earlier updated_at instead of stamping a new one,
            // while updated_by_server falls back to false with the fresh Document.
            if (state->document) {
                document.updated_at = state->document->updated_at;
            }
            document.data = std::move(post.data);
            state->document = document;
            return FakeReply::Json(200, ReplyBody(state->document, state->postCode));
        }
        document.data = std::move(post.data);
        // Stamped once, so the account and the reply carry the same time.
        document.updated_at = UtcNowText();
        const bool known =
            state->accounts->UpdateByToken(request.BearerToken(), [&](FakeAccountBook::Account& account) {
                account.gameData = document.data;
                account.gameDataUpdatedAt = document.updated_at;
            });
        return known ? FakeReply::Json(200, ReplyBody(document, state->postCode)) : UnknownToken();
    });
}

void FakeUserDataRoute::Keep(Document document) {
    // GET reads this document only when there is no account book.
    const std::lock_guard lock(state_->mutex);
    state_->document = std::move(document);
}

std::optional<FakeUserDataRoute::Document> FakeUserDataRoute::kept() const {
    const std::lock_guard lock(state_->mutex);
    return state_->document;
}

std::vector<FakeUserDataRoute::Post> FakeUserDataRoute::posts() const {
    const std::lock_guard lock(state_->mutex);
    return state_->posts;
}

void FakeUserDataRoute::ReplyToGets(std::optional<FakeReply> reply) {
    const std::lock_guard lock(state_->mutex);
    state_->getReply = std::move(reply);
}

void FakeUserDataRoute::ReplyToPosts(std::optional<FakeReply> reply) {
    const std::lock_guard lock(state_->mutex);
    state_->postReply = std::move(reply);
}

void FakeUserDataRoute::PostReplyCode(std::string code) {
    // The code changes only the envelope: with "3001" set, a POST still stores its document and
    // answers HTTP 200, with the status "FAIL" in the body.
    const std::lock_guard lock(state_->mutex);
    state_->postCode = std::move(code);
}

std::string FakeUserDataRoute::ReplyBody(const std::optional<Document>& document, const std::string& code) {
    platform::Json reply = platform::Json::object();
    reply["code"] = code;
    reply["message"] = "";
    reply["status"] = code == "0" ? "SUCCESS" : "FAIL";
    reply["action"] = "STAY";
    // A constant, so the body depends on the arguments alone and this time does not follow
    // updated_at.
    reply["timestamp"] = 1714555800;
    if (document) {
        platform::Json result = platform::Json::object();
        result["data"] = document->data;
        result["updated_at"] = document->updated_at;
        result["updated_by_server"] = document->updated_by_server;
        reply["result"] = std::move(result);
    } else {
        // The key stays present with a null value, so a client can tell an empty endpoint from a
        // reply without a result.
        reply["result"] = nullptr;
    }
    return platform::JsonDump(reply);
}

}  // namespace campz::fake
