/*
 * Runs the URL filter over a table of addresses and store schemes, and checks the text form it
 * gives for display. IsAllowed takes the address together with the configured store scheme, which
 * may be empty; an address that is neither web nor of that scheme is refused.
 */
#include "framework_services/util/OpenableUrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using OrvaneLib::OpenableUrl;

TEST(OpenableUrl, OnlyWebAddressesAndTheConfiguredStoreSchemeMayBeOpened) {
    struct Case {
        std::string url;
        std::string storeScheme;
        bool allowed;
    };
    // A web address needs "://" and something after it, but a store address needs only scheme,
    // colon and more, so "market:details" passes and "market:" does not.
    const std::vector<Case> cases = {
        {"https://example.com/privacy", "", true},
        {"http://example.com", "", true},
        {"HTTPS://EXAMPLE.COM", "", true},
        {"https://", "", false},
        {"https:example.com", "", false},
        {"file:///etc/passwd", "", false},
        {"javascript:alert(1)", "", false},
        {"intent://scan/#Intent;scheme=zxing;end", "", false},
        {"/usr/bin/xterm", "", false},
        {"-https://example.com", "", false},
        {"://example.com", "", false},
        {"https://example.com/a b", "", false},
        {"https://example.com/\nsecond line", "", false},
        {"https://example.com/\x7f", "", false},
        {"market://details?id=app", "", false},
        {"market://details?id=app", "market", true},
        {"MARKET://details?id=app", "market://", true},
        {"market:details", "market:", true},
        {"market:", "market", false},
        {"itms-apps://apps.example.com/app/id1", "market", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OpenableUrl::IsAllowed(c.url, c.storeScheme), c.allowed) << c.url << " / " << c.storeScheme;
    }
}

TEST(OpenableUrl, PrintableShowsControlCharactersAsQuestionMarks) {
    // The space between b and c becomes a question mark too, not only the control characters.
    EXPECT_EQ(OpenableUrl::Printable("file:///a\nb c\x7f"), "file:///a?b?c?");
}

}  // namespace
