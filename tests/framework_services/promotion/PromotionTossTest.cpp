/*
 * Drives PromotionToss against a scripted host app and checks the PromotionResult that each grant
 * ends with. A grant goes out as a bridge call, and the host's answer comes back as a JSON message
 * to a named receiver on the "Promotion" object. The tests cover how that JSON maps to a result,
 * and that one grant at a time may wait. They also check that a thrown bridge call or a timeout
 * frees the component for the next grant.
 */
#include "framework_services/promotion/PromotionToss.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "tests/framework_services/HostAppTest.h"

namespace {

using OrvaneLib::PromotionToss;
using platform::Task;
using PromotionResult = OrvaneLib::IPromotionManager::PromotionResult;

constexpr const char* kGrant = "AIT_GrantPromotionRewardForGame";
constexpr const char* kReceiver = "_OnPromotionEvent";
// Long and distinctive on purpose of the log search below: a short key such as "K" could turn up
// inside unrelated log text.
constexpr const char* kRewardKey = "RK-7f3a-secret";

// A PromotionToss on the object "Promotion" inside the scripted host app.
class PromotionTossTest : public campz::test::HostAppTest {
protected:
    // Created on first use and then reused, so all grants of one test share a component and its
    // waiting state. That sharing is what lets the tests see a refusal or a leftover from an
    // earlier grant.
    PromotionToss& promotion() {
        if (promotion_ == nullptr) {
            promotion_ = &platform::GameObject::Create("Promotion").AddComponent<PromotionToss>();
        }
        return *promotion_;
    }

    // Compares field by field, so a failure names the field that differs; the label tells which
    // grant or which host answer it belongs to.
    static void Expect(const PromotionResult& r, const PromotionResult& expected, const std::string& label) {
        EXPECT_EQ(r.IsSuccess, expected.IsSuccess) << label;
        EXPECT_EQ(r.RewardKey, expected.RewardKey) << label;
        EXPECT_EQ(r.ErrorCode, expected.ErrorCode) << label;
        EXPECT_EQ(r.ErrorMessage, expected.ErrorMessage) << label;
    }

private:
    PromotionToss* promotion_ = nullptr;
};

struct AnswerCase {
    std::string answer;
    PromotionResult expected;
};

TEST_F(PromotionTossTest, TheHostsAnswerIsReadThroughTheTypeTableInItsOrder) {
    const std::string key = kRewardKey;
    // The rows pin which check wins. A non-empty error beats a success with a key, giving DENIED,
    // and ok false beats the type. An error that is present but empty is passed on as "", while a
    // missing one becomes "error". An empty answer also gives "error", but text that is not a JSON
    // object, or an ok that is not a boolean, gives PARSE_ERROR. Types are case-sensitive, so
    // "Success" is unknown. For a failure, a missing message gets the default text but an empty
    // one is kept.
    const std::vector<AnswerCase> cases = {
        {R"({"ok":true,"type":"success","data":{"key":")" + key + R"("}})", PromotionResult::Success(key)},
        {R"({"ok":true,"type":"success","data":{"key":""}})", PromotionResult::Failed("SUCCESS_WITHOUT_KEY")},
        {R"({"ok":true,"type":"success"})", PromotionResult::Failed("SUCCESS_WITHOUT_KEY")},
        {R"({"ok":true,"type":"Success","data":{"key":"K"}})", PromotionResult::Failed("UNKNOWN_RESULT")},
        {R"({"ok":true,"type":"unsupported","data":{"key":"K"}})",
         PromotionResult::Failed("UNSUPPORTED_VERSION")},
        {R"({"ok":true,"type":"failed","data":{"errorCode":"LIMIT"}})",
         PromotionResult::Error("LIMIT", "Promotion failed")},
        {R"({"ok":true,"type":"failed","data":{"errorCode":"LIMIT","message":"used up"}})",
         PromotionResult::Error("LIMIT", "used up")},
        {R"({"ok":true,"type":"failed","data":{"errorCode":"LIMIT","message":""}})",
         PromotionResult::Error("LIMIT", "")},
        {R"({"ok":true,"type":"failed","data":{"errorCode":""}})",
         PromotionResult::Failed("PROMOTION_FAILED")},
        {R"({"ok":true,"type":"failed"})", PromotionResult::Failed("PROMOTION_FAILED")},
        {R"({"ok":true,"type":"unknown"})", PromotionResult::Failed("UNKNOWN_RESULT")},
        {R"({"ok":true})", PromotionResult::Failed("UNKNOWN_RESULT")},
        {R"({"ok":true,"type":"error"})", PromotionResult::Failed("error")},
        {R"({"ok":false,"type":"success","data":{"key":"K"}})", PromotionResult::Failed("error")},
        {R"({"ok":false,"error":""})", PromotionResult::Failed("")},
        {R"({"ok":true,"type":"success","data":{"key":"K"},"error":"DENIED"})",
         PromotionResult::Failed("DENIED")},
        {"", PromotionResult::Failed("error")},
        {"{broken", PromotionResult::Failed("PARSE_ERROR")},
        {"null", PromotionResult::Failed("PARSE_ERROR")},
        {R"({"ok":1})", PromotionResult::Failed("PARSE_ERROR")},
    };
    const platform::LogCapture log;
    for (const AnswerCase& c : cases) {
        Answer(kGrant, {c.answer});
        // Each grant must finish before the next row starts, since the component is shared and
        // would refuse a second grant while one waits.
        Expect(Finish(promotion().GrantRewardAsync("SPRING", 100)), c.expected, c.answer);
    }
    const std::vector<platform::TossHostCall> calls = host().CallsOf(kGrant);
    // One host call per row shows that no grant was refused locally, and it guards the indexing of
    // the first call below.
    ASSERT_EQ(calls.size(), cases.size());
    EXPECT_EQ(calls[0].receiver, (platform::HostCallbackTarget{"Promotion", kReceiver}));
    // The amount crosses the bridge as text, so 100 arrives as "100".
    EXPECT_EQ(calls[0].arguments, (std::vector<std::string>{"SPRING", "100"}));
    // The reward key is the player's claim on the reward: it stays out of the log.
    for (const platform::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.text.find(kRewardKey), std::string::npos) << line.text;
    }
}

TEST_F(PromotionTossTest, ASecondGrantIsRefusedWhileOneWaitsAndAnAnswerWithNoneWaitingChangesNothing) {
    Send("Promotion", kReceiver, R"({"ok":true,"type":"success","data":{"key":"EARLY"}})");
    engine().Step();
    const Task<PromotionResult> first = promotion().GrantRewardAsync("SPRING", 1);
    engine().RunFrames(3);
    // Still open after three frames: the message sent before this grant did not complete it.
    EXPECT_FALSE(first.IsCompleted());
    const Task<PromotionResult> second = promotion().GrantRewardAsync("SUMMER", 2);
    // The refusal is complete at once, with no frame run in between. The single host call checked
    // below shows that it never reached the bridge.
    ASSERT_TRUE(second.IsCompleted());
    Expect(second.Result(), PromotionResult::Failed("Promotion is already in progress"), "second");
    EXPECT_EQ(host().CallsOf(kGrant).size(), 1u);

    Send("Promotion", kReceiver, R"({"ok":true,"type":"success","data":{"key":"K1"}})");
    // The refused grant must not have disturbed the first one, which still receives the answer
    // meant for it.
    Expect(Finish(first), PromotionResult::Success("K1"), "first");
}

TEST_F(PromotionTossTest, ABridgeCallThatThrowsAnswersItsMessageAndTheNextGrantGoesOut) {
    Fail(kGrant);
    Expect(Finish(promotion().GrantRewardAsync("SPRING", 1)),
           PromotionResult::Failed("The host app failed AIT_GrantPromotionRewardForGame"), "thrown");
    // A success here shows that the exception also cleared the waiting state; otherwise this grant
    // would be refused as already in progress.
    Answer(kGrant, {R"({"ok":true,"type":"success","data":{"key":"K"}})"});
    Expect(Finish(promotion().GrantRewardAsync("SPRING", 1)), PromotionResult::Success("K"), "next");
}

TEST_F(PromotionTossTest, AGrantThatHearsNothingInThirtySecondsAnswersTimeout) {
    const Task<PromotionResult> waiting = promotion().GrantRewardAsync("SPRING", 1);
    // The two steps straddle the limit: 100 ms before it the grant still waits, and 200 ms later,
    // 100 ms past it, the grant has timed out.
    PassRealTime(PromotionToss::kGrantTimeoutMs - 100);
    EXPECT_FALSE(waiting.IsCompleted());
    PassRealTime(200);
    ASSERT_TRUE(waiting.IsCompleted());
    Expect(waiting.Result(), PromotionResult::Failed("TIMEOUT"), "timeout");

    // The late answer finds nothing waiting; the next grant goes out and gets its own.
    Send("Promotion", kReceiver, R"({"ok":true,"type":"success","data":{"key":"LATE"}})");
    engine().Step();
    // This answer is a failure while the late one was a success, so a late result leaking into the
    // new grant would show up in the comparison.
    Answer(kGrant, {R"({"ok":true,"type":"failed","data":{"errorCode":"C"}})"});
    Expect(Finish(promotion().GrantRewardAsync("SPRING", 1)), PromotionResult::Error("C", "Promotion failed"),
           "next");
}

}  // namespace
