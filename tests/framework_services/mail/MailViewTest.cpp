/*
 * Checks what a Mail view derives from a MailDto: expiry and sent timestamps, days left, the
 * expired flag and the package flags. The fixture publishes a fake server clock through the
 * framework's Managers, so the present second is fixed and a test can move it. The parameterized
 * test builds a record from a table row, wraps it in a Mail and compares the getters with the
 * values in the same row. Of the two plain tests, one moves the clock under an existing Mail and
 * the other removes it, to show which time the view reads.
 */
#include "framework_services/mail/Mail.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "framework/Managers.h"
#include "framework_services/mail/MailDto.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/time/DateTime.h"
#include "tests/framework_services/mail/MailFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

using OrvaneLib::IMail;
using OrvaneLib::Mail;
using OrvaneLib::MailDto;
using OrvaneLib::RewardDto;

// 2024-05-01T09:30:00Z, the server's present second in every case.
constexpr std::int64_t kNow = 1'714'555'800;
// The timestamp expected when a date is missing or cannot be parsed. As an expiry it counts as
// expired with 0 days left, not as a mail that lasts forever.
constexpr std::int64_t kNoDate = IMail::kNoDate;

// Rows fill these fields by position, and the two trailing bools sit side by side, so swapping
// them still compiles. The dates and item indexes are the input; the fields after them are the
// expected results.
struct DerivedCase {
    const char* name;
    std::optional<std::string> expiredAt;
    std::optional<std::string> createdAt;
    std::vector<std::int32_t> itemIndexes;  // one reward each; none: rewards null
    std::int64_t expiration;
    std::int64_t sent;
    // Whole days left plus one while the mail is live, 0 once it has expired. With 86,399 seconds
    // left the division by 86,400 gives 0, so 1 is expected; with 86,400 left it gives 1, so 2 is
    // expected.
    std::int32_t remainDays;
    bool expired;
    bool package;  // the mail's HasPackageReward, and IsPackage of a lone reward
};

// GoogleTest finds this overload through the namespace of DerivedCase, so the two must stay
// together. A failing row is then reported by its name.
void PrintTo(const DerivedCase& c, std::ostream* out) {
    *out << c.name;
}

// The server clock stands at kNow, set through the framework's clock the views read.
class MailViewFixture : public campz::test::EngineFixture {
protected:
    void SetUp() override {
        // The clock is tied to the fixture's now member, not to a fixed number: a test that
        // assigns now later sees the new time in the next RemainDays().
        OrvaneLib::Managers::Instance()->_time.Set(
            platform::GameObject::Create("Clock").AddComponent<campz::test::FakeServerClock>(now));
    }

    static MailDto ExpiringAt(std::string expiredAt) {
        MailDto dto;
        dto.expired_at = std::move(expiredAt);
        return dto;
    }

    std::atomic<std::int64_t> now{kNow};
};

class MailViewTest : public MailViewFixture, public ::testing::WithParamInterface<DerivedCase> {};

TEST_P(MailViewTest, DerivesDatesDaysLeftExpiryAndPackagesFromTheRecordAndTheServerClock) {
    const DerivedCase& c = GetParam();
    MailDto dto;
    dto.expired_at = c.expiredAt;
    dto.created_at = c.createdAt;
    // An empty list leaves rewards null instead of present but empty. The view must still offer a
    // Rewards() of size 0, which the size check below confirms.
    if (!c.itemIndexes.empty()) {
        dto.rewards.emplace();
        for (const std::int32_t index : c.itemIndexes) {
            // Only the third value varies between rows. It is the one that ItemID() returns and
            // that decides whether the reward is a package.
            dto.rewards->push_back(RewardDto{1, 2, index, 5});
        }
    }
    const platform::LogCapture log;  // a date that does not read is logged

    const Mail mail(dto);

    EXPECT_EQ(mail.ExpirationDateTimestamp(), c.expiration);
    EXPECT_EQ(mail.SentDateTimestamp(), c.sent);
    EXPECT_EQ(mail.RemainDays(), c.remainDays);
    EXPECT_EQ(mail.IsExpired(), c.expired);
    EXPECT_EQ(mail.HasPackageReward(), c.package);
    // This has to stop the test on a mismatch, because the checks below index the first reward.
    ASSERT_EQ(mail.Rewards().size(), c.itemIndexes.size());
    // Only a lone reward must agree with the mail's own flag. With 1007 and 13101 together the
    // mail has a package although one of its rewards is a plain item.
    if (c.itemIndexes.size() == 1) {
        EXPECT_EQ(mail.Rewards()[0]->IsPackage(), c.package);
        EXPECT_EQ(mail.Rewards()[0]->ItemID(), c.itemIndexes[0]);
    }
}

constexpr std::int64_t kDay = 86'400;

// The row names become part of the test names, so each must be unique and use only letters, digits
// or underscores. For the dates, an offset is subtracted and a fraction of a second dropped:
// 18:30:00.1234567+09:00 is 09:30:00 UTC, exactly kNow plus one day.
INSTANTIATE_TEST_SUITE_P(
    Cases, MailViewTest,
    ::testing::Values(
        // Days left, with their boundaries on the server clock.
        DerivedCase{
            "ExpiresAtThePresentSecond", "2024-05-01T09:30:00Z", {}, {}, kNow, kNoDate, 0, true, false},
        DerivedCase{"ExpiredASecondAgo", "2024-05-01T09:29:59Z", {}, {}, kNow - 1, kNoDate, 0, true, false},
        DerivedCase{"OneSecondLeft", "2024-05-01T09:30:01Z", {}, {}, kNow + 1, kNoDate, 1, false, false},
        DerivedCase{
            "ADayLessASecondLeft", "2024-05-02T09:29:59Z", {}, {}, kNow + kDay - 1, kNoDate, 1, false, false},
        DerivedCase{"ADayLeft", "2024-05-02T09:30:00Z", {}, {}, kNow + kDay, kNoDate, 2, false, false},
        DerivedCase{
            "ThirtyDaysLeft", "2024-05-31T09:30:00Z", {}, {}, kNow + 30 * kDay, kNoDate, 31, false, false},
        DerivedCase{"NoExpiry", {}, {}, {}, kNoDate, kNoDate, 0, true, false},
        DerivedCase{"AnExpiryThatDoesNotRead", "soon", {}, {}, kNoDate, kNoDate, 0, true, false},
        // Dates in the two accepted forms, UTC unless they say otherwise.
        DerivedCase{"SpaceSeparatedIsUtc",
                    "2024-05-02 09:30:00",
                    "2024-04-30 09:30:00",
                    {},
                    kNow + kDay,
                    kNow - kDay,
                    2,
                    false,
                    false},
        DerivedCase{"IsoWithFractionAndOffset",
                    "2024-05-02T18:30:00.1234567+09:00",
                    "2024-05-01T09:30:00.5",
                    {},
                    kNow + kDay,
                    kNow,
                    2,
                    false,
                    false},
        DerivedCase{"ASentDateThatDoesNotRead",
                    "2024-05-02T09:30:00Z",
                    "2024/05/01",
                    {},
                    kNow + kDay,
                    kNoDate,
                    2,
                    false,
                    false},
        // Packages: an item index whose decimal text begins with 131.
        DerivedCase{
            "PackageIndex", "2024-05-02T09:30:00Z", {}, {13101}, kNow + kDay, kNoDate, 2, false, true},
        DerivedCase{
            "ShortestPackageIndex", "2024-05-02T09:30:00Z", {}, {131}, kNow + kDay, kNoDate, 2, false, true},
        DerivedCase{"ItemIndex", "2024-05-02T09:30:00Z", {}, {1007}, kNow + kDay, kNoDate, 2, false, false},
        DerivedCase{"IndexBeginningWith13",
                    "2024-05-02T09:30:00Z",
                    {},
                    {1321},
                    kNow + kDay,
                    kNoDate,
                    2,
                    false,
                    false},
        DerivedCase{"TwoDigitIndex", "2024-05-02T09:30:00Z", {}, {13}, kNow + kDay, kNoDate, 2, false, false},
        DerivedCase{
            "NegativeIndex", "2024-05-02T09:30:00Z", {}, {-1310}, kNow + kDay, kNoDate, 2, false, false},
        DerivedCase{"APackageBesideAnItem",
                    "2024-05-02T09:30:00Z",
                    {},
                    {1007, 13101},
                    kNow + kDay,
                    kNoDate,
                    2,
                    false,
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MailViewFixture, DaysLeftAreWorkedOutAgainOnEveryReadOfTheServerClock) {
    const Mail mail(ExpiringAt("2024-05-03T09:30:00Z"));
    EXPECT_EQ(mail.RemainDays(), 3);
    now = kNow + kDay;
    EXPECT_EQ(mail.RemainDays(), 2);
    // The clock now equals the expiry. The count falls to 0, not 1, because the expiry second
    // itself already counts as expired.
    now = kNow + 2 * kDay;
    EXPECT_EQ(mail.RemainDays(), 0);
    EXPECT_TRUE(mail.IsExpired());
}

TEST_F(MailViewFixture, WithoutAServerClockDaysLeftCountFromTheDevicesUtcClock) {
    // The fixture's now still stands at kNow, from which this expiry would read as 3 days. The
    // device clock is set one day later, so a result of 2 can only come from the fallback.
    OrvaneLib::Managers::Instance()->_time.reset();
    clock().SetUtcNow(platform::DateTime::FromUnixTimeSeconds(kNow + kDay));
    const Mail mail(ExpiringAt("2024-05-03T09:30:00Z"));
    EXPECT_EQ(mail.RemainDays(), 2);
}

}  // namespace
