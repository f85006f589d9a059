#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/fake_server/FakeReply.h"
#include "tools/fake_server/FakeRequest.h"

namespace campz::fake {

// The routes of a fake server, apart from any socket code so that one table can serve a test's
// server and a standalone one. A route is a method and a path; a path segment "*" matches any one
// segment ("/api/received-mails/*"), and a last segment "**" one or more ("/cdn/**"). A route without
// wildcards comes before those with them, so a test can put one path of a wildcard route aside. A guard,
// when one is set, sees every request first: that is where a stricter server (the dev server's token
// rule) puts what a test's server leaves out. A fault, switched on for a method and a path pattern,
// answers the requests it matches before the guard and the route, so a test can make one exchange fail
// while every other route keeps answering. Safe to change from a test while a server thread dispatches.
class FakeRouteTable {
public:
    using Handler = std::function<FakeReply(const FakeRequest&)>;
    // A reply answers the request in place of any route; nothing lets it through.
    using Guard = std::function<std::optional<FakeReply>(const FakeRequest&)>;

    // Adds a route, or replaces the handler of the route with the same method and path.
    void On(std::string method, std::string path, Handler handler);
    // A route that always gives the reply.
    void Answer(std::string method, std::string path, FakeReply reply);
    void Remove(std::string_view method, std::string_view path);
    void Clear();
    // Replaces the guard; an empty one removes it.
    void SetGuard(Guard guard);
    // Every request that matches the method and the path pattern gets the reply from now on, whatever
    // its route; a later fault for the same method and pattern replaces it.
    void Fault(std::string method, std::string path, FakeReply reply);
    void ClearFaults();

    // The reply of the first fault that matches; else the guard's reply when it gives one, else the reply
    // of the route that matches (one without wildcards first, else the first in the order added): 404
    // when none does, 500 when the guard or the handler throws. Both run outside the table's lock, so they
    // may block.
    FakeReply Dispatch(const FakeRequest& request) const;

    static bool PathMatches(std::string_view pattern, std::string_view path);

private:
    struct Route {
        std::string method;
        std::string path;
        Handler handler;
    };

    struct Switched {
        std::string method;
        std::string path;
        FakeReply reply;
    };

    mutable std::mutex mutex_;
    std::vector<Route> routes_;
    std::vector<Switched> faults_;
    Guard guard_;
};

}  // namespace campz::fake
