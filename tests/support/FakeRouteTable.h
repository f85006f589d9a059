#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/FakeReply.h"
#include "tests/support/FakeRequest.h"

namespace campz::test {

// The routes of a fake server, apart from any socket code so that one table can serve a test's
// server and a standalone one. A route is a method and a path; a path segment "*" matches any one
// segment ("/api/received-mails/*"). Safe to change from a test while a server thread dispatches.
class FakeRouteTable {
public:
    using Handler = std::function<FakeReply(const FakeRequest&)>;

    // Adds a route, or replaces the handler of the route with the same method and path.
    void On(std::string method, std::string path, Handler handler);
    // A route that always gives the reply.
    void Answer(std::string method, std::string path, FakeReply reply);
    void Remove(std::string_view method, std::string_view path);
    void Clear();

    // The reply of the first route that matches, in the order added: 404 when none does, 500 when
    // its handler throws. The handler runs outside the table's lock, so it may block.
    FakeReply Dispatch(const FakeRequest& request) const;

    static bool PathMatches(std::string_view pattern, std::string_view path);

private:
    struct Route {
        std::string method;
        std::string path;
        Handler handler;
    };

    mutable std::mutex mutex_;
    std::vector<Route> routes_;
};

}  // namespace campz::test
