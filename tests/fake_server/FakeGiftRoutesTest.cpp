/*
 * Sends gift requests through a route table to an account book with one signed-in guest, under a
 * clock the tests move by hand. The fixture wires the three together and signs in first, because
 * each request carries a bearer token. Gifts are listed, claimed by the uid from that list, and
 * left to expire by advancing the clock.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/text/Json.h"
#include "tools/fake_server/FakeAccountBook.h"
#include "tools/fake_server/FakeGiftRoutes.h"
#include "tools/fake_server/FakeRouteTable.h"

namespace campz::fake {
namespace {

constexpr std::int64_t kNow = 1'714'555'800;

class FakeGiftRoutesTest : public ::testing::Test {
protected:
    FakeGiftRoutesTest() {
        // The routes get a function that reads the member at each call, so changing now in a test
        // takes effect on the next request.
        AddGiftRoutes(routes, book, [this] { return now; });
        token = book->SignIn("device-1", "GUEST", "Android").token;
    }

    FakeReply Send(const std::string& method, const std::string& path, std::string body = {},
                   std::optional<std::string> bearer = std::nullopt) {
        FakeRequest request;
        request.method = method;
        request.path = path;
        request.body = std::move(body);
        // Without an explicit bearer the guest's own token is sent; passing one stands in for
        // another caller.
        request.headers.Add("Authorization", "Bearer " + bearer.value_or(token));
        return routes.Dispatch(request);
    }
    platform::Json List() { return *platform::JsonParse(Send("GET", "/api/gifts").body); }
    std::string Claim(const std::string& uid) {
        return (*platform::JsonParse(
            Send("POST", "/api/gifts/claim", R"({"uid":")" + uid + R"("})").body))["status"];
    }

    FakeRouteTable routes;
    std::shared_ptr<FakeAccountBook> book = std::make_shared<FakeAccountBook>();
    std::string token;
    std::int64_t now = kNow;
};

TEST_F(FakeGiftRoutesTest, ANewAccountListsItsStartingGiftsWithTheSecondsLeftUntilEachIsClaimedOrExpired) {
    const platform::Json first = List();
    ASSERT_EQ(first["gifts"].size(), 3u);
    EXPECT_EQ(first["gifts"][0]["item_code"], "S_BULLET");
    // An exact match works because the clock stands still until the test moves it.
    EXPECT_EQ(first["gifts"][0]["expire_sec"], 7 * 86'400);
    EXPECT_TRUE(first["gifts"][1]["message"].is_null());
    const std::string bullets = first["gifts"][0]["uid"];

    const platform::Json paid =
        *platform::JsonParse(Send("POST", "/api/gifts/claim", R"({"uid":")" + bullets + R"("})").body);
    EXPECT_EQ(
        paid,
        platform::Json({{"status", "ok"}, {"uid", bullets}, {"item_code", "S_BULLET"}, {"item_count", 100}}));
    // A second claim is told apart from an unknown uid: the answer is claimed, not not_found.
    EXPECT_EQ(Claim(bullets), "claimed");
    EXPECT_EQ(List()["gifts"].size(), 2u);

    // Of three gifts one is claimed and one now expires, which leaves one listed. The expired one
    // answers not_found, like a uid that was never given out.
    now += 86'400;  // the boost's day is up
    EXPECT_EQ(List()["gifts"].size(), 1u);
    EXPECT_EQ(Claim(first["gifts"][2]["uid"]), "not_found");
    EXPECT_EQ(Claim("uid-9-gift-1"), "not_found");
}

TEST_F(FakeGiftRoutesTest, AnUnknownTokenIsTurnedAwayAndAMalformedClaimIsABadRequest) {
    EXPECT_EQ(Send("GET", "/api/gifts", {}, "stranger").status, 401);
    EXPECT_EQ(Send("POST", "/api/gifts/claim", R"({"uid":"x"})", "stranger").status, 401);
    // The token is valid here, so the 400 is about the body: empty, not an object, uid not a
    // string, uid empty, JSON cut short.
    for (const char* body : {"", "[]", R"({"uid":7})", R"({"uid":""})", "{"}) {
        SCOPED_TRACE(body);
        EXPECT_EQ(Send("POST", "/api/gifts/claim", body).status, 400);
    }
}

}  // namespace
}  // namespace campz::fake
