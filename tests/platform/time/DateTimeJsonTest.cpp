/*
 * Checks how a DateTime member is read from and written to JSON, using a one-member record and a
 * device zone nine hours ahead of UTC. The zone written in the text decides the Kind of the value
 * read.
 */
#include "platform/time/DateTimeJson.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/time/TimeZone.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::Json;

struct Stamped {
    DateTime at;
};
CAMPZ_JSON_RECORD(Stamped, at)

// Dates read from server texts in a device zone of +09:00.
class DateTimeJsonTest : public campz::test::EngineFixture {
protected:
    void SetUp() override {
        clock().SetLocalZone(std::make_unique<platform::FixedTimeZone>(platform::TimeSpan::FromHours(9)));
    }

    // Wraps the value in an object so that it's decoded as a record member; an empty result means
    // the whole record was refused.
    static std::optional<DateTime> Read(const Json& json) {
        const std::optional<Stamped> stamped = platform::JsonDecode<Stamped>(Json{{"at", json}});
        return stamped ? std::optional<DateTime>(stamped->at) : std::nullopt;
    }
};

TEST_F(DateTimeJsonTest, ReadsTheZoneAsWrittenAndRefusesWhatIsNoDate) {
    const std::optional<DateTime> utc = Read("2024-05-01T09:30:00Z");
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(*utc, DateTime(2024, 5, 1, 9, 30, 0, DateTimeKind::Utc));

    // A written offset gives local time even when it's zero: 09:30 at +00:00 becomes 18:30 in the
    // device zone. Only the Z form above stays UTC.
    const std::optional<DateTime> offset = Read("2024-05-01T09:30:00.5+00:00");
    ASSERT_TRUE(offset);
    EXPECT_EQ(offset->Kind(), DateTimeKind::Local);
    EXPECT_EQ(offset->Format("yyyy-MM-dd HH:mm:ss.fff"), "2024-05-01 18:30:00.500");

    const std::optional<DateTime> bare = Read("2024-05-01 09:30");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->Kind(), DateTimeKind::Unspecified);

    EXPECT_FALSE(Read("yesterday"));
    EXPECT_FALSE(Read(1714555800));
    EXPECT_TRUE(Read(nullptr));  // null keeps the default, as for any member
}

TEST_F(DateTimeJsonTest, WritesTheIsoTextThatReadsBack) {
    const DateTime utc(2024, 5, 1, 9, 30, 0, DateTimeKind::Utc);
    EXPECT_EQ(platform::JsonEncodeText(Stamped{utc}), R"({"at":"2024-05-01T09:30:00Z"})");
    const DateTime local = utc.ToLocalTime(clock().LocalZone());
    EXPECT_EQ(platform::JsonEncodeText(Stamped{local}), R"({"at":"2024-05-01T18:30:00+09:00"})");
    // Equality ignores the Kind, so this compares the clock time alone.
    EXPECT_EQ(Read(platform::JsonEncode(Stamped{local})["at"]), local);
}

}  // namespace
