/*
 * Plays the host app's side of a contacts invitation against a FriendsToss. InviteAsync makes one
 * bridge call; "sendViral" events then set the reward to remember, and an ending gives one
 * InvitationResult to both the caller's task and the OnInvitationResult handlers. Only one
 * invitation runs at a time. Answer scripts the host's events before the call, while Event sends
 * one at a moment the test chooses and needs a frame to arrive.
 */
#include "framework_services/friends/FriendsToss.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "tests/framework_services/HostAppTest.h"

namespace {

using OrvaneLib::FriendsToss;
using platform::Task;
using InvitationResult = OrvaneLib::IFriendsManager::InvitationResult;

constexpr const char* kStart = "AIT_StartContactsViral";
constexpr const char* kReceiver = "_OnContactsViralEvent";

// An offer, not an ending: its amount and unit are remembered until the invitation ends. The count
// of sendable rewards does not appear in any result.
std::string SendViral(int amount, const std::string& unit) {
    return R"({"ok":true,"type":"sendViral","data":{"rewardAmount":)" + std::to_string(amount) +
           R"(,"rewardUnit":")" + unit + R"(","sendableRewardsCount":5}})";
}
std::string Close(int sent) {
    return R"({"ok":true,"type":"close","data":{"sentRewardsCount":)" + std::to_string(sent) +
           R"(,"closeReason":"done"}})";
}

// A FriendsToss on the object "Friends" inside the scripted host app, with a record of what it raises.
class FriendsTossTest : public campz::test::HostAppTest {
protected:
    void SetUp() override {
        friends_ = &platform::GameObject::Create("Friends").AddComponent<FriendsToss>();
        link_ = friends_->OnInvitationResult().Subscribe(
            [this](const InvitationResult& r) { raised_.push_back(r); });
    }

    FriendsToss& friends() { return *friends_; }
    void Event(const std::string& json) { Send("Friends", kReceiver, json); }

    // Compares field by field, so a failure names the field and the case. RewardUnit tells an
    // empty text from no value at all, and the cases depend on that difference.
    static void Expect(const InvitationResult& r, const InvitationResult& expected,
                       const std::string& label) {
        EXPECT_EQ(r.IsSuccess, expected.IsSuccess) << label;
        EXPECT_EQ(r.IsRewarded, expected.IsRewarded) << label;
        EXPECT_EQ(r.RewardAmount, expected.RewardAmount) << label;
        EXPECT_EQ(r.InvitedCount, expected.InvitedCount) << label;
        EXPECT_EQ(r.RewardUnit, expected.RewardUnit) << label;
        EXPECT_EQ(r.Error, expected.Error) << label;
    }

    std::vector<InvitationResult> raised_;

private:
    FriendsToss* friends_ = nullptr;
    // Declared after raised_ and so destroyed before it, which lets go of the handler before the
    // vector it writes to.
    platform::Subscription link_;
};

struct EndingCase {
    const char* label;
    std::vector<std::string> events;
    InvitationResult expected;
};

// An event fails the invitation if "ok" is not true, if it carries an error text or if its type is
// "error". Any type other than "sendViral" is otherwise taken as a close, as "dismiss" shows.
TEST_F(FriendsTossTest, TheHostsEventsEndTheInvitationWithTheRememberedRewardOrTheirFailure) {
    // The amount is the last offer's and is not multiplied: 100 POINT with three sent stays 100
    // with a count of 3. An invitation begins with 0 and an empty unit, and an offer without data
    // changes the unit to no value. A failure without an error field reads "error", an empty error
    // field stays empty, and text or fields that cannot be read give "PARSE_ERROR".
    const std::vector<EndingCase> cases = {
        {"sent three", {SendViral(100, "POINT"), Close(3)}, InvitationResult::Closed(100, 3, "POINT")},
        {"sent none", {SendViral(100, "POINT"), Close(0)}, InvitationResult::Closed(100, 0, "POINT")},
        {"the last offer counts",
         {SendViral(100, "POINT"), SendViral(7, "CASH"), Close(1)},
         InvitationResult::Closed(7, 1, "CASH")},
        {"close without an offer", {Close(2)}, InvitationResult::Closed(0, 2, "")},
        {"an offer without data",
         {R"({"ok":true,"type":"sendViral"})", R"({"ok":true,"type":"close"})"},
         InvitationResult::Closed(0, 0, std::nullopt)},
        {"another ending type",
         {R"({"ok":true,"type":"dismiss","data":{"sentRewardsCount":1}})"},
         InvitationResult::Closed(0, 1, "")},
        {"type error", {R"({"ok":true,"type":"error"})"}, InvitationResult::Failed("error")},
        {"not ok", {R"({"ok":false,"type":"close"})"}, InvitationResult::Failed("error")},
        {"not ok with an empty error", {R"({"ok":false,"error":""})"}, InvitationResult::Failed("")},
        {"ok with an error",
         {SendViral(100, "POINT"), R"({"ok":true,"type":"close","error":"CANCELLED"})"},
         InvitationResult::Failed("CANCELLED")},
        {"an empty text", {""}, InvitationResult::Failed("error")},
        {"unreadable", {"{ok:"}, InvitationResult::Failed("PARSE_ERROR")},
        {"a field of another type",
         {R"({"ok":true,"type":"close","data":{"sentRewardsCount":"3"}})"},
         InvitationResult::Failed("PARSE_ERROR")},
    };
    for (const EndingCase& c : cases) {
        raised_.clear();
        Answer(kStart, c.events);
        // The same FriendsToss runs every case, so a reward left from the case before would show:
        // "close without an offer" follows one that ended with 7 CASH and must give 0.
        const InvitationResult result = Finish(friends().InviteAsync("contacts-module"));
        Expect(result, c.expected, c.label);
        // Every ending is raised once, and an offer raises nothing.
        ASSERT_EQ(raised_.size(), 1u) << c.label;
        Expect(raised_[0], c.expected, c.label);
    }
    const std::vector<platform::TossHostCall> calls = host().CallsOf(kStart);
    ASSERT_EQ(calls.size(), cases.size());
    EXPECT_EQ(calls[0].receiver, (platform::HostCallbackTarget{"Friends", kReceiver}));
    EXPECT_EQ(calls[0].arguments, std::vector<std::string>{"contacts-module"});
}

TEST_F(FriendsTossTest, ASecondInvitationIsRefusedAndLeavesTheRunningOnesRewardAlone) {
    const Task<InvitationResult> running = friends().InviteAsync("m");
    Event(SendViral(50, "POINT"));
    // Lets the offer arrive before the second call. If the refused invitation reset the reward,
    // the close below would give 0 instead of 50 POINT.
    engine().Step();
    const Task<InvitationResult> refused = friends().InviteAsync("m");
    ASSERT_TRUE(refused.IsCompleted());
    Expect(refused.Result(), InvitationResult::Failed("Inviting"), "refused");
    EXPECT_EQ(host().CallsOf(kStart).size(), 1u);
    // A refusal goes to its caller alone; the handlers hear only of endings.
    EXPECT_TRUE(raised_.empty());

    Event(Close(2));
    Expect(Finish(running), InvitationResult::Closed(50, 2, "POINT"), "running");
    // Ended, it takes the next one.
    Answer(kStart, {Close(1)});
    Expect(Finish(friends().InviteAsync("m")), InvitationResult::Closed(0, 1, ""), "next");
}

// No InviteAsync has run yet, so the unit has no value here, while after a start it is an empty
// text. The stray endings must not be kept as an answer for the next invitation either.
TEST_F(FriendsTossTest, AnEndingWithNoInvitationRunningIsRaisedAndNothingElseHappens) {
    Event(Close(4));
    Event(R"({"ok":false,"error":"LATE"})");
    engine().Step();
    ASSERT_EQ(raised_.size(), 2u);
    Expect(raised_[0], InvitationResult::Closed(0, 4, std::nullopt), "close");
    Expect(raised_[1], InvitationResult::Failed("LATE"), "failure");
    Answer(kStart, {Close(1)});
    Expect(Finish(friends().InviteAsync("m")), InvitationResult::Closed(0, 1, ""), "next");
}

TEST_F(FriendsTossTest, AFailingHandlerIsDroppedAndTheOthersAndTheCallerStillGetTheEnding) {
    const platform::Subscription failing = friends().OnInvitationResult().Subscribe(
        [](const InvitationResult&) { throw std::runtime_error("handler broke"); });
    int after = 0;
    // Subscribed after the failing handler, so it is reached only if that handler's exception does
    // not stop the round.
    const platform::Subscription counting =
        friends().OnInvitationResult().Subscribe([&](const InvitationResult&) { ++after; });
    const platform::LogCapture log;
    Answer(kStart, {Close(1)});
    Expect(Finish(friends().InviteAsync("m")), InvitationResult::Closed(0, 1, ""), "ending");
    EXPECT_EQ(raised_.size(), 1u);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "handler broke"));
}

TEST_F(FriendsTossTest, ABridgeCallThatThrowsEndsTheInvitationWithItsMessage) {
    Fail(kStart);
    const InvitationResult failed = Finish(friends().InviteAsync("m"));
    // The exception does not leave the task: its message becomes the Error of a normal failed
    // result, which is also raised to the handlers.
    Expect(failed, InvitationResult::Failed("The host app failed AIT_StartContactsViral"), "thrown");
    ASSERT_EQ(raised_.size(), 1u);
    Answer(kStart, {Close(1)});
    // Succeeds only if the failed call did not leave the invitation marked as running; otherwise
    // it would be refused with "Inviting".
    EXPECT_TRUE(Finish(friends().InviteAsync("m")).IsSuccess);
}

TEST_F(FriendsTossTest, AnInvitationThatHearsNoEndingInTenMinutesEndsWithTimeout) {
    const Task<InvitationResult> running = friends().InviteAsync("m");
    // Ends 100 ms before the limit, and the next 200 ms cross it.
    PassRealTime(FriendsToss::kInvitationTimeoutMs - 100);
    EXPECT_FALSE(running.IsCompleted());
    PassRealTime(200);
    ASSERT_TRUE(running.IsCompleted());
    Expect(running.Result(), InvitationResult::Failed("TIMEOUT"), "timeout");
    ASSERT_EQ(raised_.size(), 1u);
    Expect(raised_[0], InvitationResult::Failed("TIMEOUT"), "raised");

    // The host's late ending finds none running; the next invitation goes out.
    Event(Close(3));
    engine().Step();
    // The timeout and the late close are each raised once, while the task that timed out keeps its
    // result.
    EXPECT_EQ(raised_.size(), 2u);
    Answer(kStart, {Close(1)});
    EXPECT_TRUE(Finish(friends().InviteAsync("m")).IsSuccess);
}

}  // namespace
