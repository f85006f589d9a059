/*
 * Answers the sign-in, rename, linking and game event requests from a shared account book,
 * wrapping results and refusals in one envelope. Handlers that need an account look up the bearer
 * token first and read the body second, so an unknown token gives 401 even when the body is bad
 * too. Each handler holds its own shared pointer to the book, which therefore lives as long as the
 * routes do. RequireKnownToken puts the same token check in front of the whole table, and the
 * handlers' own checks still apply without it.
 */
#include "tools/fake_server/FakeAccountRoutes.h"

#include <optional>
#include <string_view>
#include <utility>

#include "platform/text/Json.h"
#include "tools/fake_server/FakeReply.h"
#include "tools/fake_server/FakeRequest.h"

namespace campz::fake {

namespace {

using platform::Json;
using Account = FakeAccountBook::Account;

// Reported in the replies whatever alias the sign-in body names; that member must be present there
// but is not compared.
constexpr std::string_view kServerAlias = "KOREA-001";

// The body's text members, when the body is a JSON object that has them all as texts.
std::optional<Json> BodyWith(const FakeRequest& request, std::initializer_list<const char*> members) {
    // Extra members are allowed, and an empty text passes: callers that need a non-empty one test
    // it themselves.
    std::optional<Json> body = platform::JsonParse(request.body);
    if (!body || !body->is_object()) {
        return std::nullopt;
    }
    for (const char* member : members) {
        if (!body->contains(member) || !(*body)[member].is_string()) {
            return std::nullopt;
        }
    }
    return body;
}

// Only for members that BodyWith has already found to be texts; the JSON is const here, so a
// missing member cannot be looked up.
std::string Text(const Json& body, const char* member) {
    return body[member].get<std::string>();
}

Json Channel(const Account& account) {
    return Json{{"channel_id", account.channelId}, {"channel_name", account.channelName}};
}

Json LoginResult(const Account& account) {
    return Json{{"uid", account.uid},
                {"server_alias", kServerAlias},
                {"account_key", account.accountKey},
                {"token", account.token},
                {"channel", Channel(account)}};
}

// The key is passed separately because the reply names the provider key that was asked for, which
// may differ from the account's own key.
Json ProviderResult(const Account& account, const std::string& accountKey) {
    return Json{{"uid", account.uid},
                {"server_alias", kServerAlias},
                {"account_key", accountKey},
                {"token", account.token}};
}

FakeReply Success(const Json& result) {
    return FakeReply::Json(200, AccountReplyBody(platform::JsonDump(result)));
}

FakeReply BadBody() {
    return FakeReply::Json(400, AccountErrorBody("400", "bad request body"));
}

FakeReply Unauthorized() {
    return FakeReply::Json(401, AccountErrorBody("401", "unknown token"));
}

void AddAuthenticationRoutes(FakeRouteTable& routes, const std::shared_ptr<FakeAccountBook>& book) {
    routes.On("POST", "/api/authenticate", [book](const FakeRequest& request) {
        const std::optional<Json> body =
            BodyWith(request, {"platform", "server_alias", "account_key", "provider_type"});
        // The book never finds an account by an empty key, so letting one through would make a new
        // account on every sign-in.
        if (!body || Text(*body, "account_key").empty()) {
            return BadBody();
        }
        return Success(LoginResult(
            book->SignIn(Text(*body, "account_key"), Text(*body, "provider_type"), Text(*body, "platform"))));
    });
    routes.On("GET", "/api/authentications", [book](const FakeRequest& request) {
        const std::optional<Account> account = book->FindByToken(request.BearerToken());
        // Looks the account up without issuing a token, so the caller's present one goes on
        // working.
        return account ? Success(LoginResult(*account)) : Unauthorized();
    });
}

void AddUserRoutes(FakeRouteTable& routes, const std::shared_ptr<FakeAccountBook>& book) {
    routes.On("PUT", "/api/users", [book](const FakeRequest& request) {
        const std::string token = request.BearerToken();
        if (!book->FindByToken(token)) {
            return Unauthorized();
        }
        const std::optional<Json> body = BodyWith(request, {"name"});
        if (!body) {
            return BadBody();
        }
        const std::string name = Text(*body, "name");
        // Filled inside the update, under the book's lock, so the reply shows the account exactly
        // as this rename left it. For an empty name nothing is altered and the copy carries the
        // name and count it had before.
        Account renamed;
        book->UpdateByToken(token, [&](Account& account) {
            if (!name.empty()) {
                account.name = name;
                ++account.nameUpdatedCount;
            }
            renamed = account;
        });
        const Json result{{"uid", renamed.uid},
                          {"account_key", renamed.accountKey},
                          {"name_updated_count", renamed.nameUpdatedCount},
                          {"name", renamed.name},
                          {"server", Json{{"server_alias", kServerAlias}}},
                          {"channel", Channel(renamed)},
                          {"message", name.empty() ? "the name is empty" : "renamed"}};
        // An empty name is refused but still carries a result, which AccountErrorBody has no place
        // for. The success envelope is therefore parsed again and its code and status are
        // replaced, while the HTTP status stays 200.
        Json reply = *platform::JsonParse(AccountReplyBody(platform::JsonDump(result)));
        if (name.empty()) {
            reply["code"] = "2001";
            reply["status"] = "FAIL";
        }
        return FakeReply::Json(200, platform::JsonDump(reply));
    });
}

void AddLinkingRoutes(FakeRouteTable& routes, const std::shared_ptr<FakeAccountBook>& book) {
    routes.On("GET", "/api/has-gamedata", [book](const FakeRequest& request) {
        // Identifies the account by the key in the query; this handler reads no token.
        const std::optional<std::string> key = request.QueryValue("account_key");
        if (!key || key->empty()) {
            return BadBody();
        }
        const std::optional<Account> account = book->FindByKey(*key);
        // An unknown key and an account without a save both give an empty "data" text. The
        // "updated_at" member is left out altogether when there is no stored date.
        Json result{{"data", account ? account->gameData : std::string()}};
        if (account && !account->gameDataUpdatedAt.empty()) {
            result["updated_at"] = account->gameDataUpdatedAt;
        }
        return Success(result);
    });
    routes.On("POST", "/api/update-provider", [book](const FakeRequest& request) {
        const std::string token = request.BearerToken();
        const std::optional<Account> account = book->FindByToken(token);
        if (!account) {
            return Unauthorized();
        }
        const std::optional<Json> body = BodyWith(request, {"old_account_key", "provider_type"});
        if (!body) {
            return BadBody();
        }
        const std::string key = Text(*body, "old_account_key");
        // The key may be empty: LinkKey then only changes the provider type, and the reply below
        // falls back to the account's own key.
        if (!book->LinkKey(token, key, Text(*body, "provider_type"))) {
            return FakeReply::Json(200, AccountErrorBody("4090", "the key belongs to another account"));
        }
        // This copy was taken before the link, which is enough here: LinkKey touches neither the
        // uid, the token nor the account's own key.
        return Success(ProviderResult(*account, key.empty() ? account->accountKey : key));
    });
    routes.On("POST", "/api/switch-to-provider", [book](const FakeRequest& request) {
        // The token only has to belong to some account; the one moved to is found by the key
        // alone.
        if (!book->FindByToken(request.BearerToken())) {
            return Unauthorized();
        }
        const std::optional<Json> body = BodyWith(request, {"old_account_key", "provider_type"});
        if (!body) {
            return BadBody();
        }
        const std::string key = Text(*body, "old_account_key");
        // Gives the target a new token, so a session still using its previous one is signed out.
        // The caller's own token stays as it was, unless the key leads back to the same account.
        // An empty key finds no account and ends in the 4040 reply.
        const std::optional<Account> target = book->SwitchTo(key);
        if (!target) {
            return FakeReply::Json(200, AccountErrorBody("4040", "no account holds the key"));
        }
        return Success(ProviderResult(*target, key));
    });
}

// Both method and path must match, so another method on the same path still needs a token.
bool IsPublic(const FakeRequest& request) {
    return (request.method == "POST" && request.path == "/api/authenticate") ||
           (request.method == "GET" && request.path == "/api/timestamp");
}

}  // namespace

void AddGameEventsRoute(FakeRouteTable& routes, std::shared_ptr<FakeAccountBook> book) {
    routes.On("POST", "/api/game-events", [book](const FakeRequest& request) {
        if (!book->FindByToken(request.BearerToken())) {
            return Unauthorized();
        }
        const std::optional<Json> body = platform::JsonParse(request.body);
        if (!body || !body->is_object() || !body->contains("events") || !(*body)["events"].is_array()) {
            return BadBody();
        }
        // The text "null" becomes the envelope's result as a JSON null, not as a string.
        return FakeReply::Json(200, AccountReplyBody("null"));
    });
}

void RequireKnownToken(FakeRouteTable& routes, std::shared_ptr<FakeAccountBook> book,
                       std::function<bool(const FakeRequest&)> alsoPublic) {
    routes.SetGuard(
        [book, alsoPublic = std::move(alsoPublic)](const FakeRequest& request) -> std::optional<FakeReply> {
            // Nothing returned means the request may go on to its route; a reply returned here
            // takes the route's place. The extra rule is tested for being set first, since calling
            // an empty std::function throws.
            if (IsPublic(request) || (alsoPublic && alsoPublic(request)) ||
                book->FindByToken(request.BearerToken())) {
                return std::nullopt;
            }
            return Unauthorized();
        });
}

void AddAccountRoutes(FakeRouteTable& routes, std::shared_ptr<FakeAccountBook> book) {
    AddAuthenticationRoutes(routes, book);
    AddUserRoutes(routes, book);
    AddLinkingRoutes(routes, book);
}

std::string AccountReplyBody(const std::string& resultJson) {
    // The result is pasted in as it stands, without a check or quoting, so the caller must pass
    // complete JSON text: "{}" gives an envelope ending in "result":{}}.
    return R"({"code":"0","message":"","status":"SUCCESS","action":"STAY","timestamp":0,"result":)" +
           resultJson + "}";
}

std::string AccountErrorBody(const std::string& code, const std::string& message) {
    // Built through the JSON writer, so quotes in the message are escaped. There is no "result"
    // member at all.
    return platform::JsonDump(
        Json{{"code", code}, {"message", message}, {"status", "FAIL"}, {"action", "STAY"}, {"timestamp", 0}});
}

}  // namespace campz::fake
