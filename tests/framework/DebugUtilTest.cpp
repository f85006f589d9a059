/*
 * Checks the debug helpers inside a running engine: input listeners, which are polled once per
 * engine step, and log forwarders, whose output is captured and compared by level. The listener
 * test depends on the order in which listeners are added and on when a new one joins.
 */
#include "framework/DebugUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "tests/support/EngineFixture.h"

namespace {

using OrvaneLib::DebugUtil;

class DebugUtilTest : public campz::test::EngineFixture {};

TEST_F(DebugUtilTest, InputListenersRunTheirActionInFramesWhereThePredicateHolds) {
    bool held = false;
    std::vector<std::string> ran;
    DebugUtil::AddInputListener([&held] { return held; }, [&ran] { ran.push_back("first"); });
    DebugUtil::AddInputListener([] { return true; },
                                [&ran] {
                                    ran.push_back("second");
                                    // Added while the listeners run: it waits for the next frame.
                                    if (ran.size() == 1) {
                                        DebugUtil::AddInputListener([] { return true; },
                                                                    [&ran] { ran.push_back("late"); });
                                    }
                                });
    // Here held is false, so only the second listener runs, and it adds the late one.
    engine().Step();
    held = true;
    // Now the three run in the order they were added. The size is 3 when the second listener
    // checks it, so nothing more is added.
    engine().Step();

    EXPECT_EQ(ran, (std::vector<std::string>{"second", "first", "second", "late"}));
}

TEST_F(DebugUtilTest, LogForwardersWriteAtTheirLevel) {
    platform::LogCapture capture;
    DebugUtil::Log("info line");
    DebugUtil::LogWarning("warning line");
    DebugUtil::LogError("error line");
    DebugUtil::LogFormat("{1} of {0}", 3, "two");
    // There is no argument 2, so an error line is logged in place of the text.
    DebugUtil::LogFormat("{2}", 1);
    DebugUtil::Assert(false, "ignored");

    EXPECT_EQ(capture.Texts(platform::LogLevel::Info), (std::vector<std::string>{"info line", "two of 3"}));
    EXPECT_EQ(capture.Texts(platform::LogLevel::Warning), (std::vector<std::string>{"warning line"}));
    // Two errors: the plain line and the bad format. The failed Assert logs none.
    ASSERT_EQ(capture.Texts(platform::LogLevel::Error).size(), 2u);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "bad log format \"{2}\""));
}

}  // namespace
