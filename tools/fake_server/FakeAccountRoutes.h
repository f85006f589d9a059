#pragma once

#include <memory>
#include <string>

#include "tools/fake_server/FakeAccountBook.h"
#include "tools/fake_server/FakeRouteTable.h"

namespace campz::fake {

// The game API server's account routes over an account book:
//   POST "/api/authenticate"            {platform, server_alias, account_key, provider_type}: the account
//                                       of the key (made when new) with a new token;
//   GET  "/api/authentications"         the account of the bearer token;
//   PUT  "/api/users"                   {name}: renames the account of the token;
//   GET  "/api/has-gamedata"            ?account_key=: the save held for that key ("" when none);
//   POST "/api/update-provider"         {old_account_key, provider_type}: links the key to the account of
//                                       the token;
//   POST "/api/switch-to-provider"      the same body: moves to the account that holds the key, with a
//                                       new token.
// Replies are the server's envelope. A route that needs a token answers 401 without a known one; a body
// that is not the route's JSON answers 400 with an error envelope (no result); a refused link answers
// 200 with an error envelope.
void AddAccountRoutes(FakeRouteTable& routes, std::shared_ptr<FakeAccountBook> book);

// POST "/api/game-events" {events: [{event_type, category, detail}, …]}: 401 without a known token, 400
// with an error envelope for a body without an events list, else the success envelope (null result). The
// server keeps nothing of the events.
void AddGameEventsRoute(FakeRouteTable& routes, std::shared_ptr<FakeAccountBook> book);

// The strict server's rule, as the routes' guard: every request but the sign-in (POST
// "/api/authenticate") and the clock (GET "/api/timestamp") answers 401 without a token the book knows.
// A test's server leaves it out, so its routes can be reached with any token or none. `alsoPublic`, when
// given, names further requests that need no token.
void RequireKnownToken(FakeRouteTable& routes, std::shared_ptr<FakeAccountBook> book,
                       std::function<bool(const FakeRequest&)> alsoPublic = {});

// The envelope of a success with its result (JSON text), and of a refusal (no result).
std::string AccountReplyBody(const std::string& resultJson);
std::string AccountErrorBody(const std::string& code, const std::string& message);

}  // namespace campz::fake
