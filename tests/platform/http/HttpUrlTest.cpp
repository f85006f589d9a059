/*
 * Checks which URLs a request may be sent to, how a URL splits into parts, and how a header list
 * matches names. RefusalFor yields nothing for a URL that may be sent and a whole response for one
 * that may not, so the table compares its outcome first and then the rest of that response. Parse
 * lower-cases scheme and host and fills in the port, and origin() leaves the path out, so two
 * spellings of one server compare equal.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/http/HttpHeaders.h"
#include "platform/http/HttpUrl.h"

namespace {

using platform::HttpOutcome;
using platform::HttpUrl;

struct UrlCase {
    std::string url;
    std::optional<HttpOutcome> refusal;  // nothing: may be sent
};

TEST(HttpUrl, HttpsGoesAnywhereAndPlainHttpOnlyToLoopback) {
    const UrlCase cases[] = {
        {"https://api.example.com/api/users", std::nullopt},
        {"https://127.0.0.1:8443/api", std::nullopt},
        {"http://127.0.0.1:8080/api/users?x=1", std::nullopt},
        {"http://127.200.3.4/", std::nullopt},
        {"http://localhost:9000/api", std::nullopt},
        {"http://LocalHost/api", std::nullopt},
        {"http://[::1]:9000/api", std::nullopt},
        {"http://[::ffff:127.0.0.1]/api", std::nullopt},
        {"http://example.com/api", HttpOutcome::InsecureUrl},
        {"HTTP://example.com/api", HttpOutcome::InsecureUrl},
        {"http://127.0.0.1@example.com/api", HttpOutcome::InsecureUrl},
        {"http://127.0.0.1.example.com/api", HttpOutcome::InsecureUrl},
        {"http://localhost.example.com/api", HttpOutcome::InsecureUrl},
        {"http://10.0.0.1/api", HttpOutcome::InsecureUrl},
        {"http://[::2]/api", HttpOutcome::InsecureUrl},
        {"ftp://127.0.0.1/file", HttpOutcome::InvalidRequest},
        {"file:///etc/passwd", HttpOutcome::InvalidRequest},
        {"api.example.com/api", HttpOutcome::InvalidRequest},
        {"not a url", HttpOutcome::InvalidRequest},
        {"", HttpOutcome::InvalidRequest},
    };
    for (const UrlCase& c : cases) {
        const auto refusal = HttpUrl::RefusalFor(c.url);
        EXPECT_EQ(refusal ? std::optional(refusal->outcome) : std::nullopt, c.refusal) << c.url;
        if (refusal) {
            // A refusal has the shape of a failed transfer, with status 0 and an error text, so
            // callers can handle both alike.
            EXPECT_TRUE(refusal->networkError()) << c.url;
            EXPECT_EQ(refusal->statusCode, 0) << c.url;
            EXPECT_FALSE(refusal->error.empty()) << c.url;
        }
    }
}

TEST(HttpUrl, PartsAndOriginIgnoreCaseAndDefaultPort) {
    const auto url = HttpUrl::Parse("HTTPS://Api.Example.com/api/has-gamedata?account_key=a%20b");
    ASSERT_TRUE(url);
    EXPECT_EQ(url->scheme, "https");
    EXPECT_EQ(url->host, "api.example.com");
    EXPECT_EQ(url->port, 443);
    EXPECT_EQ(url->path, "/api/has-gamedata");
    EXPECT_EQ(url->query, "account_key=a%20b");

    // A written-out 443 equals the https default and the path does not count, while another
    // scheme, port or longer host gives another origin.
    EXPECT_EQ(url->origin(), HttpUrl::Parse("https://api.example.com:443/other")->origin());
    EXPECT_NE(url->origin(), HttpUrl::Parse("http://api.example.com/api")->origin());
    EXPECT_NE(url->origin(), HttpUrl::Parse("https://api.example.com:8443/api")->origin());
    EXPECT_NE(url->origin(), HttpUrl::Parse("https://api.example.com.evil.net/api")->origin());
    EXPECT_EQ(HttpUrl::Parse("http://[::1]:99")->origin(), "http://[::1]:99");
    EXPECT_EQ(HttpUrl::Parse("http://127.0.0.1:99")->path, "/");
}

TEST(HttpHeaders, NamesMatchWithoutCaseAndSetReplacesInPlace) {
    platform::HttpHeaders headers{{"Content-Type", "application/json"}, {"accept", "*/*"}, {"X-A", "1"}};
    headers.Add("ACCEPT", "text/plain");
    // By now the list holds both accept and ACCEPT. Set puts the value into the first, keeping its
    // place and spelling, and drops the second.
    headers.Set("Accept", "application/json");
    EXPECT_EQ(headers.entries(),
              (std::vector<platform::HttpHeader>{
                  {"Content-Type", "application/json"}, {"accept", "application/json"}, {"X-A", "1"}}));
    EXPECT_EQ(headers.Find("CONTENT-TYPE"), "application/json");
    EXPECT_EQ(headers.Remove("x-a"), 1u);
    EXPECT_FALSE(headers.Has("X-A"));
    EXPECT_EQ(headers.Find("Authorization"), std::nullopt);
}

}  // namespace
