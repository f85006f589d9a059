/*
 * Checks how mail rewards become stock counters, saves and toasts. Some tests hand a reward list
 * straight to ApplyRewards; others run a whole claim against the fake server and compare the
 * service's log lines. A claim test fills the box, starts the task, drives frames until it
 * completes and takes one more step before it reads the results. Stocks and saves come from the
 * fixture's world, requests from the fake server, and redraw messages from the fixture's `updates`
 * counter. The last test runs without the app, because it only looks up texts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "framework/Managers.h"
#include "game_state/world/World.h"
#include "platform/tasks/Task.h"
#include "tests/title_lobby/mail/MailFixture.h"
#include "title_lobby/mail/MailService.h"
#include "tools/fake_server/FakeMailBox.h"
#include "tools/fake_server/FakeReply.h"

namespace campz::test {
namespace {

using Service::Mail::MailService;
using Service::Mail::Reward;
using Lines = std::vector<std::string>;

// GoogleTest builds a new object for each TEST_F, so the driver and `updates` start afresh. Within
// one test the requests and log lines pile up, and the helpers below see all of them since its
// start.
class MailClaimsTest : public MailFixture {
protected:
    MailService& service() { return MailService::Instance(); }
    // Method and path must both match in full. A claim of mail 21 therefore does not count towards
    // "/api/received-mails", which is the path of claim-all.
    std::size_t Requests(const std::string& method, const std::string& path) {
        std::size_t count = 0;
        for (const fake::FakeRequest& request : driver.server().requests()) {
            count += request.method == method && request.path == path ? 1 : 0;
        }
        return count;
    }
    // The frame numbers are gone but the "toast middle" prefix stays, so expected lines have to
    // carry it. The newest toast is the last element.
    Lines Toasts() const { return Logged("toast middle"); }
};

// Each server index books into its own counter, and its toast names the item with the amount.
struct BookingCase {
    std::int32_t idx;
    // Reads the stock through World's getter, so a case can compare the value before and after its
    // booking.
    std::function<std::int32_t(const World&)> counter;
    // The full text without the log prefix, which the test adds. The 7 in it is the amount that
    // the test books.
    const char* toast;
};

// All twenty cases run in one world. The fixture empties only six of the counters and saves add up
// from case to case, so the checks are on differences, not on fixed totals.
TEST_F(MailClaimsTest, EachOfTheTwentyIndexesBooksItsCounterThroughItsPropertyWithItsOwnToast) {
    const std::vector<BookingCase> cases = {
        {1001, [](const World& w) { return w.CountFood(); }, "식량 7개를 획득했습니다."},
        {1002, [](const World& w) { return w.CountWater(); }, "식수 7개를 획득했습니다."},
        {1003, [](const World& w) { return w.CountWood(); }, "자재 7개를 획득했습니다."},
        {1004, [](const World& w) { return w.CountFuel(); }, "가솔린 7개를 획득했습니다."},
        {1005, [](const World& w) { return w.CountParts(); }, "파츠 7개를 획득했습니다."},
        {1006, [](const World& w) { return w.CountSerum(); }, "백신 7개를 획득했습니다."},
        {1007, [](const World& w) { return w.CountBullet(); }, "강화 총알 7개를 획득했습니다."},
        {1008, [](const World& w) { return w.CountCap(); }, "병뚜껑 7개를 획득했습니다."},
        {2001, [](const World& w) { return w.CountArmor(); }, "전투복 7개를 획득했습니다."},
        {2002, [](const World& w) { return w.CountBomb(); }, "수류탄 7개를 획득했습니다."},
        {2003, [](const World& w) { return w.CountKnife(); }, "나이프 7개를 획득했습니다."},
        {2004, [](const World& w) { return w.CountCan(); }, "각성제 7개를 획득했습니다."},
        {2005, [](const World& w) { return w.CountGrip(); }, "수직 손잡이 7개를 획득했습니다."},
        {2006, [](const World& w) { return w.CountMagazine(); }, "대형 탄창 7개를 획득했습니다."},
        {2007, [](const World& w) { return w.CountScope(); }, "레이져 스코프 7개를 획득했습니다."},
        {2008, [](const World& w) { return w.CountCompensator(); }, "보정기 7개를 획득했습니다."},
        {3001, [](const World& w) { return w.CountBattleBook(); }, "전투교본 7개를 획득했습니다."},
        {4001, [](const World& w) { return w.CountUpgradeItem01(); }, "브론즈 뱃지 7개를 획득했습니다."},
        {4002, [](const World& w) { return w.CountUpgradeItem02(); }, "실버 뱃지 7개를 획득했습니다."},
        {4003, [](const World& w) { return w.CountUpgradeItem03(); }, "골드 뱃지 7개를 획득했습니다."},
    };
    for (const BookingCase& c : cases) {
        SCOPED_TRACE(c.idx);
        // Has to be read before the booking: a counter that the fixture did not empty may start
        // above zero.
        const std::int32_t before = c.counter(world());
        const int saves = world().saves;
        MailService::ApplyRewards({Reward(c.idx, 7)});
        driver.Step();
        EXPECT_EQ(c.counter(world()), before + 7);
        EXPECT_EQ(world().saves, saves + 1);
        // Toasts of the earlier cases are still in the log, so only the newest line belongs to
        // this case.
        EXPECT_EQ(Toasts().back(), std::string("toast middle ") + c.toast);
    }
    // Through the property: the currencies' mirrors hear of it.
    EXPECT_EQ(world().CountFoodRp.Value(), world().CountFood());
    EXPECT_EQ(world().CountUpgradeItem03Rp.Value(), world().CountUpgradeItem03());
}

// 1001 comes first and third in the mail: its amounts add up to 100 + 50 = 150 and it keeps the
// first place, with 1005 behind it. The log shows both stages, three items as received and two
// reward types as applied.
TEST_F(MailClaimsTest, AClaimMergesEqualIndexesInTheOrderOfFirstAppearanceAndBooksThemOnce) {
    driver.mailBox().Reset({Mail(21, std::vector{Item(1001, 100), Item(1005, 2), Item(1001, 50)})});
    int called = 0;
    const platform::Task<void> claim = service().GetRewardAsync(21, [&called] { ++called; });
    ASSERT_TRUE(Finish(claim));
    driver.Step();

    // The service still holds the merged list after the claim has ended, not the three items the
    // server sent.
    EXPECT_EQ(service().rewards(), (std::vector{Reward(1001, 150), Reward(1005, 2)}));
    EXPECT_EQ(world().CountFood(), 150);
    EXPECT_EQ(world().CountParts(), 2);
    EXPECT_EQ(Logged("[MailService]"),
              (Lines{"log info [MailService] GetRewardAsync: mailId=21",
                     "log info [MailService] ClaimMailRewardAsync result: 3 items",
                     "log info [MailService] Reward[0]: ItemID=1001, Amount=100",
                     "log info [MailService] Reward[1]: ItemID=1005, Amount=2",
                     "log info [MailService] Reward[2]: ItemID=1001, Amount=50",
                     "log info [MailService] ApplyRewards: 2 reward types to apply",
                     "log info [MailService] Applying: idx=1001, amount=150",
                     "log info [MailService] Applying: idx=1005, amount=2",
                     "log info [MailService] ApplyRewards complete, calling SaveData()"}));
    // One save covers the whole claim, however many reward types it books.
    EXPECT_EQ(world().saves, 1);
    // Two reward types are left after the merge, so the plain toast is shown instead of one that
    // names an item.
    EXPECT_EQ(Toasts(), Lines{"toast middle 아이템을 받았습니다."});
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(called, 1);
}

// The number of rewards after merging picks the toast. Two items of 1001 become one reward of 150,
// so the toast names the item and the sum. The claim also runs without a callback here.
TEST_F(MailClaimsTest, ASingleMergedRewardShowsItsOwnToastWithTheWholeAmount) {
    driver.mailBox().Reset({Mail(21, std::vector{Item(1001, 100), Item(1001, 50)})});
    const platform::Task<void> claim = service().GetRewardAsync(21, nullptr);
    ASSERT_TRUE(Finish(claim));
    driver.Step();
    EXPECT_EQ(world().CountFood(), 150);
    EXPECT_EQ(Toasts(), Lines{"toast middle 식량 150개를 획득했습니다."});
}

// The unknown index still counts as one of the three reward types. It costs a warning and nothing
// else: 1007, which comes after it, is booked, and the save and the toast follow as usual.
TEST_F(MailClaimsTest, ClaimAllBooksEveryClaimableMailAndSkipsTheUnknownPackageIndexWithAWarning) {
    // The fixture's box: 11 holds 1001 × 100, 12 a package 13101 × 1 and 1007 × 3, 13 nothing, 14 expired.
    int called = 0;
    const platform::Task<void> claim = service().GetAllRewardAsync([&called] { ++called; });
    ASSERT_TRUE(Finish(claim));
    driver.Step();

    EXPECT_EQ(Logged("[MailService]"),
              (Lines{"log info [MailService] GetAllRewardAsync",
                     "log info [MailService] ClaimAllMailRewardsAsync result: 3 items",
                     "log info [MailService] AllReward: ItemID=1001, Amount=100",
                     "log info [MailService] AllReward: ItemID=13101, Amount=1",
                     "log info [MailService] AllReward: ItemID=1007, Amount=3",
                     "log info [MailService] ApplyRewards: 3 reward types to apply",
                     "log info [MailService] Applying: idx=1001, amount=100",
                     "log info [MailService] Applying: idx=13101, amount=1",
                     "log warning [MailService] Unknown reward item_idx: 13101",
                     "log info [MailService] Applying: idx=1007, amount=3",
                     "log info [MailService] ApplyRewards complete, calling SaveData()"}));
    EXPECT_EQ(world().CountFood(), 100);
    EXPECT_EQ(world().CountBullet(), 3);
    EXPECT_EQ(world().CountArmor(), 0);  // the expired mail's
    EXPECT_EQ(world().saves, 1);
    EXPECT_EQ(Toasts(), Lines{"toast middle 아이템을 받았습니다."});
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(called, 1);
}

// With a single reward the toast would name the item, but this index has no text of its own and
// falls back to the plain one. The save happens although no counter changed.
TEST_F(MailClaimsTest, ASingleUnknownIndexIsSavedAndShownWithThePlainToast) {
    MailService::ApplyRewards({Reward(9999, 5)});
    driver.Step();
    EXPECT_EQ(Logged("Unknown reward"), Lines{"log warning [MailService] Unknown reward item_idx: 9999"});
    EXPECT_EQ(world().saves, 1);
    EXPECT_EQ(Toasts(), Lines{"toast middle 아이템을 받았습니다."});
}

TEST_F(MailClaimsTest, AFailedClaimBooksSavesAndShowsNothingButStillRedrawsAndCallsBack) {
    // A single claim is a PUT on the mail's own path and claim-all a PUT on the bare list path, so
    // each needs its own fault.
    driver.server().Fault("PUT", "/api/received-mails/11", fake::FakeReply::Status(500));
    driver.server().Fault("PUT", "/api/received-mails", fake::FakeReply::Status(500));
    int called = 0;
    const platform::Task<void> one =
        service().GetRewardAsync(fake::FakeMailBox::kRewardMail, [&called] { ++called; });
    ASSERT_TRUE(Finish(one));
    const platform::Task<void> all = service().GetAllRewardAsync([&called] { ++called; });
    ASSERT_TRUE(Finish(all));
    driver.Step();

    // A server error arrives as an empty list, not as a null one. ApplyRewards therefore runs and
    // stops at its warning, and no "returned null" line appears.
    EXPECT_EQ(Logged("[MailService]"),
              (Lines{"log info [MailService] GetRewardAsync: mailId=11",
                     "log info [MailService] ClaimMailRewardAsync result: 0 items",
                     "log warning [MailService] ApplyRewards: rewards is null or empty",
                     "log info [MailService] GetAllRewardAsync",
                     "log info [MailService] ClaimAllMailRewardsAsync result: 0 items",
                     "log warning [MailService] ApplyRewards: rewards is null or empty"}));
    EXPECT_EQ(world().CountFood(), 0);
    EXPECT_EQ(world().saves, 0);
    EXPECT_TRUE(Toasts().empty());
    // One redraw message and one callback for each of the two claims, although neither brought a
    // reward.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(called, 2);
}

// Here the claims get null instead of an empty list, and no redraw message goes out. The second
// call is not turned away as a claim too many, so the first one has ended its claim on this path
// as well.
TEST_F(MailClaimsTest, WithoutTheMailBoxManagerAClaimFindsNoListAndOnlyClaimAllCallsBack) {
    OrvaneLib::Managers::Instance()->_mail.reset();
    ASSERT_EQ(OrvaneLib::Managers::Mail(), nullptr);
    int called = 0;
    const platform::Task<void> one = service().GetRewardAsync(11, [&called] { ++called; });
    // Adds 10 where the other callback adds 1, so the final sum tells which of the two ran: 10
    // means claim-all alone.
    const platform::Task<void> all = service().GetAllRewardAsync([&called] { called += 10; });
    // No frame has run since the calls: without a manager there is nothing to wait for, and both
    // tasks end at once.
    ASSERT_TRUE(one.IsCompleted() && all.IsCompleted());
    driver.Step();
    EXPECT_EQ(Logged("returned null"),
              (Lines{"log warning [MailService] ClaimMailRewardAsync returned null — 보상 수령 실패",
                     "log warning [MailService] ClaimAllMailRewardsAsync returned null"}));
    EXPECT_EQ(called, 10);
    EXPECT_EQ(updates, 0);
}

TEST_F(MailClaimsTest, AClaimStartedWhileOneWaitsIsIgnoredSoTheRewardsAreBookedOnce) {
    driver.mailBox().Reset({Mail(21, std::vector{Item(1001, 100)}), Mail(22, std::vector{Item(1002, 40)})});
    driver.server().On("PUT", "/api/received-mails/21", [this](const fake::FakeRequest&) {
        // The fake box carries out the claim as soon as the request arrives. Only the answer is
        // held back, which keeps the service waiting for as long as the test wants.
        fake::FakeReply reply = driver.mailBox().Claim("21");
        reply.held = true;
        return reply;
    });
    int first = 0;
    int second = 0;
    const platform::Task<void> held = service().GetRewardAsync(21, [&first] { ++first; });
    // The other claims may start only once the first request has reached the server, or the test
    // would not show a claim in waiting.
    ASSERT_TRUE(driver.RunUntil([this] { return driver.server().heldCount() == 1; }));
    const platform::Task<void> meanwhile = service().GetRewardAsync(22, [&second] { ++second; });
    const platform::Task<void> all = service().GetAllRewardAsync([&second] { ++second; });
    EXPECT_TRUE(meanwhile.IsCompleted() && all.IsCompleted());
    driver.server().ReleaseHeld();
    ASSERT_TRUE(Finish(held));
    driver.Step();

    EXPECT_EQ(Requests("PUT", "/api/received-mails/21"), 1u);
    EXPECT_EQ(Requests("PUT", "/api/received-mails/22"), 0u);
    EXPECT_EQ(Requests("PUT", "/api/received-mails"), 0u);
    EXPECT_EQ(Logged("ignored"),
              (Lines{"log warning [MailService] GetRewardAsync: mailId=22 ignored: an earlier "
                     "claim is still waiting for the server",
                     "log warning [MailService] GetAllRewardAsync ignored: an earlier claim is "
                     "still waiting for the server"}));
    EXPECT_EQ(world().CountFood(), 100);
    EXPECT_EQ(world().CountWater(), 0);
    EXPECT_EQ(world().saves, 1);
    EXPECT_EQ(updates, 1);
    // Both ignored calls share `second`, so its 0 shows that neither of them called back.
    EXPECT_EQ((std::pair{first, second}), (std::pair{1, 0}));
    // The mark has to be cleared when the claim ends, or every later claim would be ignored.
    EXPECT_FALSE(service().isClaiming());
}

// An amount of 1'000'000 is still accepted, while 1'000'001 and -5 are skipped one by one without
// stopping the rest. Wood starts 10 below the largest 32-bit value, so adding 1'000'000 would
// overflow; the counter stays at 2'147'483'647 instead.
TEST_F(MailClaimsTest, AnAmountOutsideTheBoundsIsSkippedAndABookingStopsAtTheLargestCount) {
    world().CountWood(std::numeric_limits<std::int32_t>::max() - 10);
    MailService::ApplyRewards(
        {Reward(1001, -5), Reward(1002, 1'000'001), Reward(1003, 1'000'000), Reward(1005, 1'000'000)});
    driver.Step();
    EXPECT_EQ(
        Logged("out of range"),
        (Lines{"log warning [MailService] Reward amount out of range skipped: idx=1001, amount=-5",
               "log warning [MailService] Reward amount out of range skipped: idx=1002, amount=1000001"}));
    EXPECT_EQ(world().CountFood(), 0);
    EXPECT_EQ(world().CountWater(), 0);
    EXPECT_EQ(world().CountWood(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(world().CountParts(), 1'000'000);
    EXPECT_EQ(world().saves, 1);

    // A single skipped amount is not announced as received.
    MailService::ApplyRewards({Reward(1001, -5)});
    driver.Step();
    EXPECT_EQ(world().CountFood(), 0);
    // This one line comes from the first call with its four rewards; the second call added none.
    EXPECT_EQ(Toasts(), Lines{"toast middle 아이템을 받았습니다."});
}

TEST_F(MailClaimsTest, AnEmptyListWarnsAndBooksSavesAndShowsNothing) {
    MailService::ApplyRewards({});
    driver.Step();
    // The warning is the service's only line, so the call ends before the "to apply" and
    // "complete" steps.
    EXPECT_EQ(Logged("[MailService]"),
              Lines{"log warning [MailService] ApplyRewards: rewards is null or empty"});
    EXPECT_EQ(world().saves, 0);
    EXPECT_TRUE(Toasts().empty());
}

// The term comes back with its placeholder unfilled; the amount is not part of the lookup. The
// indexes without a term include the neighbours of the known groups, such as 1000 and 1009 around
// 1001 to 1008, where a range check off by one would show.
TEST(MailRewardTerms, KnownIndexesHaveATermWithTheAmountPlaceholderAndOthersNone) {
    EXPECT_EQ(MailService::GetItemRewardTermKey(1005), "파츠 {[value01]}개를 획득했습니다.");
    EXPECT_EQ(MailService::GetItemRewardTermKey(1003), "자재 {[value01]}개를 획득했습니다.");
    for (const std::int32_t other : {0, -1, 1000, 1009, 2009, 3002, 4004, 13101, 101}) {
        EXPECT_EQ(MailService::GetItemRewardTermKey(other), std::nullopt) << other;
    }
}

}  // namespace
}  // namespace campz::test
