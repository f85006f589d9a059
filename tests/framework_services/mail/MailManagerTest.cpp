/*
 * Tests the mail manager above the real client and network layer, mostly on a scripted transport
 * driven by the engine's clock, and once end to end over libcurl. A test scripts replies made from
 * the fake mail box, calls the manager, then compares one event list in which the manager's
 * events, the loading overlay and a logout appear in the order they happened. Changes to the box
 * do not reach replies already scripted, so these must be scripted again. Time moves by frames for
 * the two five-second timers, and by serverNow for the expiry of mails.
 */
#include "framework_services/mail/MailManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework_services/mail/MailInHouse.h"
#include "platform/events/Event.h"
#include "platform/http/CurlHttpTransport.h"
#include "platform/http/ScriptedHttpTransport.h"
#include "platform/scene/Object.h"
#include "tests/framework_services/mail/MailFixture.h"
#include "tests/support/FakeGameServer.h"
#include "tools/fake_server/FakeMailRoutes.h"

namespace {

using campz::fake::FakeMail;
using campz::fake::FakeMailBox;
using campz::fake::FakeReply;
using OrvaneLib::IMail;
using OrvaneLib::MailList;
using OrvaneLib::MailManager;
using OrvaneLib::MailRewardList;
using platform::HttpMethod;
using platform::ScriptedHttpReply;
using platform::ScriptedHttpTransport;
using platform::Task;

// The scripted transport answers for this address, so no connection is made to it.
constexpr const char* kBase = "https://api.game.test";
constexpr const char* kMailsPath = "/api/received-mails";
constexpr const char* kCountPath = "/api/received-mail-count";
// Frames of one 5-second tick at 1/60 s a frame.
constexpr int kFramesPerTick = 300;

// Gives the path of one mail, such as /api/received-mails/15 for id 15.
std::string MailPath(std::int32_t id) {
    return std::string(kMailsPath) + "/" + std::to_string(id);
}

// Carries over the status and the body; other parts of the fake reply do not reach the scripted
// transport.
ScriptedHttpReply Scripted(const FakeReply& reply) {
    return ScriptedHttpReply::Status(reply.status, reply.body);
}

std::string IdsText(const MailList& mails) {
    std::string text = "[";
    for (const auto& mail : mails) {
        // A length above 1 means that an id already follows the bracket, so a comma is due: 11 and
        // 12 give "[11,12]", and an empty list gives "[]".
        text += (text.size() > 1 ? "," : "") + std::to_string(mail->ID());
    }
    return text + "]";
}

// Drops a task's result so that operations with different result types fit one function type. The
// task is taken by value and so lives in the coroutine's frame while it is suspended; a reference
// to the caller's temporary would dangle.
template <class T>
Task<void> AsVoid(Task<T> task) {
    co_await task;
}

// Item and amount pairs in the order given, without merging equal items, so that comparisons also
// catch a changed order.
std::vector<std::pair<std::int32_t, std::int32_t>> ItemsOf(const MailRewardList& rewards) {
    std::vector<std::pair<std::int32_t, std::int32_t>> items;
    for (const auto& reward : rewards) {
        items.emplace_back(reward->ItemID(), reward->Amount());
    }
    return items;
}

// Without rewards (nullopt) the mail has nothing to claim. The expiry is ten days after the
// fixture's starting time, so such a mail outlasts the three-day jumps made in the sweep tests.
FakeMail ExtraMail(std::int32_t id, std::optional<std::vector<FakeMail::Reward>> rewards, bool read = false,
                   bool claimed = false) {
    FakeMail mail;
    mail.id = id;
    mail.title_en = "Extra " + std::to_string(id);
    mail.is_read = read;
    mail.is_reward_accepted = claimed;
    mail.expired_at = 1'714'555'800 + 10 * 86'400;
    mail.rewards = std::move(rewards);
    return mail;
}

// Notes the manager's events in the test's event list, where the overlay lands too, so their order shows.
class MailEventNotes {
public:
    // The handlers keep a reference to the event list, so the list must outlive the subscriptions.
    MailEventNotes(MailManager& manager, std::vector<std::string>& events) {
        subscriptions_.push_back(
            manager.OnOpenMailBox().Subscribe([&events] { events.push_back("opened"); }));
        subscriptions_.push_back(
            manager.OnSetAllMails().Subscribe([&events](const MailList& cur, const MailList& old) {
                // The current list comes first and the old list second, as in "set [11,12]
                // [13,14]".
                events.push_back("set " + IdsText(cur) + " " + IdsText(old));
            }));
        subscriptions_.push_back(manager.OnUnclaimedMailCount().Subscribe(
            [&events](std::int32_t count) { events.push_back("count " + std::to_string(count)); }));
    }

private:
    std::vector<platform::Subscription> subscriptions_;
};

// The manager over the real client and network layer, on a scripted transport that runs on the engine's
// clock, so both 5-second timers can be counted in frames. Replies come from the fake server's mail box.
class MailManagerTest : public campz::test::MailFixture {
protected:
    // The list and count replies are scripted only after the start, which needs none because
    // starting sends no request.
    void SetUp() override {
        StartServices(transport, kBase);
        Finish(manager().InitAsync(kBase));
        ServeListAndCount();
    }

    MailManager& manager() { return *MailManager::Instance(); }

    // The list and the count as the box holds them now.
    void ServeListAndCount() {
        // The replies are copies of the box's state at this moment. Call this again after changing
        // the box, or the manager keeps receiving the earlier list and count.
        transport->On(HttpMethod::Get, kMailsPath, Scripted(box->List()));
        transport->On(HttpMethod::Get, kCountPath, Scripted(box->UnclaimedCount()));
    }
    void ServeRead(std::int32_t id) {
        transport->Once(HttpMethod::Get, MailPath(id), Scripted(box->Read(std::to_string(id))));
    }
    void ServeClaim(std::int32_t id) {
        // The claim takes effect in the box here, when the reply is made, and not when the manager
        // sends its request.
        transport->Once(HttpMethod::Put, MailPath(id), Scripted(box->Claim(std::to_string(id))));
    }
    void ServeClaimAll() { transport->Once(HttpMethod::Put, kMailsPath, Scripted(box->ClaimAll())); }

    // Opens the box with its mails (the fixture's, unless the test added some), then forgets the events.
    void OpenFilledBox() {
        // Scripted again because a test may have added mails since SetUp.
        ServeListAndCount();
        Finish(manager().OpenMailBoxAsync(true));
        events.clear();
    }

    // Counts requests as they are sent, so one that still waits for its reply is included.
    std::size_t CountRequests() const { return transport->SentTo(HttpMethod::Get, kCountPath).size(); }

    // Gives the transport the engine's real time, cut down from nanoseconds to milliseconds, so
    // delays in the network layer move with the frames that a test runs.
    std::shared_ptr<ScriptedHttpTransport> transport = std::make_shared<ScriptedHttpTransport>([this] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::nanoseconds(engine().RealNanoseconds()));
    });
    // Built with the fixture, before SetUp runs, so the subscriptions are in place before the
    // manager is started and no early event is missed.
    MailEventNotes notes{manager(), events};
};

TEST_F(MailManagerTest, StartMakesOneClientOnTheChildMailAndBeginsEmpty) {
    // SetUp has started the manager once already. This second start must not add another child or
    // client.
    Finish(manager().InitAsync(kBase));

    ASSERT_EQ(manager().gameObject().childCount(), 1u);
    EXPECT_EQ(manager().gameObject().GetChild(0).name(), "Mail");
    EXPECT_NE(manager().gameObject().GetChild(0).GetComponent<OrvaneLib::MailInHouse>(), nullptr);
    EXPECT_EQ(manager().impl(), manager().gameObject().GetChild(0).GetComponent<OrvaneLib::MailInHouse>());
    EXPECT_EQ(manager().GetUnclaimedMailCount(), 0);
    EXPECT_TRUE(manager().currentMails().empty());
    EXPECT_TRUE(manager().oldMails().empty());
    EXPECT_EQ(transport->sentCount(), 0u);
    EXPECT_TRUE(events.empty());
}

TEST_F(MailManagerTest, AllMailsAreSortedIntoCurrentAndOldAndTheUnclaimedAreCountedLocally) {
    box->Add(ExtraMail(15, std::nullopt));  // unread, no rewards
    // Claimed, so it belongs to the old list although it has not expired. Mail 15 stays current
    // because it is unread, yet adds nothing to the unclaimed count.
    box->Add(ExtraMail(16, std::vector<FakeMail::Reward>{{1, 1, 1002, 9}}, true, true));  // claimed
    ServeListAndCount();
    const MailList* passedCurrent = nullptr;
    const platform::Subscription lists = manager().OnSetAllMails().Subscribe(
        [&](const MailList& cur, const MailList&) { passedCurrent = &cur; });

    Finish(manager().RequestAllMailsAsync());
    Finish(manager().RequestAllMailsAsync());  // refilled, not appended

    // Of the current mails 11, 12 and 15, only the first two hold rewards, hence the count of 2.
    // The count is published after the lists and before the overlay closes.
    const std::vector<std::string> once{"open", "set [11,12,15] [13,14,16]", "count 2", "close"};
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(events, twice);
    EXPECT_EQ(IdsOf(manager().currentMails()), (std::vector<std::int32_t>{11, 12, 15}));
    EXPECT_EQ(IdsOf(manager().oldMails()), (std::vector<std::int32_t>{13, 14, 16}));
    EXPECT_EQ(manager().GetUnclaimedMailCount(), 2);
    EXPECT_EQ(passedCurrent, &manager().currentMails());  // the manager's own list, not a copy
}

TEST_F(MailManagerTest, ReadingMovesAMailWithoutRewardsAndLeavesAnUnclaimedOneCurrent) {
    box->Add(ExtraMail(15, std::nullopt));
    OpenFilledBox();

    // Mail 15 has no rewards, so reading it finishes it and it moves. Mail 11 is read below but
    // still has a reward to claim, so it stays current.
    ServeRead(15);
    const std::shared_ptr<const IMail> notice = Finish(manager().MarkAsReadMailAsync(15));
    ServeRead(FakeMailBox::kRewardMail);
    const std::shared_ptr<const IMail> reward =
        Finish(manager().MarkAsReadMailAsync(FakeMailBox::kRewardMail));

    ASSERT_TRUE(notice && reward);
    EXPECT_TRUE(notice->IsRead());
    EXPECT_TRUE(reward->IsRead());
    // A moved mail goes to the end of the old list: 15 comes after 13 and 14. The second read
    // changes neither list but still publishes both.
    EXPECT_EQ(events, (std::vector<std::string>{"open", "set [11,12] [13,14,15]", "count 2", "close",  //
                                                "open", "set [11,12] [13,14,15]", "count 2", "close"}));
    // The moved entry is the server's newer version of the mail.
    EXPECT_EQ(manager().oldMails().back(), notice);
}

TEST_F(MailManagerTest, ClaimingMovesTheMailToTheOldListAndGivesItsRewards) {
    OpenFilledBox();
    ServeClaim(FakeMailBox::kPackageMail);

    const MailRewardList rewards = Finish(manager().ClaimMailRewardAsync(FakeMailBox::kPackageMail));

    EXPECT_EQ(ItemsOf(rewards), (std::vector<std::pair<std::int32_t, std::int32_t>>{{13101, 1}, {1007, 3}}));
    // Mail 12 leaves the current list and is appended to the old one. Only 11 is left to claim, so
    // the count falls from 2 to 1 without a count request.
    EXPECT_EQ(events, (std::vector<std::string>{"open", "set [11] [13,14,12]", "count 1", "close"}));
    EXPECT_TRUE(manager().oldMails().back()->IsAcceptedReward());
}

TEST_F(MailManagerTest, ClaimingAllMovesEveryClaimedMailAndGivesAllTheirRewardsUnmerged) {
    // Gives the same item as mail 11, so that merging would be visible.
    box->Add(ExtraMail(17, std::vector<FakeMail::Reward>{{1, 1, 1001, 50}}));
    OpenFilledBox();
    ServeClaimAll();

    const MailRewardList rewards = Finish(manager().ClaimAllMailRewardsAsync());

    // Item 1001 appears twice, 100 from mail 11 and 50 from mail 17, rather than once with 150.
    // The order follows the mails: 11, 12, 17.
    EXPECT_EQ(ItemsOf(rewards), (std::vector<std::pair<std::int32_t, std::int32_t>>{
                                    {1001, 100}, {13101, 1}, {1007, 3}, {1001, 50}}));
    EXPECT_EQ(events, (std::vector<std::string>{"open", "set [] [13,14,11,12,17]", "count 0", "close"}));
}

TEST_F(MailManagerTest, ClaimingAMailThatIsNotCurrentChangesNoListButStillPublishes) {
    OpenFilledBox();
    box->Add(ExtraMail(18, std::vector<FakeMail::Reward>{{1, 1, 3001, 2}}));  // arrived after the box filled
    ServeClaim(18);

    const MailRewardList rewards = Finish(manager().ClaimMailRewardAsync(18));

    EXPECT_EQ(ItemsOf(rewards), (std::vector<std::pair<std::int32_t, std::int32_t>>{{3001, 2}}));
    // The rewards were granted and are returned, but mail 18 was in neither list, so both stay as
    // they were and the count stays at 2.
    EXPECT_EQ(events, (std::vector<std::string>{"open", "set [11,12] [13,14]", "count 2", "close"}));
}

TEST_F(MailManagerTest, AFailedRequestLeavesTheListsAsTheyStandExceptARefetchWhichEmptiesThem) {
    OpenFilledBox();
    // One reply serves all the paths below; the list path keeps its good GET reply until the
    // refetch at the end.
    const ScriptedHttpReply failure = ScriptedHttpReply::Status(500, R"({"code":"500"})");
    transport->On(HttpMethod::Get, MailPath(11), failure);
    transport->On(HttpMethod::Put, MailPath(12), failure);
    transport->On(HttpMethod::Put, kMailsPath, failure);
    transport->On(HttpMethod::Get, kCountPath, failure);

    EXPECT_EQ(Finish(manager().MarkAsReadMailAsync(11)), nullptr);
    // A failed claim gives an empty reward list, so the caller has nothing to grant.
    EXPECT_TRUE(Finish(manager().ClaimMailRewardAsync(12)).empty());
    EXPECT_TRUE(Finish(manager().ClaimAllMailRewardsAsync()).empty());
    // A 500 also signs the player out, before the reply's handler runs.
    const std::vector<std::string> unchanged{"open", "logout", "set [11,12] [13,14]", "count 2", "close"};
    std::vector<std::string> expected;
    for (int i = 0; i < 3; ++i) {
        // The three failures leave the same trace: the unchanged lists are published again, and
        // the overlay closes even though the request failed.
        expected.insert(expected.end(), unchanged.begin(), unchanged.end());
    }
    EXPECT_EQ(events, expected);

    events.clear();
    Finish(manager().StartCheckingGetUnclaimedMailCountAsync());
    transport->On(HttpMethod::Get, kMailsPath, failure);
    Finish(manager().RequestAllMailsAsync());
    // The failed count poll sets the count to 0 without the overlay or the lists. The failed
    // refetch then publishes two empty lists, unlike the failed read and claims above.
    EXPECT_EQ(events, (std::vector<std::string>{"logout", "count 0", "open", "logout", "set [] []", "count 0",
                                                "close"}));
    EXPECT_TRUE(manager().currentMails().empty());
    EXPECT_TRUE(manager().oldMails().empty());
}

TEST_F(MailManagerTest, EveryRequestOfTheBoxRunsBehindTheLoadingOverlay) {
    box->Add(ExtraMail(15, std::nullopt));
    OpenFilledBox();
    // One operation of the box: the request it should send, the reply to release, the call itself,
    // and the events expected while that request is still out. Only opening the box puts another
    // event before the overlay.
    struct Operation {
        const char* name;
        HttpMethod method;
        std::string path;
        FakeReply reply;
        std::function<Task<void>(MailManager&)> run;
        std::vector<std::string> whileOut = {"open"};
    };
    // The replies are made here, from top to bottom, and the claims change the box as they go. The
    // two list replies at the end therefore already show mails 11 and 12 as claimed.
    const std::vector<Operation> operations{
        {"read", HttpMethod::Get, MailPath(15), box->Read("15"),
         [](MailManager& m) -> Task<void> { return AsVoid(m.MarkAsReadMailAsync(15)); }},
        {"claim", HttpMethod::Put, MailPath(11), box->Claim("11"),
         [](MailManager& m) -> Task<void> { return AsVoid(m.ClaimMailRewardAsync(11)); }},
        {"claim all", HttpMethod::Put, kMailsPath, box->ClaimAll(),
         [](MailManager& m) -> Task<void> { return AsVoid(m.ClaimAllMailRewardsAsync()); }},
        {"all mails", HttpMethod::Get, kMailsPath, box->List(),
         [](MailManager& m) -> Task<void> { return m.RequestAllMailsAsync(); }},
        {"open with mails",
         HttpMethod::Get,
         kMailsPath,
         box->List(),
         [](MailManager& m) -> Task<void> { return m.OpenMailBoxAsync(true); },
         {"opened", "open"}},
    };
    for (const Operation& operation : operations) {
        SCOPED_TRACE(operation.name);
        events.clear();
        // A reply that hangs holds the operation halfway, so the events up to that point can be
        // compared before the answer arrives.
        transport->On(operation.method, operation.path, ScriptedHttpReply::Hang());

        const Task<void> running = operation.run(manager());
        RunUntil([&] { return transport->hanging().size() == 1; }, 60);
        EXPECT_EQ(events, operation.whileOut);
        // Exactly one waiting request shows that the operation sent nothing else.
        ASSERT_EQ(transport->ReleaseAll(Scripted(operation.reply)), 1u);
        Finish(running);

        // Hidden once the lists are published.
        ASSERT_EQ(events.size(), operation.whileOut.size() + 3);
        EXPECT_EQ(events[events.size() - 3].substr(0, 4), "set ");
        EXPECT_EQ(events.back(), "close");
    }
}

TEST_F(MailManagerTest, TheSweepMovesAMailThatExpiresWhileTheBoxIsOpenOnlyAtAFiveSecondTick) {
    OpenFilledBox();
    EXPECT_TRUE(manager().isSweepingExpiredMails());
    // The clock stands exactly on the expiry, so this also fixes the boundary: a mail has expired
    // once the time is reached, not only after it.
    serverNow = kServerNow + 3 * kDay;  // the package mail's expiry

    // After 299 frames the mail has expired but is still listed; frame 300 completes the five
    // seconds and moves it.
    engine().RunFrames(kFramesPerTick - 1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(IdsOf(manager().currentMails()), (std::vector<std::int32_t>{11, 12}));
    engine().RunFrames(1);
    // The sweep publishes without the overlay, because no request is made. Only mail 11 is left to
    // claim.
    EXPECT_EQ(events, (std::vector<std::string>{"set [11] [13,14,12]", "count 1"}));
    engine().RunFrames(kFramesPerTick);  // nothing more has expired: nothing is raised
    EXPECT_EQ(events.size(), 2u);

    // Closing stops the sweep and empties both lists without raising an event, as the unchanged
    // event count below shows.
    manager().CloseMailBox();
    EXPECT_FALSE(manager().isSweepingExpiredMails());
    EXPECT_TRUE(manager().currentMails().empty());
    EXPECT_TRUE(manager().oldMails().empty());
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(transport->SentTo(HttpMethod::Get, kMailsPath).size(),
              1u);  // the sweep asks the server nothing
}

TEST_F(MailManagerTest, OpeningWithoutARequestRaisesOpenAndRestartsTheSweepAlone) {
    OpenFilledBox();
    // Half a period, 150 frames, so that the old timer and its replacement would fire at different
    // frames.
    engine().RunFrames(kFramesPerTick / 2);

    const Task<void> opened = manager().OpenMailBoxAsync(false);
    // Without a request there is nothing to wait for, so the task is complete as soon as the call
    // returns.
    EXPECT_TRUE(opened.IsCompleted());
    EXPECT_EQ(events, std::vector<std::string>{"opened"});
    EXPECT_EQ(transport->sentCount(), 1u);

    // The first sweep would have come now; the one that replaced it comes a whole period after the reopening.
    serverNow = kServerNow + 3 * kDay;
    // The first timer would have fired after 150 of these 299 frames. Silence here shows that it
    // was stopped and not left running beside the new one.
    engine().RunFrames(kFramesPerTick - 1);
    EXPECT_EQ(events.size(), 1u);
    engine().RunFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "set [11] [13,14,12]", "count 1"}));
}

TEST_F(MailManagerTest, TheCountPollAwaitsTheFirstCountThenAsksEveryFiveSecondsWithoutTheOverlay) {
    // The delayed reply makes the wait visible: the start must stay unfinished until the first
    // count has arrived.
    transport->On(HttpMethod::Get, kCountPath, Scripted(box->UnclaimedCount()).AfterPolls(5));

    const Task<void> started = manager().StartCheckingGetUnclaimedMailCountAsync();
    engine().RunFrames(3);
    EXPECT_FALSE(started.IsCompleted());
    EXPECT_TRUE(events.empty());
    RunUntil([&] { return started.IsCompleted(); }, 60);
    EXPECT_EQ(events, std::vector<std::string>{"count 2"});
    EXPECT_EQ(manager().GetUnclaimedMailCount(), 2);
    EXPECT_TRUE(manager().isCheckingUnclaimedMailCount());

    // Claims in the box directly, as if done elsewhere, so that only the next poll can tell the
    // manager about it.
    box->Claim(std::to_string(FakeMailBox::kRewardMail));
    ServeListAndCount();
    engine().RunFrames(kFramesPerTick - 1);
    EXPECT_EQ(CountRequests(), 1u);
    // Ten frames more than the tick needs, which leaves room for the request to go out and its
    // reply to come back.
    engine().RunFrames(10);
    EXPECT_EQ(CountRequests(), 2u);
    EXPECT_EQ(events, (std::vector<std::string>{"count 2", "count 1"}));
    engine().RunFrames(kFramesPerTick);
    EXPECT_EQ(CountRequests(), 3u);
    // The third reply again says 1, and the event is raised all the same: each reply publishes,
    // changed or not.
    EXPECT_EQ(events.size(), 3u);  // never the overlay

    manager().StopCheckingGetUnclaimedMailCount();
    EXPECT_FALSE(manager().isCheckingUnclaimedMailCount());
    // Two full periods pass without another request, so the timer itself has stopped.
    engine().RunFrames(2 * kFramesPerTick);
    EXPECT_EQ(CountRequests(), 3u);
}

TEST_F(MailManagerTest, StartingTheCountPollTwiceLeavesOnePoll) {
    Finish(manager().StartCheckingGetUnclaimedMailCountAsync());
    // This start comes after the first has finished, so it must replace a timer that is already
    // running.
    Finish(manager().StartCheckingGetUnclaimedMailCountAsync());
    // Two starts at once: the one that finishes last keeps its timer.
    const Task<void> first = manager().StartCheckingGetUnclaimedMailCountAsync();
    const Task<void> second = manager().StartCheckingGetUnclaimedMailCountAsync();
    RunUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, 60);
    // Four requests so far, one for each start; overlapping starts do not share a count.
    ASSERT_EQ(CountRequests(), 4u);

    engine().RunFrames(kFramesPerTick + 10);
    // One tick adds one request. With a timer left over from another start, the number would rise
    // faster.
    EXPECT_EQ(CountRequests(), 5u);
    engine().RunFrames(kFramesPerTick);
    EXPECT_EQ(CountRequests(), 6u);
    // One stop ends it: no second timer was left behind.
    manager().StopCheckingGetUnclaimedMailCount();
    engine().RunFrames(2 * kFramesPerTick);
    EXPECT_EQ(CountRequests(), 6u);
}

TEST_F(MailManagerTest, APollTickWhileTheLastCountStillWaitsSendsNothing) {
    Finish(manager().StartCheckingGetUnclaimedMailCountAsync());
    // Replaces the count reply after the start has completed, so the first poll tick is the one
    // that gets stuck.
    transport->On(HttpMethod::Get, kCountPath, ScriptedHttpReply::Hang());

    engine().RunFrames(kFramesPerTick + 10);
    ASSERT_EQ(transport->hanging().size(), 1u);
    engine().RunFrames(3 * kFramesPerTick);  // three ticks with the count still out
    // One request from the start and one from the first tick. The later ticks find that one still
    // waiting and add nothing to the queue.
    EXPECT_EQ(CountRequests(), 2u);

    // Answers the stuck request with 5, a count that the box never gives here, so the value can
    // only come from this reply.
    ASSERT_EQ(transport->ReleaseAll(ScriptedHttpReply::Status(200, R"({"result":{"count":5}})")), 1u);
    engine().RunFrames(2);
    EXPECT_EQ(manager().GetUnclaimedMailCount(), 5);
    ServeListAndCount();
    engine().RunFrames(kFramesPerTick);
    // Polling goes on by itself once the stuck count is answered; no new start is needed.
    EXPECT_EQ(CountRequests(), 3u);
    EXPECT_EQ(events, (std::vector<std::string>{"count 2", "count 5", "count 2"}));
}

TEST_F(MailManagerTest, GoneWithItsObjectTheManagerLeavesTheOverlayHiddenAndItsTimersStopped) {
    OpenFilledBox();
    Finish(manager().StartCheckingGetUnclaimedMailCountAsync());
    // Holds the list request open, so that the manager is destroyed while the overlay is shown and
    // a reply is still due.
    transport->On(HttpMethod::Get, kMailsPath, ScriptedHttpReply::Hang());
    const Task<void> refetch = manager().RequestAllMailsAsync();
    RunUntil([&] { return transport->hanging().size() == 1; }, 60);
    // Forgets the "open" that the refetch has just raised, leaving only what the destruction
    // causes.
    events.clear();

    platform::Object::Destroy(&manager().gameObject());
    engine().RunFrames(2 * kFramesPerTick);

    // The task ends although its request never got an answer, so a caller awaiting it is not left
    // waiting.
    EXPECT_TRUE(refetch.IsCompleted());
    // The overlay is closed once and no lists or count are published. The single count request
    // below is from the start, so two periods brought no poll.
    EXPECT_EQ(events, std::vector<std::string>{"close"});
    EXPECT_EQ(CountRequests(), 1u);
}

// The manager end to end on libcurl against the loopback fake server and its mail routes.
class MailManagerOverCurlTest : public campz::test::MailFixture {
protected:
    // The routes must be in place before the test sends its first request, and the base URL exists
    // only once the server is listening.
    void SetUp() override {
        ASSERT_TRUE(server.listening());
        StartServices(std::make_shared<platform::CurlHttpTransport>(), server.baseUrl());
        campz::fake::AddMailRoutes(server.routes(), box);
        Finish(manager().InitAsync(server.baseUrl()));
    }

    MailManager& manager() { return *MailManager::Instance(); }

    campz::test::FakeGameServer server;
    MailEventNotes notes{manager(), events};
};

TEST_F(MailManagerOverCurlTest, TheBoxFillsReadsAndClaimsAgainstTheServer) {
    // Awaiting the start gives one complete count request and its event before the poll is
    // stopped.
    Finish(manager().StartCheckingGetUnclaimedMailCountAsync());
    // Frames here follow real time: a poll tick must not slip in between.
    manager().StopCheckingGetUnclaimedMailCount();
    Finish(manager().OpenMailBoxAsync(true));
    Finish(manager().MarkAsReadMailAsync(FakeMailBox::kRewardMail));
    const MailRewardList one = Finish(manager().ClaimMailRewardAsync(FakeMailBox::kRewardMail));
    // Mail 11 was claimed by the call above, so claiming all gives only the package mail's two
    // rewards.
    const MailRewardList rest = Finish(manager().ClaimAllMailRewardsAsync());

    EXPECT_EQ(ItemsOf(one), (std::vector<std::pair<std::int32_t, std::int32_t>>{{1001, 100}}));
    EXPECT_EQ(ItemsOf(rest), (std::vector<std::pair<std::int32_t, std::int32_t>>{{13101, 1}, {1007, 3}}));
    // Each row is one step: the count, opening, reading, the single claim and the claim of all.
    // Reading mail 11 leaves the count at 2, since its reward is still unclaimed.
    EXPECT_EQ(events,
              (std::vector<std::string>{"count 2",                                                    //
                                        "opened", "open", "set [11,12] [13,14]", "count 2", "close",  //
                                        "open", "set [11,12] [13,14]", "count 2", "close",            //
                                        "open", "set [12] [13,14,11]", "count 1", "close",            //
                                        "open", "set [] [13,14,11,12]", "count 0", "close"}));
    // Checks the server's own records too: the package was claimed there, and the expired mail was
    // passed over.
    EXPECT_TRUE(box->Find(FakeMailBox::kPackageMail)->is_reward_accepted);
    EXPECT_FALSE(box->Find(FakeMailBox::kExpiredMail)->is_reward_accepted);
    // One request for each of the five steps. The counts after the first are worked out from the
    // lists, not asked from the server.
    EXPECT_EQ(server.requestCount(), 5u);
}

}  // namespace
