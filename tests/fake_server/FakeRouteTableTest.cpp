/*
 * Checks how a route table turns a method and path into a reply. Pattern matching is tested alone
 * first, then Dispatch with routes, a guard and faults. A fault answers before anything else, then
 * the guard may answer, and then a route is looked up, with exact paths preferred to wildcards.
 * Exceptions thrown on the way become a 500 reply, so Dispatch still returns.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tools/fake_server/FakeRouteTable.h"

namespace {

using campz::fake::FakeReply;
using campz::fake::FakeRequest;
using campz::fake::FakeRouteTable;

TEST(FakeRouteTable, PathsMatchBySegmentWithStarForAnyOneAndALastDoubleStarForTheRest) {
    struct Case {
        const char* pattern;
        const char* path;
        bool matches;
    };
    // A star takes exactly one segment that is not empty: 42 fits, but an empty tail and 4/2 do
    // not. A closing double star takes one or more, so /cdn and /cdn/ both fail while /cdn/a fits.
    // A trailing slash counts, which is why /api/users/ differs from /api/users.
    const Case cases[] = {
        {"/api/users", "/api/users", true},
        {"/api/users", "/api/users/", false},
        {"/api/users", "/api/user", false},
        {"/api/users", "/api/users/7", false},
        {"/api/received-mails/*", "/api/received-mails/42", true},
        {"/api/received-mails/*", "/api/received-mails/", false},
        {"/api/received-mails/*", "/api/received-mails/4/2", false},
        {"/*/x", "/a/x", true},
        {"/", "/", true},
        {"/cdn/**", "/cdn/a", true},
        {"/cdn/**", "/cdn/1.2.3/bundles/0/live/ui.bundle", true},
        {"/cdn/**", "/cdn", false},
        {"/cdn/**", "/cdn/", false},
        {"/cdn/**", "/cdnx/a", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FakeRouteTable::PathMatches(c.pattern, c.path), c.matches) << c.pattern << " " << c.path;
    }
}

TEST(FakeRouteTable, DispatchPicksTheRouteOrAnswers404Or500) {
    FakeRouteTable routes;
    routes.Answer("GET", "/api/timestamp", FakeReply::Json(200, "1"));
    routes.Answer("GET", "/api/timestamp", FakeReply::Json(200, "2"));  // replaces
    routes.On("POST", "/api/users", [](const FakeRequest&) -> FakeReply { throw std::runtime_error("bad"); });

    EXPECT_EQ(routes.Dispatch({"GET", "/api/timestamp", "", {}, ""}).body, "2");
    // The method is part of the match: a known path under another method is a plain 404.
    EXPECT_EQ(routes.Dispatch({"POST", "/api/timestamp", "", {}, ""}).status, 404);
    EXPECT_EQ(routes.Dispatch({"POST", "/api/users", "", {}, ""}).status, 500);
    routes.Remove("GET", "/api/timestamp");
    EXPECT_EQ(routes.Dispatch({"GET", "/api/timestamp", "", {}, ""}).status, 404);
}

TEST(FakeRouteTable, ARouteWithoutWildcardsComesBeforeOneWithThemWhateverTheOrder) {
    FakeRouteTable routes;
    // The wildcards are added first on purpose, so that order alone would let them win.
    routes.Answer("GET", "/cdn/**", FakeReply::Json(200, "store"));
    routes.Answer("GET", "/cdn/live/*", FakeReply::Json(200, "one level"));
    routes.Answer("GET", "/cdn/live/ui.bundle", FakeReply::Status(404));

    // This 404 is the exact route's own reply, not a failed look-up; the wildcard would have
    // answered 200.
    EXPECT_EQ(routes.Dispatch({"GET", "/cdn/live/ui.bundle", "", {}, ""}).status, 404);
    // Both wildcards match here. The one added first answers, though the second is narrower.
    EXPECT_EQ(routes.Dispatch({"GET", "/cdn/live/common.bundle", "", {}, ""}).body, "store");
    routes.Remove("GET", "/cdn/live/ui.bundle");
    EXPECT_EQ(routes.Dispatch({"GET", "/cdn/live/ui.bundle", "", {}, ""}).body, "store");
}

TEST(FakeRouteTable, AGuardSeesEveryRequestFirstAndItsReplyStandsInForTheRoute) {
    FakeRouteTable routes;
    routes.Answer("GET", "/api/open", FakeReply::Json(200, "open"));
    routes.Answer("GET", "/api/closed", FakeReply::Json(200, "closed"));
    // An empty optional lets the request go on to its route; a reply ends the dispatch there.
    routes.SetGuard([](const FakeRequest& request) -> std::optional<FakeReply> {
        if (request.path == "/api/boom") {
            throw std::runtime_error("guard failed");
        }
        return request.path == "/api/open" ? std::nullopt : std::optional(FakeReply::Status(401));
    });

    EXPECT_EQ(routes.Dispatch({"GET", "/api/open", "", {}, ""}).body, "open");
    EXPECT_EQ(routes.Dispatch({"GET", "/api/closed", "", {}, ""}).status, 401);
    // Before the route look-up: an unknown route gets the guard's answer too.
    EXPECT_EQ(routes.Dispatch({"GET", "/api/unknown", "", {}, ""}).status, 401);
    // A throwing guard gives 500, as a throwing handler does, and does not let the request
    // through.
    EXPECT_EQ(routes.Dispatch({"GET", "/api/boom", "", {}, ""}).status, 500);

    // An empty function takes the guard away again.
    routes.SetGuard({});
    EXPECT_EQ(routes.Dispatch({"GET", "/api/closed", "", {}, ""}).body, "closed");
}

TEST(FakeRouteTable, AFaultAnswersItsRouteBeforeTheGuardAndTheHandlerUntilCleared) {
    FakeRouteTable routes;
    routes.Answer("GET", "/api/received-mails/*", FakeReply::Json(200, "mail"));
    routes.Answer("GET", "/api/timestamp", FakeReply::Json(200, "time"));
    routes.SetGuard([](const FakeRequest&) -> std::optional<FakeReply> { return std::nullopt; });
    // Faults are keyed by method and pattern like routes, so this one also catches
    // /api/received-mails/7.
    routes.Fault("GET", "/api/received-mails/*", FakeReply::Status(404));
    routes.Fault("GET", "/api/received-mails/*", FakeReply::Status(500));  // replaces
    // A fault needs no route behind it to answer.
    routes.Fault("PUT", "/api/unrouted", FakeReply::Garbage());

    EXPECT_EQ(routes.Dispatch({"GET", "/api/received-mails/7", "", {}, ""}).status, 500);
    EXPECT_EQ(routes.Dispatch({"GET", "/api/timestamp", "", {}, ""}).body, "time");
    EXPECT_EQ(routes.Dispatch({"PUT", "/api/unrouted", "", {}, ""}).body, FakeReply::Garbage().body);
    // Clearing drops only the faults; the routes beneath them answer again as before.
    routes.ClearFaults();
    EXPECT_EQ(routes.Dispatch({"GET", "/api/received-mails/7", "", {}, ""}).body, "mail");
}

}  // namespace
