/*
 * Runs the mission panel against the mission manager, the world's counters and the save store.
 * Counters and levels are set first, and OpenMissionPanel then fills and sorts the rows from them,
 * so a test that changes one by hand opens the panel again before reading a row. A claim goes from
 * the row's ClickReward through the connection check to MgrMission, and pays bullets only if the
 * manager records it. After that the tests look at the saved section, the toasts, the side menu's
 * badge and the row's new look. The manager and the world are shared state, which is why SetUp
 * puts their lists and counters back to known values.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "camp/missions/PanelMission.h"
#include "camp/missions/PanelMission_DailyItem.h"
#include "camp/missions/PanelMission_Item.h"
#include "game_state/missions/MgrMission.h"
#include "game_state/save/UserGameDataStore.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "platform/device/Application.h"
#include "tests/support/CampFixture.h"
#include "title_lobby/lobby/MgrNewItems.h"
#include "title_lobby/lobby/menu/HiddenMenu.h"

namespace campz::test {
namespace {

using camp::PanelMission;
using camp::PanelMission_DailyItem;
using camp::PanelMission_Item;

// These index the achievement lists and the panel's items. The text terms count from one, so index
// 16 has the term Mission_17.
constexpr int kKills = 1;
constexpr int kFoodStore = 16;
constexpr const char* kReward10 = "강화 총알 10개를 획득했습니다.";

class PanelMissionTest : public CampLobbyFixture {
protected:
    void SetUp() override {
        // Set before the lobby opens, so that it comes up with the tutorial already over.
        MgrTutorial::Instance()->indexTutorial = MgrTutorial::kTutorialOver;
        OpenLobby();
        // The panel() helper dereferences the same cast without a check, so a failure has to stop
        // the test here.
        ASSERT_NE(dynamic_cast<PanelMission*>(lobby().panelMission.get()), nullptr);
        // A world whose saves are kept.
        world().bStart = true;
        world().InitializeData();
        MgrMission& m = missions();
        m.InitMissionInfo();
        // SetData builds the missions from the saved info, which is why tests that change a level
        // by hand call it again.
        m.SetData();
        // Today: the kill mission drawn at 250 kills, and the rescue mission.
        m.listDailyMission = {m.LoadDailyMissionData(1, 250), m.LoadDailyMissionData(3, 0)};
        // Has to match the list above entry by entry: mission 1 drawn at 250 kills, mission 3
        // drawn at 0, both with state 0 for not yet claimed.
        m.listDailyMissionInfo = {{1, 250, 0}, {3, 0, 0}};
        world().CountBullet(0);
        world().groupInfo.totalCount_Kill = 0;
        SoundsSince();
    }

    static MgrMission& missions() { return *MgrMission::Instance(); }
    PanelMission& panel() { return *dynamic_cast<PanelMission*>(lobby().panelMission.get()); }
    // The items stay in mission order however the list is sorted, so a row is found by its mission
    // index. The sorted order has to be read from the content's children, as ListOrder does.
    PanelMission_Item& row(int i) { return *panel().items[static_cast<std::size_t>(i)]; }
    PanelMission_DailyItem& daily(int i) { return *panel().items_day[static_cast<std::size_t>(i)]; }
    void Online(bool online) {
        driver().engine().application().internetReachability(
            online ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                   : platform::NetworkReachability::NotReachable);
    }
    // The achievement rows in list order.
    std::vector<int> ListOrder() {
        std::vector<int> order;
        for (const platform::GameObject* child : panel().content->children()) {
            order.push_back(child->GetComponent<PanelMission_Item>()->indexMission);
        }
        return order;
    }
    // A missing parameter comes back as a marker text, so it can't be mistaken for one that is set
    // but empty.
    static std::string Param(const platform::LocalizedText& text, std::string_view name) {
        return text.parameter(name).value_or("<none>");
    }
    static std::vector<bool> Looks(const platform::Ref<platform::GameObject>& disable,
                                   const platform::Ref<platform::GameObject>& enable,
                                   const platform::Ref<platform::GameObject>& finish) {
        return {disable->activeSelf(), enable->activeSelf(), finish->activeSelf()};
    }
    std::vector<bool> Looks(PanelMission_Item& r) {
        return Looks(r.objButton_Disable, r.objButton_Enable, r.objButton_Finish);
    }
    std::vector<bool> Looks(PanelMission_DailyItem& r) {
        return Looks(r.objButton_Disable, r.objButton_Enable, r.objButton_Finish);
    }
    // Reads what has been written to the store, not the manager's live lists. It may be empty, so
    // callers assert that it has a value before looking into it.
    static std::optional<GameData::MissionData> Saved() {
        return UserGameDataStore::StoredSection(&GameData::UserGameData::missionData);
    }
};

// Each triple is in the order disable, enable, finish that Looks returns. Comparing all three also
// catches two looks being on at once.
const std::vector<bool> kDisabled{true, false, false};
const std::vector<bool> kClaimable{false, true, false};
const std::vector<bool> kFinished{false, false, true};

TEST_F(PanelMissionTest, TheSideMenuOpensThePanelFilledFromTheCountersWithClaimableRowsFirst) {
    world().LevelFoodInven(2);
    // With 420 kills the achievement's first target of 300 is met, while today's mission counts
    // only 420 - 250 = 170 of its 300.
    world().groupInfo.totalCount_Kill = 420;
    platform::GameObject::Find("Canvas_Lobby")->GetComponentInChildren<HiddenMenu>(true)->ClickMission();
    ASSERT_TRUE(panel().gameObject().activeSelf());
    EXPECT_EQ(popups().objPopups().back().get(), &panel().gameObject());

    PanelMission_Item& store = row(kFoodStore);
    // The store's level counts from zero here, so level 2 gives a count of 3 and just meets the
    // target.
    EXPECT_EQ(store.count, 3);
    EXPECT_EQ(store.totalCount, 3);
    EXPECT_EQ(store.countBullet, 5);
    EXPECT_EQ(store.state, ItemState::enable);
    EXPECT_EQ(Looks(store), kClaimable);
    EXPECT_EQ(store.paramMgr_Mission->term(), "Mission_17");
    EXPECT_EQ(Param(*store.paramMgr_Mission, "level"), "1");
    EXPECT_EQ(Param(*store.paramMgr_Mission, "count"), "3");
    EXPECT_EQ(store.textProcess->text(), "3/3");
    EXPECT_EQ(store.textBullet_Reward->text(), "5");
    const std::vector<int> order = ListOrder();
    // Both rows are claimable, so they move to the front and keep their mission order between
    // them.
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 2), (std::vector<int>{kKills, kFoodStore}));

    PanelMission_Item& kills = row(kKills);
    // The achievement's text shows the full count even above the target, while its slider stops at
    // 1. The daily mission's text is capped instead.
    EXPECT_EQ(kills.textProcess->text(), "420/300");
    EXPECT_EQ(Param(*kills.paramMgr_Mission, "count"), "300");
    EXPECT_FLOAT_EQ(kills.sliderProcess->value(), 1.f);

    PanelMission_DailyItem& killsToday = daily(0);
    EXPECT_EQ(killsToday.paramMgr_Mission->term(), "Daliy_Mission_2");
    EXPECT_EQ(Param(*killsToday.paramMgr_Mission, "count"), "300");
    EXPECT_EQ(killsToday.textProcessInfo->text(), "170/300");
    EXPECT_EQ(killsToday.imgIcon->sprite(), killsToday.spriteIcons[1]);
    EXPECT_EQ(Looks(killsToday), kDisabled);
    EXPECT_EQ(daily(1).paramMgr_Mission->term(), "Daliy_Mission_4");

    // Today's count is now 600 - 250 = 350, which is shown as 300 of 300. The rows are refilled
    // and not replaced, so the references taken above still hold.
    world().groupInfo.totalCount_Kill = 600;
    panel().OpenMissionPanel();
    EXPECT_EQ(killsToday.textProcessInfo->text(), "300/300");
    EXPECT_EQ(Looks(killsToday), kClaimable);
    EXPECT_EQ(row(kKills).paramMgr_Mission->term(), "Mission_2");
    EXPECT_EQ(Param(*row(kKills).paramMgr_Mission, "level"), "1");
}

TEST_F(PanelMissionTest, ADailyClaimNeedsTheConnectionMarksBeforeItPaysAndPaysOnce) {
    // The kill achievement is at its 30000 level, so the daily mission is the one thing to claim.
    missions().listMissionInfo[kKills].level = 2;
    missions().SetData();
    world().groupInfo.totalCount_Kill = 600;
    panel().OpenMissionPanel();
    SoundsSince();

    Online(false);
    // Without a connection the click must change nothing: no bullets, no mark, and the row stays
    // claimable for a later try.
    daily(0).ClickReward();
    EXPECT_EQ(world().CountBullet(), 0);
    EXPECT_FALSE(missions().listDailyMission[0]->bComplete);
    EXPECT_EQ(Looks(daily(0)), kClaimable);

    MgrNewItems& badges = *MgrNewItems::Instance();
    // Turns the badge on first; otherwise finding it off after the claim would prove nothing.
    badges.Check_HiddenMenu();
    ASSERT_TRUE(badges.objHidden_Mission->activeSelf());

    Online(true);
    SoundsSince();
    daily(0).ClickReward();
    EXPECT_EQ(SoundsSince(), (std::vector<std::string>{"common_btn_action", "common_sfx_tooltip"}));
    // The side menu's badges again: nothing is left to claim.
    EXPECT_FALSE(badges.objHidden_Mission->activeSelf());
    EXPECT_TRUE(missions().listDailyMission[0]->bComplete);
    // The claim has to be in the store as well as in memory, or a reload would let it be paid
    // again.
    ASSERT_TRUE(Saved() && Saved()->listDailyMissionInfo);
    EXPECT_EQ((*Saved()->listDailyMissionInfo)[0].stateMission, 1);
    EXPECT_EQ(world().CountBullet(), 10);
    EXPECT_EQ(MiddleToast(), kReward10);
    EXPECT_EQ(Looks(daily(0)), kFinished);

    // The second call starts behind the click and its connection check, so the claim itself has to
    // refuse a mission that is already complete.
    daily(0).ClickReward();
    daily(0).CheckWifi_Success();
    EXPECT_EQ(world().CountBullet(), 10);
    // A claim that MgrMission does not record (its target not met there) pays nothing.
    daily(1).CheckWifi_Success();
    EXPECT_EQ(world().CountBullet(), 10);
    EXPECT_FALSE(missions().listDailyMission[1]->bComplete);
}

TEST_F(PanelMissionTest, ALevelledClaimRecordsPaysAndOpensTheNextLevelClaimableAtOnceWithoutASecondNotice) {
    // 3000 kills meet the first two levels (300 and 3000).
    world().groupInfo.totalCount_Kill = 3000;
    panel().OpenMissionPanel();
    EXPECT_EQ(ListOrder().front(), kKills);
    SoundsSince();

    Online(false);
    row(kKills).ClickReward();
    EXPECT_EQ(world().CountBullet(), 0);
    EXPECT_EQ(missions().listMissionInfo[kKills].level, 0);

    Online(true);
    SoundsSince();
    row(kKills).ClickReward();
    // The action twice, then the toasts: the next level's notice and the bullets.
    const std::vector<std::string> sounds = SoundsSince();
    // Only the first two sounds are compared, because those of the toasts come after them.
    EXPECT_EQ(std::vector<std::string>(sounds.begin(), sounds.begin() + 2),
              (std::vector<std::string>{"common_btn_action", "common_btn_action"}));
    EXPECT_EQ(missions().listMissionInfo[kKills].level, 1);
    ASSERT_TRUE(Saved() && Saved()->listMissionInfo);
    EXPECT_EQ((*Saved()->listMissionInfo)[kKills].level, 1);
    EXPECT_EQ(world().CountBullet(), 5);
    EXPECT_EQ(MiddleToast(), "강화 총알 5개를 획득했습니다.");
    EXPECT_TRUE(missions().listMission[kKills].bShowNotice);

    // The same row now stands for the second level. Its target of 3000 is met by the same 3000
    // kills, so it can be claimed straight away.
    PanelMission_Item& kills = row(kKills);
    EXPECT_EQ(kills.levelMission, 1);
    EXPECT_EQ(kills.totalCount, 3000);
    EXPECT_EQ(kills.countBullet, 10);
    EXPECT_EQ(Param(*kills.paramMgr_Mission, "level"), "2");
    // The mission's text groups the thousands, while the progress text further down is written
    // without a separator.
    EXPECT_EQ(Param(*kills.paramMgr_Mission, "count"), "3,000");
    EXPECT_EQ(kills.state, ItemState::enable);
    EXPECT_EQ(ListOrder().front(), kKills);

    // The report a second later shows no second notice.
    driver().Run(10);
    // The toasts are counted only after a short run, so those of the claim itself are already in
    // the count when the longer run starts.
    const std::size_t toasts = driver().Lines("toast middle").size();
    driver().Run(65);
    EXPECT_EQ(driver().Lines("toast middle").size(), toasts);
    EXPECT_TRUE(missions().listMission[kKills].bShowNotice);

    // The second level, then the next at 30000 is out of reach.
    kills.ClickReward();
    // The first level paid 5 and the second 10, which makes 15.
    EXPECT_EQ(world().CountBullet(), 15);
    EXPECT_EQ(kills.state, ItemState::disable);
    EXPECT_EQ(kills.textProcess->text(), "3000/30000");
    EXPECT_EQ(Looks(kills), kDisabled);
    // At 3000 of 30000 the target is not met, so even a call past the click must neither pay nor
    // raise the level.
    kills.CheckWifi_Success();
    EXPECT_EQ(world().CountBullet(), 15);
    EXPECT_EQ(missions().listMissionInfo[kKills].level, 2);
}

TEST_F(PanelMissionTest, ClaimingTheFifthLevelFinishesTheRowBehindEveryRunningOneAndPaysOnce) {
    // Levels count from zero, so 4 is the fifth and last one, with a target of 3000000.
    missions().listMissionInfo[kKills].level = 4;
    missions().SetData();
    world().groupInfo.totalCount_Kill = 3'000'000;
    panel().OpenMissionPanel();
    PanelMission_Item& kills = row(kKills);
    EXPECT_EQ(Param(*kills.paramMgr_Mission, "level"), "5");

    // Three attempts, two by click and one directly, must pay the 30 bullets once.
    kills.ClickReward();
    kills.ClickReward();
    kills.CheckWifi_Success();
    EXPECT_EQ(world().CountBullet(), 30);
    EXPECT_EQ(missions().listMissionInfo[kKills].level, 5);
    EXPECT_TRUE(missions().listMission[kKills].bComplete);
    EXPECT_EQ(kills.state, ItemState::finish);
    EXPECT_EQ(Looks(kills), kFinished);
    // The stored level is 5 by now, yet the text must stay at level 5 and not go on to a sixth.
    EXPECT_EQ(Param(*kills.paramMgr_Mission, "level"), "5");
    EXPECT_EQ(kills.textProcess->text(), "3000000/3000000");
    EXPECT_FLOAT_EQ(kills.sliderProcess->value(), 1.f);
    EXPECT_EQ(ListOrder().back(), kKills);

    // Reopened, the finished row stays finished and last.
    panel().OpenMissionPanel();
    EXPECT_EQ(row(kKills).state, ItemState::finish);
    EXPECT_EQ(ListOrder().back(), kKills);
}

TEST_F(PanelMissionTest, WithNothingClaimableOrFinishedReopeningKeepsTheOrderAndCloseHides) {
    panel().OpenMissionPanel();
    // A claimable or finished row would be moved by the sort, so the test holds only if every row
    // is disabled.
    for (const auto& item : panel().items) {
        ASSERT_EQ(item->state, ItemState::disable) << item->indexMission;
    }
    // Moves a row out of its usual place by hand, so that a sort back to mission order on
    // reopening would show.
    row(5).gameObject().SetAsFirstSibling();
    const std::vector<int> before = ListOrder();
    ASSERT_EQ(before.front(), 5);
    panel().OpenMissionPanel();
    EXPECT_EQ(ListOrder(), before);

    SoundsSince();
    panel().ClickClose();
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"common_btn_close"});
    EXPECT_FALSE(panel().gameObject().activeSelf());
}

}  // namespace
}  // namespace campz::test
