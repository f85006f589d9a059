#pragma once

#include <memory>
#include <string>

#include "tests/support/FakeAccountBook.h"
#include "tests/support/FakeRouteTable.h"

namespace campz::test {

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

// The envelope of a success with its result (JSON text), and of a refusal (no result).
std::string AccountReplyBody(const std::string& resultJson);
std::string AccountErrorBody(const std::string& code, const std::string& message);

}  // namespace campz::test
