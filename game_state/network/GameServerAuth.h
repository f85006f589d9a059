#pragma once

#include <optional>
#include <string>
#include <string_view>

// The bearer token for a request the game sends past the framework's queue: given only to the game API
// server's own origin (the scheme, host and port of Managers::Network()->BaseUrl()), only while the
// account holds a token, and never one that cannot go out as a header value. Nothing otherwise.
std::optional<std::string> GameServerBearerToken(std::string_view url);

// The same rule for another host the game trusts with the token (the arcade host): the token only to
// that host's origin.
std::optional<std::string> BearerTokenForHost(std::string_view url, std::string_view host);
