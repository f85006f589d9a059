/*
 * Runs the leaderboard component against a scripted host app and checks what it sends and how it
 * reads the answers. A test scripts an answer under the name of the bridge call, starts a request
 * and takes its result through Finish; the recorded host calls then show the receiving object, the
 * callback method and the arguments. Further tests let the ten-second limit pass, make a bridge
 * call throw, and run the SDK variant, which must not call the host.
 */
#include "framework_services/leaderboard/LeaderboardToss.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework_services/leaderboard/LeaderboardSdk.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "tests/framework_services/HostAppTest.h"

namespace {

using OrvaneLib::LeaderboardToss;
using platform::Task;

// A LeaderboardToss on the object "Leaderboard" inside the scripted host app.
class LeaderboardTossTest : public campz::test::HostAppTest {
protected:
    // The component is made on first use and then reused, so all requests of a test share one
    // instance and its waiting state. The object's name matters: the host addresses its callbacks
    // to "Leaderboard".
    LeaderboardToss& board() {
        if (board_ == nullptr) {
            board_ = &platform::GameObject::Create("Leaderboard").AddComponent<LeaderboardToss>();
        }
        return *board_;
    }

private:
    LeaderboardToss* board_ = nullptr;
};

struct AnswerCase {
    bool submit;
    std::string answer;
    bool expected;
};

TEST_F(LeaderboardTossTest, OpenTakesTheHostsOkAndSubmitASuccessStatusInAnyCase) {
    // Open succeeds only on a boolean true in ok: the string "yes" fails, and an error beside a
    // true changes nothing. Submit compares the whole statusCode, so "success" passes and
    // "SUCCESSFUL" does not. Text of the wrong shape gives false rather than an exception.
    const std::vector<AnswerCase> cases = {
        {false, R"({"ok":true})", true},
        {false, R"({"ok":true,"error":"ALREADY_OPEN"})", true},
        {false, R"({"ok":false})", false},
        {false, "{}", false},
        {false, R"({"ok":"yes"})", false},
        {false, "not json", false},
        {false, "", false},
        {false, "null", false},
        {true, R"({"statusCode":"SUCCESS"})", true},
        {true, R"({"statusCode":"success"})", true},
        {true, R"({"statusCode":"Success","error":"SLOW"})", true},
        {true, R"({"statusCode":"SUCCESSFUL"})", false},
        {true, R"({"statusCode":"FAIL"})", false},
        {true, R"({"error":"SUCCESS"})", false},
        {true, R"({"statusCode":200})", false},
        {true, "[]", false},
    };
    for (const AnswerCase& c : cases) {
        bool result = false;
        if (c.submit) {
            Answer("AIT_SubmitGameCenterLeaderBoardScore", {c.answer});
            result = Finish(board().SubmitScoreAsync("12,345"));
        } else {
            Answer("AIT_OpenGameCenterLeaderboard", {c.answer});
            result = Finish(board().OpenAsync());
        }
        EXPECT_EQ(result, c.expected) << c.answer;
    }
    const std::vector<platform::TossHostCall> opens = host().CallsOf("AIT_OpenGameCenterLeaderboard");
    ASSERT_FALSE(opens.empty());
    EXPECT_EQ(opens[0].receiver, (platform::HostCallbackTarget{"Leaderboard", "_OnOpenLeaderboard"}));
    EXPECT_TRUE(opens[0].arguments.empty());
    const std::vector<platform::TossHostCall> submits =
        host().CallsOf("AIT_SubmitGameCenterLeaderBoardScore");
    ASSERT_FALSE(submits.empty());
    EXPECT_EQ(submits[0].receiver, (platform::HostCallbackTarget{"Leaderboard", "_OnSubmitScore"}));
    // The score goes as the caller wrote it.
    EXPECT_EQ(submits[0].arguments, std::vector<std::string>{"12,345"});
}

TEST_F(LeaderboardTossTest, ASilentHostGivesFalseAfterTenSecondsAndItsLateAnswerIsClearedByTheNextRequest) {
    const platform::LogCapture log;
    const Task<bool> open = board().OpenAsync();
    const Task<bool> submit = board().SubmitScoreAsync("10");
    // 9.9 s and then 0.2 s more put the two checks on either side of the ten-second limit.
    PassRealTime(9'900);
    EXPECT_FALSE(open.IsCompleted() || submit.IsCompleted());
    PassRealTime(200);
    ASSERT_TRUE(open.IsCompleted() && submit.IsCompleted());
    EXPECT_FALSE(open.Result());
    EXPECT_FALSE(submit.Result());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "\"_OnOpenLeaderboard\""));

    // This true arrives when no request waits for it. If it were kept, the next open would take it
    // and give true; the false scripted below shows that the new request got its own answer.
    Send("Leaderboard", "_OnOpenLeaderboard", R"({"ok":true})");
    engine().Step();
    Answer("AIT_OpenGameCenterLeaderboard", {R"({"ok":false})"});
    EXPECT_FALSE(Finish(board().OpenAsync()));
}

TEST_F(LeaderboardTossTest, ABridgeCallThatThrowsFailsTheRequestAndTheNextOneGoesOut) {
    Fail("AIT_SubmitGameCenterLeaderBoardScore");
    EXPECT_THROW(Finish(board().SubmitScoreAsync("1")), std::runtime_error);
    // The same component is used again, so a waiting state left over from the failed call would
    // show here.
    Answer("AIT_SubmitGameCenterLeaderBoardScore", {R"({"statusCode":"SUCCESS"})"});
    EXPECT_TRUE(Finish(board().SubmitScoreAsync("1")));
}

TEST_F(LeaderboardTossTest, TheOutsideSdksLeaderboardAnswersTrueToBothAndAsksTheHostNothing) {
    auto& sdk = platform::GameObject::Create("Leaderboard").AddComponent<OrvaneLib::LeaderboardSdk>();
    Finish(sdk.InitAsync());
    EXPECT_TRUE(Finish(sdk.OpenAsync()));
    EXPECT_TRUE(Finish(sdk.SubmitScoreAsync("99")));
    EXPECT_TRUE(host().calls().empty());
}

}  // namespace
