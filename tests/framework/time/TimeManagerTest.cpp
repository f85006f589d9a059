/*
 * Checks a clock that takes its time from the server and then counts real seconds by itself. A
 * fetch goes through the network manager to /api/timestamp; a usable reply sets the clock,
 * anything else leaves it running as before and gives false. Periodic checking makes one fetch at
 * once and then runs a timer on game time, so the time scale affects the checks but not the clock.
 * Most tests use a scripted transport and step the engine by hand, and the last one repeats the
 * path over real sockets.
 */
#include "framework/time/TimeManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "framework/Managers.h"
#include "platform/Log.h"
#include "platform/http/CurlHttpTransport.h"
#include "platform/http/HttpUrl.h"
#include "platform/http/ScriptedHttpTransport.h"
#include "platform/time/Time.h"
#include "tests/framework/network/NetworkFixture.h"
#include "tests/support/FakeGameServer.h"
#include "tools/fake_server/FakeTimestampRoute.h"

namespace {

using namespace std::chrono_literals;
using OrvaneLib::TimeManager;
using platform::HttpMethod;
using platform::ScriptedHttpReply;
using platform::ScriptedHttpTransport;
using platform::Time;

constexpr const char* kBase = "https://api.game.test";
constexpr std::int64_t kServerTime = 1'714'555'800;
// Frames of 5 minutes of game time at the highest time scale (100): 3 s of frames.
constexpr int kFramesPerCheckAtScale100 = 180;

ScriptedHttpReply TimestampReply(std::int64_t unixSeconds) {
    return ScriptedHttpReply::Status(200, campz::fake::TimestampReplyBody(unixSeconds));
}

// The clock on a network manager over a scripted transport that runs on the engine's clock.
class TimeManagerTest : public campz::test::NetworkFixture {
protected:
    // The network manager is in place before the clock starts. Starting sends nothing by itself:
    // requests begin with an update or with StartCheckingCurTimestampAsync.
    void SetUp() override {
        OrvaneLib::Managers::Instance()->_network.Set(StartNetwork(transport, kBase));
        clockManager().InitAsync(kBase).Result();
    }

    TimeManager& clockManager() { return *TimeManager::Instance(); }

    // Frames have to run for a reply to arrive, so Result is read after the task has completed.
    template <class T>
    T Await(platform::Task<T> task) {
        RunUntil([&task] { return task.IsCompleted(); }, 600);
        return task.Result();
    }

    // Counts requests sent, including one still waiting for its reply.
    std::size_t TimestampRequests() const {
        return transport->SentTo(HttpMethod::Get, "/api/timestamp").size();
    }

    // The lambda reads the engine's clock at each call, so replies are timed by the frames the
    // test runs. Nanoseconds are cut down to whole milliseconds: 1,999,999 ns counts as 1 ms.
    std::shared_ptr<ScriptedHttpTransport> transport = std::make_shared<ScriptedHttpTransport>([this] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::nanoseconds(engine().RealNanoseconds()));
    });
};

TEST_F(TimeManagerTest, BeforeAnyReplyTheClockCountsTheSecondsSinceItWasMade) {
    EXPECT_EQ(clockManager().CurrentTimestamp(), 0);
    // 180 frames make 3 s, so 150 make 2.5 s, and the clock gives the whole seconds, 2.
    engine().RunFrames(150);
    EXPECT_EQ(clockManager().CurrentTimestamp(), 2);
    EXPECT_EQ(TimestampRequests(), 0u);
}

TEST_F(TimeManagerTest, AReplySetsTheClockWhichThenCountsRealTimeAlsoWhileGameTimeStands) {
    transport->Next(TimestampReply(kServerTime));
    EXPECT_TRUE(Await(clockManager()._UpdateCurTimestampAsync()));
    EXPECT_EQ(clockManager().CurrentTimestamp(), kServerTime);
    const std::vector<platform::HttpRequest> sent = transport->SentTo(HttpMethod::Get, "/api/timestamp");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].url, std::string(kBase) + "/api/timestamp");

    Time::timeScale(0.f);
    // 90 frames are 1.5 s and read as one second; the 60 after them bring the total to 2.5 s and
    // read as two. The half second is carried along, not lost between readings.
    engine().RunFrames(90);
    EXPECT_EQ(clockManager().CurrentTimestamp(), kServerTime + 1);
    engine().RunFrames(60);
    EXPECT_EQ(clockManager().CurrentTimestamp(), kServerTime + 2);
}

// One way in which a fetch brings no usable time. With offline set the device also reports no
// connection, so even a good reply must not be taken.
struct EmptyReplyCase {
    const char* name;
    ScriptedHttpReply reply;
    bool offline = false;
};

void PrintTo(const EmptyReplyCase& c, std::ostream* out) {
    *out << c.name;
}

class TimeManagerEmptyReplyTest : public TimeManagerTest,
                                  public ::testing::WithParamInterface<EmptyReplyCase> {};

TEST_P(TimeManagerEmptyReplyTest, LeavesTheClockAsItWasAndGivesFalse) {
    // Sets the clock first, so that an unchanged clock can be told from one that was never set.
    transport->Next(TimestampReply(kServerTime));
    ASSERT_TRUE(Await(clockManager()._UpdateCurTimestampAsync()));
    if (GetParam().offline) {
        engine().application().internetReachability(platform::NetworkReachability::NotReachable);
    }
    transport->On(HttpMethod::Get, "/api/timestamp", GetParam().reply);
    const platform::LogCapture log;

    EXPECT_FALSE(Await(clockManager()._UpdateCurTimestampAsync()));
    EXPECT_EQ(clockManager().CurrentTimestamp(), kServerTime);
    // Another 1.5 s: the clock goes on counting from the earlier good reply, as if the failed
    // fetch had not happened.
    engine().RunFrames(90);
    EXPECT_EQ(clockManager().CurrentTimestamp(), kServerTime + 1);
}

// The rows run from failed requests through unreadable bodies to readable numbers out of range.
// Offline carries a time 500 s ahead, so the clock would visibly jump if that reply were used. A
// missing timestamp must give false too, not set the clock to zero.
INSTANTIATE_TEST_SUITE_P(
    Replies, TimeManagerEmptyReplyTest,
    ::testing::Values(EmptyReplyCase{"ServerError", ScriptedHttpReply::Status(500, R"({"code":"9"})")},
                      EmptyReplyCase{"NotFound", ScriptedHttpReply::Status(404)},
                      EmptyReplyCase{"NotJson", ScriptedHttpReply::Status(200, "<html>")},
                      EmptyReplyCase{"WrongShape", ScriptedHttpReply::Status(200, R"({"timestamp":"soon"})")},
                      EmptyReplyCase{"NoConnection", ScriptedHttpReply::Refused()},
                      EmptyReplyCase{"Offline", TimestampReply(kServerTime + 500), true},
                      EmptyReplyCase{"NoTimestamp", ScriptedHttpReply::Status(200, R"({"code":"0"})")},
                      EmptyReplyCase{"NegativeTimestamp", TimestampReply(-5)},
                      EmptyReplyCase{"BeyondTheYear9999", TimestampReply(TimeManager::kLatestTimestamp + 1)},
                      EmptyReplyCase{"Milliseconds", TimestampReply(kServerTime * 1000)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimeManagerTest, ChecksAgainEveryFiveMinutesOfGameTimeNotOfRealTime) {
    transport->On(HttpMethod::Get, "/api/timestamp", TimestampReply(kServerTime));
    Await(clockManager().StartCheckingCurTimestampAsync());
    EXPECT_EQ(TimestampRequests(), 1u);
    EXPECT_TRUE(clockManager().isChecking());

    // In the background: real time passes, game time does not.
    Time::timeScale(0.f);
    // Ten minutes are two full check periods in real time, yet no request follows because game
    // time stands still.
    clock().Advance(std::chrono::nanoseconds(10min).count());
    engine().RunFrames(kFramesPerCheckAtScale100);
    EXPECT_EQ(TimestampRequests(), 1u);

    Time::timeScale(100.f);
    // 170 frames at scale 100 are about 283 s of game time, just short of the 300 s period; the 20
    // after them bring it to about 317 s and trigger the check.
    engine().RunFrames(kFramesPerCheckAtScale100 - 10);
    EXPECT_EQ(TimestampRequests(), 1u);
    engine().RunFrames(20);
    EXPECT_EQ(TimestampRequests(), 2u);
    // 370 scaled frames by now, about 617 s, which is past the second period of 300 s.
    engine().RunFrames(kFramesPerCheckAtScale100);
    EXPECT_EQ(TimestampRequests(), 3u);
}

TEST_F(TimeManagerTest, ALaterStartReplacesTheTimerAlsoWhenTheStartsOverlap) {
    transport->On(HttpMethod::Get, "/api/timestamp", TimestampReply(kServerTime));
    Await(clockManager().StartCheckingCurTimestampAsync());
    Await(clockManager().StartCheckingCurTimestampAsync());
    // Two more while the first of them waits for its reply.
    transport->Next(ScriptedHttpReply::Hang());
    platform::Task<void> first = clockManager().StartCheckingCurTimestampAsync();
    platform::Task<void> second = clockManager().StartCheckingCurTimestampAsync();
    engine().RunFrames(3);
    EXPECT_EQ(transport->ReleaseAll(TimestampReply(kServerTime)), 1u);
    RunUntil([&] { return first.IsCompleted() && second.IsCompleted(); });
    // One request from each of the four starts, the delayed one included.
    ASSERT_EQ(TimestampRequests(), 4u);

    Time::timeScale(100.f);
    // 190 frames cover one period, so a single timer adds one request. A timer left over from an
    // earlier start would push the count beyond 5.
    engine().RunFrames(kFramesPerCheckAtScale100 + 10);
    EXPECT_EQ(TimestampRequests(), 5u);
}

TEST_F(TimeManagerTest, WithoutANetworkManagerTheFetchGivesFalseAndTheTimerStillStarts) {
    // Taken away after SetUp, so the clock has started normally and finds no network manager at
    // the moment it fetches.
    OrvaneLib::Managers::Instance()->_network.reset();
    const platform::LogCapture log;

    Await(clockManager().StartCheckingCurTimestampAsync());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "No network manager"));
    EXPECT_TRUE(clockManager().isChecking());
    EXPECT_EQ(TimestampRequests(), 0u);
}

// The clock against the loopback fake of the game API server, over the real libcurl transport.
class TimeManagerOverCurlTest : public campz::test::NetworkFixture {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so nothing waits on a server
        // that is not listening.
        ASSERT_TRUE(server.listening());
        // The route asks for the time at each request, which lets a test change serverNow between
        // two fetches.
        campz::fake::AddTimestampRoute(server.routes(), [this] { return serverNow.load(); });
        OrvaneLib::Managers::Instance()->_network.Set(
            StartNetwork(std::make_shared<platform::CurlHttpTransport>(), server.baseUrl()));
        TimeManager::Instance()->InitAsync(server.baseUrl()).Result();
    }

    // A socket needs real time: frames run until the task ends, giving the server thread its turn.
    // Fails the test after ten seconds.
    template <class T>
    T Await(platform::Task<T> task) {
        RunUntilRealTime([&task] { return task.IsCompleted(); });
        return task.Result();
    }

    campz::test::FakeGameServer server;
    // Atomic because the server thread reads it while the test thread writes it.
    std::atomic<std::int64_t> serverNow{kServerTime};
};

TEST_F(TimeManagerOverCurlTest, TheClockTakesTheServersTimeAndTheNextCheckItsNewTime) {
    TimeManager& clockManager = *TimeManager::Instance();
    Await(clockManager.StartCheckingCurTimestampAsync());
    EXPECT_EQ(clockManager.CurrentTimestamp(), kServerTime);

    serverNow = kServerTime + 1000;
    // Fetches directly instead of waiting for the timer. The jump of 1000 s is far more than the
    // run itself takes, so it must come from the second reply.
    EXPECT_TRUE(Await(clockManager._UpdateCurTimestampAsync()));
    EXPECT_EQ(clockManager.CurrentTimestamp(), kServerTime + 1000);
    const std::vector<campz::fake::FakeRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].method, "GET");
    EXPECT_EQ(requests[1].path, "/api/timestamp");
}

}  // namespace
