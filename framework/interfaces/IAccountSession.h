#pragma once

#include <string>

namespace OrvaneLib {

// What the HTTP layer needs of the player's account: the bearer token, read anew for every request
// sent, and the logout it calls when the server turns the session down.
class IAccountSession {
public:
    virtual ~IAccountSession() = default;

    virtual std::string BearerToken() const = 0;
    virtual bool HasBearerToken() const = 0;
    virtual void Logout() = 0;
};

}  // namespace OrvaneLib
