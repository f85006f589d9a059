#include "platform/sdk/AnalyticsSdk.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/FileSystem.h"
#include "platform/text/Json.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::AnalyticsSdk;
using platform::AnalyticsSdkParameter;

class AnalyticsSdkStandIn : public campz::test::EngineFixture {
protected:
    AnalyticsSdk& sdk() { return engine().System<AnalyticsSdk>(); }
};

TEST_F(AnalyticsSdkStandIn, TakesEventsFromManyThreadsAtOnceAndLosesNone) {
    constexpr int kThreads = 4;
    constexpr int kEach = 100;
    // Engine systems are looked up on the main thread; the SDK itself is what the threads share.
    AnalyticsSdk& shared = sdk();
    std::vector<std::jthread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&shared, t] {
            for (int i = 0; i < kEach; ++i) {
                // Each value is unique: thread 2 at step 5 logs 205, and all threads together
                // cover 0 to 399. A lost event therefore shows as a gap in the set.
                const std::vector<AnalyticsSdkParameter> params{{"n", std::to_string(t * kEach + i)}};
                shared.LogEvent("e", params);
            }
        });
    }
    // Destroying a jthread joins it, so every event has been logged before the list is read.
    threads.clear();
    std::set<std::string> seen;
    for (const platform::AnalyticsSdkEvent& event : sdk().Events()) {
        ASSERT_EQ(event.parameters.size(), 1u);
        seen.insert(event.parameters[0].value);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kThreads * kEach));
    EXPECT_EQ(sdk().EventCount("e"), static_cast<std::size_t>(kThreads * kEach));
}

TEST_F(AnalyticsSdkStandIn, AppendsOneJsonLinePerEventInsideTheDataFolder) {
    // A path that climbs out of the data folder and an absolute one are both refused. The relative
    // path below is accepted.
    EXPECT_FALSE(sdk().AppendToFile("../outside.jsonl"));
    EXPECT_FALSE(sdk().AppendToFile("/tmp/absolute.jsonl"));
    ASSERT_TRUE(sdk().AppendToFile("analytics/events.jsonl"));
    // The value holds a line break and quotes. Unless they are escaped, the event would spread
    // over two lines and reading line by line would fail to parse it.
    sdk().LogEvent("app_initialized",
                   std::vector<AnalyticsSdkParameter>{{"platform", "Android"}, {"k", "v\n\"q\""}});
    sdk().LogEvent("bare");
    // Passing no path ends the writing but not the recording: the third event is missing from the
    // file yet counted in memory, giving two lines and three events.
    ASSERT_TRUE(sdk().AppendToFile(std::nullopt));
    sdk().LogEvent("not written");

    const auto text = platform::FileSystem::ReadText(dataDir() / "analytics" / "events.jsonl");
    ASSERT_TRUE(text.has_value());
    std::istringstream lines(*text);
    std::vector<platform::Json> parsed;
    for (std::string line; std::getline(lines, line);) {
        const auto json = platform::JsonParse(line);
        ASSERT_TRUE(json.has_value()) << line;
        parsed.push_back(*json);
    }
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed[0]["name"], "app_initialized");
    EXPECT_EQ(parsed[0]["parameters"][1]["value"], "v\n\"q\"");
    EXPECT_EQ(parsed[1]["parameters"].size(), 0u);
    EXPECT_EQ(sdk().Events().size(), 3u);
}

TEST_F(AnalyticsSdkStandIn, AFailingSdkThrowsAndRecordsNothing) {
    sdk().failing(true);
    EXPECT_THROW(sdk().LogEvent("e"), std::runtime_error);
    sdk().failing(false);
    // The failure is switched off before the list is read, and the event that threw must not have
    // been recorded before the exception.
    EXPECT_TRUE(sdk().Events().empty());
}

}  // namespace
