/*
 * Checks how arcade tickets are regained by the hour, spent on a run and refilled for bullets. Two
 * values drive it: arcade().countTicket and the start time stored under TicketClock::kKey, where
 * "null" goes with a full set of five. Tests set both before the panel refreshes, then move the
 * engine's clock or click, and compare the panel, the preference and the save. Log counts add up
 * within a test, so loops use baselines or growing totals.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game_state/loading/GameManager.h"
#include "game_state/world/BattleMode_Type.h"
#include "platform/time/TimeSpan.h"
#include "tests/world_map/arcade/ArcadeRunFixture.h"

namespace {

using namespace campz::test;

class ArcadeTickets : public ArcadeRunFixture {
protected:
    // Survivor 0 carries the season's weapon and is current, so a run is not refused for the
    // weapon unless a test changes it.
    ArcadeTickets() {
        AddSurvivor(kSeasonWeapon, 40.f);
        world().SetPlayerInfo(0);
    }
    // Jumps the clock in one go, then runs one frame, so the panel sees the whole jump in a single
    // update. The clock takes nanoseconds: 12.0 becomes 12,000,000,000.
    void AdvanceSeconds(double seconds) {
        driver.clock().Advance(static_cast<std::int64_t>(seconds * 1e9));
        driver.Step();
    }
    static bool PlayView() {
        return Play().objEnableInfo->activeSelf() && !Play().objDisableInfo->activeSelf() &&
               !Play().bCoinMode;
    }
    static std::string Ticket() { return Play().textCountTicket->text(); }
    static std::string Time() { return Play().textTime->text(); }
};

TEST_F(ArcadeTickets, TheLobbyRefreshesTheTicketsAndTheCountdownGainsOneAtZeroAndSwitchesTheView) {
    arcade().countTicket = 0;
    // 3590 seconds is ten short of an hour, so opening the lobby still shows 0 tickets.
    prefs().SetString(TicketClock::kKey, Ago(3590.0));
    // CountBullet with an argument sets the count; without one it reads it.
    world().CountBullet(77);
    OpenLobby();
    EXPECT_EQ(Play().textCountBullet->text(), "77");
    EXPECT_EQ(Ticket(), "0");
    EXPECT_FALSE(PlayView());
    EXPECT_TRUE(Play().objDisableInfo->activeSelf());
    EXPECT_TRUE(Play().bTimeCheck);
    // Taken before the gain, because gaining a ticket moves the start.
    const platform::DateTime start = Play().startDate;

    // Twelve seconds pass the ten that were left, so the countdown reaches zero within this step.
    AdvanceSeconds(12.0);
    EXPECT_EQ(arcade().countTicket, 1);
    EXPECT_EQ(Ticket(), "1");
    EXPECT_TRUE(PlayView());
    // The start moves by exactly one hour, not to the present. The seconds past the hour count
    // towards the next ticket, which is why the countdown then reads 59 minutes and not 60.
    EXPECT_EQ(Stored(), StoredDate::LocalText(start.AddHours(1.0)));
    EXPECT_TRUE(Play().bTimeCheck);
    // A further frame shows that the same hour is not paid twice.
    driver.Step();
    EXPECT_EQ(arcade().countTicket, 1) << "one ticket per hour";
    EXPECT_EQ(Time().substr(0, 3), "59:");

    // The clock set back: nothing is gained and the countdown holds at a full hour.
    driver.clock().SetUtcNow(platform::Time::UtcNow().AddHours(-2.0));
    AdvanceSeconds(1.0);
    EXPECT_EQ(arcade().countTicket, 1);
    EXPECT_EQ(Time(), "60:00");
    // The stored start now lies ahead of the clock and must stay as it is; rewriting it would
    // change when the next ticket is due.
    EXPECT_EQ(Stored(), StoredDate::LocalText(start.AddHours(1.0)));
}

TEST_F(ArcadeTickets, TheLastTicketRegainedStoresNullAndStopsTheCountdown) {
    arcade().countTicket = 4;
    // 3595 seconds ago leaves five, so the six-second step below brings the fifth ticket.
    prefs().SetString(TicketClock::kKey, Ago(3600.0 - 5.0));
    OpenLobby();
    EXPECT_EQ(Time().substr(0, 3), "00:");
    AdvanceSeconds(6.0);
    EXPECT_EQ(arcade().countTicket, 5);
    // Five is the full count, so no start is kept and there is nothing left to count down.
    EXPECT_EQ(Stored(), "null");
    EXPECT_FALSE(Play().bTimeCheck);
    EXPECT_EQ(Play().leftTime, 0.0);
}

// The refresh at the lobby's start, as the lobby's badge applies it too; the count is not saved here.
TEST_F(ArcadeTickets, TheRefreshAtTheStartFollowsTheHoursAndSavesNothing) {
    struct Case {
        int32_t count;
        std::optional<double> hoursAgo;  // none: "null"
        int32_t after;
        std::string time;
        bool stored;  // the start kept (moved), else "null"
    };
    // 2.5 hours add two tickets to 2 and leave 30 minutes to go. 70 minutes add one to 4, which
    // fills the set and drops the other ten minutes. A "null" start gives five even from 0, and a
    // count of 7 is cut to five.
    const Case cases[] = {
        {2, 2.5, 4, "30:00", true},
        {4, 70.0 / 60.0, 5, "00:00", false},
        {0, std::nullopt, 5, "00:00", false},
        {7, 0.2, 5, "00:00", false},
    };
    OpenLobby();
    // Read after opening, so a save made by the opening itself does not count against the
    // refreshes below.
    const std::optional<int32_t> saved = SavedTickets();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " tickets");
        arcade().countTicket = c.count;
        const std::string text = c.hoursAgo ? Ago(*c.hoursAgo * 3600.0) : std::string("null");
        prefs().SetString(TicketClock::kKey, text);
        // No frame runs between storing the start and this call, so the countdown can be compared
        // with an exact "30:00".
        Play().SetData();
        EXPECT_EQ(arcade().countTicket, c.after);
        EXPECT_EQ(Ticket(), std::to_string(c.after));
        EXPECT_EQ(Time(), c.time);
        EXPECT_EQ(Play().bTimeCheck, c.stored);
        if (c.stored) {
            // Two hours fits the one case that keeps its start, 2.5 hours ago. Parsing the stored
            // text back gives the expected value the same precision as the text.
            EXPECT_EQ(Stored(), StoredDate::LocalText(StoredDate::ParseLocal(text)->AddHours(2.0)));
        } else {
            EXPECT_EQ(Stored(), "null");
        }
    }
    EXPECT_EQ(SavedTickets(), saved) << "the refresh saves nothing";
}

TEST_F(ArcadeTickets, PlayingSpendsOneTicketSavesLogsAndLoadsTheRunBehindTheLoadingScreen) {
    struct Case {
        int32_t count;
        bool full;  // "null" stored before the run
    };
    // From a full set the hour starts with the run; with 3 tickets an hour is already running, and
    // its start must survive the spending.
    const Case cases[] = {{5, true}, {3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        arcade().countTicket = c.count;
        const std::string before = c.full ? std::string("null") : Ago(600.0);
        prefs().SetString(TicketClock::kKey, before);
        // World and event queue carry over from one case to the next, so both counts are taken
        // anew.
        const int32_t played = world().groupInfo.totalCount_PlayArcadeMode;
        const std::size_t events = Events("arcade_started").size();
        OpenLobby();
        ASSERT_TRUE(driver.Press(std::string(kPlayPanel) + "btnPlayArcade"));
        EXPECT_EQ(arcade().countTicket, c.count - 1);
        EXPECT_EQ(SavedTickets(), c.count - 1);
        EXPECT_EQ(world().battleType, BattleMode_Type::ArcadeMode);
        EXPECT_EQ(world().groupInfo.totalCount_PlayArcadeMode, played + 1);
        if (c.full) {
            EXPECT_EQ(Stored(), StoredDate::LocalText(platform::Time::Now()));
        } else {
            EXPECT_EQ(Stored(), before);
        }
        const auto logged = Events("arcade_started");
        ASSERT_EQ(logged.size(), events + 1);
        EXPECT_EQ(logged.back().category, "arcade");
        // The event carries the count after spending: 4 for a run started with 5.
        EXPECT_EQ(logged.back().detail, "{\"ticket\":" + std::to_string(c.count - 1) + "}");
        EXPECT_TRUE(GameManager::Instance()->bLoading);
        // The loading screen's second passes before the run loads.
        const std::size_t runs = Count("scene Play Arcade");
        // Fifty frames still fall inside the loading screen's wait, so no new scene line may
        // appear yet.
        driver.Run(50);
        EXPECT_EQ(Count("scene Play Arcade"), runs);
        ASSERT_TRUE(driver.RunUntil([&] { return Count("scene Play Arcade") > runs; }, 300));
        // The log is not cleared between cases, so the second case finds two sounds.
        EXPECT_EQ(Count("sound play_arcade_btn_battle"), c.full ? 1u : 2u);
    }
}

TEST_F(ArcadeTickets, ARunIsRefusedForAnotherWeaponWithoutTicketsOrWhileASceneLoads) {
    OpenLobby();
    // Another weapon: only the toast.
    world().currentPlayerInfo->playerWeaponType = 0;
    Play().ClickPlayArcade();
    driver.Step();
    EXPECT_EQ(arcade().countTicket, 5);
    EXPECT_EQ(Count("toast middle 참여 가능한 생존자가 없습니다."), 1u);
    EXPECT_TRUE(Events("arcade_started").empty());
    // The weapon is put back so that the next refusal can come only from the missing ticket.
    world().currentPlayerInfo->playerWeaponType = kSeasonWeapon;

    // No ticket: the refill offer, on the back-key list.
    arcade().countTicket = 0;
    Play().ClickPlayArcade();
    EXPECT_TRUE(Play().objPopupMoreCoin->activeSelf());
    ASSERT_FALSE(MgrPopupObject::Instance()->objPopups().empty());
    // The offer must be last in the list, behind anything opened earlier.
    EXPECT_EQ(MgrPopupObject::Instance()->objPopups().back().get(), Play().objPopupMoreCoin.get());
    EXPECT_FALSE(GameManager::Instance()->bLoading);

    // A load already running: no ticket is spent for a run that would not start.
    arcade().countTicket = 2;
    // Leaves a load in progress, with tickets and weapon both in order, so the load alone stops
    // the run.
    world().LoadScene("Lobby Main", true);
    Play().ClickPlayArcade();
    EXPECT_EQ(arcade().countTicket, 2);
    EXPECT_TRUE(Events("arcade_started").empty());
}

TEST_F(ArcadeTickets, TheRefillTakesMoreThanAHundredBulletsAndOtherwiseOffersTheBulletStore) {
    OpenLobby();
    arcade().countTicket = 0;
    // Exactly 100 is not enough: the refill needs more than it costs. Below, 101 bullets pay for
    // it and leave 1.
    world().CountBullet(100);
    Play().objPopupMoreCoin->SetActive(true);
    Play().ClickBuyCoin();
    driver.Step();
    EXPECT_EQ(world().CountBullet(), 100);
    EXPECT_EQ(arcade().countTicket, 0);
    EXPECT_TRUE(world().bFromArcade);
    EXPECT_EQ(Count("sound common_sfx_tooltip_warning"), 1u);
    const platform::GameObject* hint = nullptr;
    for (const platform::GameObject* child : platform::GameObject::Find("Canvas_Arcade")->children()) {
        // Matches part of the name and keeps the last child that fits.
        hint = child->name().find("Popup_move_bullet") != std::string::npos ? child : hint;
    }
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->transform().localScale(), (platform::Vector3{1.f, 1.f, 1.f}));
    EXPECT_FALSE(Play().objPopupMoreCoin->activeSelf());

    // Cleared so the check below shows that a paid refill does not set it again.
    world().bFromArcade = false;
    world().CountBullet(101);
    // A running start, which the refill to five must replace with "null".
    prefs().SetString(TicketClock::kKey, Ago(60.0));
    Play().objPopupMoreCoin->SetActive(true);
    Play().ClickBuyCoin();
    EXPECT_EQ(world().CountBullet(), 1);
    EXPECT_EQ(arcade().countTicket, 5);
    // Unlike the refresh at the lobby's start, the refill is written to the save.
    EXPECT_EQ(SavedTickets(), 5);
    EXPECT_EQ(Stored(), "null");
    EXPECT_TRUE(PlayView());
    EXPECT_EQ(Play().textCountBullet->text(), "1");
    EXPECT_FALSE(world().bFromArcade);
    EXPECT_FALSE(Play().objPopupMoreCoin->activeSelf());

    Play().objPopupMoreCoin->SetActive(true);
    Play().ClickClose_PopupCoin();
    EXPECT_FALSE(Play().objPopupMoreCoin->activeSelf());
}

TEST_F(ArcadeTickets, TheBulletStoreButtonRestoresTheMainLobbysSurvivorAndOpensTheStore) {
    AddSurvivor(kSeasonWeapon, 10.f);
    // The stored index names the second survivor, while the constructor made the first one
    // current.
    prefs().SetInt("indexPlayerSave", 1);
    OpenLobby();
    Play().ClickBulletStore();
    // The survivor changes at the click, before the scene loads.
    EXPECT_EQ(world().indexPlayer, 1);
    EXPECT_TRUE(world().bStoreBullet);
    driver.Run(50);
    EXPECT_TRUE(driver.Lines("scene Lobby Main").empty()) << "the loading screen's second first";
    ASSERT_TRUE(driver.RunUntilLogged("scene Lobby Main", 300));
}

}  // namespace
