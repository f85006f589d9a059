/*
 * Checks how the lobby map shows the state of the camp's buildings: the picture for a level, the
 * countdown of a construction, and the refresh and toast that follow an upgrade. The tests write
 * levels to World and times to MgrTime, then refresh the map's parts through SetData or
 * SetLevelUp, or let frames pass so that a countdown ticks by itself. Results are read from
 * sprites, labels and gauges. Where popups matter, recording doubles are wired into the map first
 * and add their names to one shared list. A construction found to be over raises the level in
 * World, clears its flag in MgrTime and hides the countdown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game_state/screens/ICtrLobbyMapImage.h"
#include "game_state/time/MgrTime.h"
#include "game_state/util/TimeFormatUtil.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Localization.h"
#include "tests/support/LobbyFixture.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/hud/LobbyMain_SurvivalInfo.h"
#include "title_lobby/lobby/map/CtrLobbyMapImage.h"

namespace campz::test {
namespace {

// The building popups as the camp would give them: each refresh recorded in one shared list.
std::vector<std::string> gPopupCalls;

// Stands in for a popup without an upgrade click. SetData only notes the name and leaves out the
// base's own refresh, so the double needs none of the labels a real popup would fill.
template <class Popup>
class RecordingPopup final : public Popup {
public:
    void SetData() override { gPopupCalls.push_back(name); }
    std::string name;
};

// For the popups whose base has a virtual ClickUpgrade, which override requires. The click does
// nothing here, so these doubles cannot start an upgrade.
template <class Popup>
class RecordingUpgradePopup final : public Popup {
public:
    void SetData() override { gPopupCalls.push_back(name); }
    void ClickUpgrade() override {}
    std::string name;
};

class LobbyMapImageTest : public LobbyFixture {
protected:
    void SetUp() override {
        // The list is global and outlives the fixture, so names left by an earlier test in the
        // same process have to go first.
        gPopupCalls.clear();
        OpenLobby();
    }
    CtrLobbyMapImage& map() { return *CtrLobbyMapImage::Instance(); }
    MgrTime& time() { return *MgrTime::Instance(); }
    // Gives the name of the sprite now shown. It is a reference into the image component, so it
    // should be compared at once and not kept across a refresh.
    static const std::string& SpriteOf(const platform::Ref<BuildingFirstSet>& picture) {
        return picture->gameObject().GetComponent<platform::Image>()->sprite();
    }
    // Creates the double on an object of its own and stores it in the fixture's field. The name is
    // copied for the object first and moved into the popup afterwards, because after the move it
    // can no longer be relied on.
    template <class P>
    void Popup(platform::Ref<P>& field, std::string name) {
        auto& popup = platform::GameObject::Create(name).AddComponent<P>();
        popup.name = std::move(name);
        field = popup;
    }
    // Has to run before the refresh whose popup calls a test wants to see. The fixture keeps the
    // doubles under their full type, while the map's fields are set from the same objects.
    void WirePopups() {
        Popup<RecordingUpgradePopup<Popup_Upgarade_WaterTank>>(waterTank_, "water tank");
        map().panel_UpgradeWaterInven = *waterTank_;
        Popup<RecordingUpgradePopup<Popup_Upgarade_FoodInven>>(foodInven_, "food store");
        map().panel_UpgradeFoodInven = *foodInven_;
        Popup<RecordingPopup<Popup_Upgarade_Well>>(well_, "well");
        map().panel_UpgradeWell = *well_;
        Popup<RecordingPopup<Popup_Upgarade_Farm>>(farm_, "farm");
        map().panel_UpgradeFarm = *farm_;
        Popup<RecordingUpgradePopup<Popup_Upgarade_Wall>>(wall_, "wall");
        map().panel_UpgradeWall = *wall_;
        Popup<RecordingPopup<Popup_Upgarade_Fence>>(fence_, "fence");
        map().panel_UpgradeFence = *fence_;
    }
    // A construction of the water tank that ends the seconds from now.
    LobbyBuilding_TimeInfo& WaterTankEndingIn(double seconds) {
        // The flag and the time must both be in place before SetData, which reads them to decide
        // between counting down, completing and hiding. Despite its name, startTime_Building01
        // holds the end of the construction. With negative seconds that end is already past, and
        // the construction completes inside SetData.
        time().bBuilding01 = true;
        time().startTime_Building01 = platform::Time::Now().AddSeconds(seconds);
        LobbyBuilding_TimeInfo& timer = *map().ctrTimer_WaterInven;
        timer.SetData();
        return timer;
    }

    platform::Ref<RecordingUpgradePopup<Popup_Upgarade_WaterTank>> waterTank_;
    platform::Ref<RecordingUpgradePopup<Popup_Upgarade_FoodInven>> foodInven_;
    platform::Ref<RecordingPopup<Popup_Upgarade_Well>> well_;
    platform::Ref<RecordingPopup<Popup_Upgarade_Farm>> farm_;
    platform::Ref<RecordingUpgradePopup<Popup_Upgarade_Wall>> wall_;
    platform::Ref<RecordingPopup<Popup_Upgarade_Fence>> fence_;
};

TEST_F(LobbyMapImageTest, EachPictureFollowsItsLevelUpToItsLastPictureAndTheHouseTheGroupsLevel) {
    EXPECT_EQ(ICtrLobbyMapImage::slot.get(), &map());
    struct Case {
        // The pointer's type picks the setter, as World has a getter of the same name.
        void (World::*setLevel)(int32_t);
        platform::Ref<BuildingFirstSet> CtrLobbyMapImage::*picture;
        int32_t level;
        const char* sprite;
    };
    // Farm and well stop at picture 29, the two stores at 49. A farm of level 45 therefore still
    // shows food_29, and a food store of level 60 food_storage_49.
    const std::vector<Case> cases = {
        {&World::LevelFarm, &CtrLobbyMapImage::ctrBuilding_Farm, 3, "food_3"},
        {&World::LevelFarm, &CtrLobbyMapImage::ctrBuilding_Farm, 45, "food_29"},
        {&World::LevelWell, &CtrLobbyMapImage::ctrBuilding_Well, 29, "water_29"},
        {&World::LevelWell, &CtrLobbyMapImage::ctrBuilding_Well, 30, "water_29"},
        {&World::LevelFoodInven, &CtrLobbyMapImage::ctrBuilding_FoodInven, 49, "food_storage_49"},
        {&World::LevelFoodInven, &CtrLobbyMapImage::ctrBuilding_FoodInven, 60, "food_storage_49"},
        {&World::LevelWaterInven, &CtrLobbyMapImage::ctrBuilding_WaterInven, 10, "water_storage_10"},
        {&World::LevelWaterInven, &CtrLobbyMapImage::ctrBuilding_WaterInven, 99, "water_storage_49"},
    };
    for (const Case& c : cases) {
        (world().*c.setLevel)(c.level);
        (map().*c.picture)->SetData();
        EXPECT_EQ(SpriteOf(map().*c.picture), c.sprite);
    }
    // The pairs sit on both sides of each change: the house moves on at group levels 19, 49, 69
    // and 89, and level 300 shows that no further picture follows.
    for (const auto& [groupLevel, sprite] : std::vector<std::pair<int32_t, std::string>>{{1, "home_0"},
                                                                                         {18, "home_0"},
                                                                                         {19, "home_1"},
                                                                                         {48, "home_1"},
                                                                                         {49, "home_2"},
                                                                                         {68, "home_2"},
                                                                                         {69, "home_3"},
                                                                                         {88, "home_3"},
                                                                                         {89, "home_4"},
                                                                                         {300, "home_4"}}) {
        world().groupInfo.Level(groupLevel);
        map().ctrBuilding_House->SetData();
        EXPECT_EQ(SpriteOf(map().ctrBuilding_House), sprite) << groupLevel;
    }
    // A name the sheet lacks keeps the picture; the effects replay on each refresh.
    world().LevelFarm(-1);
    map().ctrBuilding_Farm->SetData();
    // The picture is still the one left by the farm's level 45 in the first table.
    EXPECT_EQ(SpriteOf(map().ctrBuilding_Farm), "food_29");
    EXPECT_TRUE(map().ctrBuilding_Farm->fx1->activeSelf() && map().ctrBuilding_Farm->fx2->activeSelf());
}

TEST_F(LobbyMapImageTest, SetLevelUpRedrawsTheBuildingItsTimerAndPopupsAndToastsTheUpgrade) {
    WirePopups();
    struct Case {
        int32_t index;
        std::vector<std::string> popups;
        std::string toast;
    };
    const std::vector<Case> cases = {
        {0, {"water tank"}, "물탱크가 업그레이드 되었습니다."},
        {1, {"food store"}, "식량창고가 업그레이드 되었습니다."},
        {2, {"well"}, "우물이 업그레이드 되었습니다."},
        {3, {"farm"}, "농장이 업그레이드 되었습니다."},
        {4, {"wall", "fence"}, "방어벽이 업그레이드 되었습니다."},
        {5, {"wall", "fence"}, "철조망이 업그레이드 되었습니다."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        gPopupCalls.clear();
        // Called for its side effect: it takes out the sounds made so far, so the later call
        // returns those of this upgrade alone.
        SoundsSince();
        map().SetLevelUp(c.index);
        // The toast's label takes its text within a few frames.
        driver().Run(3);
        // Wall and fence are refreshed together, in that order, whichever of the two was upgraded.
        EXPECT_EQ(gPopupCalls, c.popups);
        EXPECT_EQ(driver().Lines("toast bottom " + c.toast).size(), 1u);
        const std::vector<std::string> sounds = SoundsSince();
        // Searched for and not compared as a whole list, since the frames run for the toast may
        // add other sounds.
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), "agit_sfx_upgrade"), sounds.end());
    }
    // The survival panel and the picture follow the new level.
    world().LevelFarm(7);
    // The level was set to 7 beforehand and is shown as 7: SetLevelUp draws the level it finds in
    // World and does not raise it.
    map().SetLevelUp(3);
    EXPECT_EQ(SpriteOf(map().ctrBuilding_Farm), "food_7");
    EXPECT_EQ(lobby().lobbySurvivalInfo->textLevel_Farm->text(), "Lv.7");

    // Any other index stops after the sound: no popup, no toast.
    for (const int32_t index : {-1, 6}) {
        // The two indices lie just outside the valid range of 0 to 5. No frame runs here, so the
        // sounds can be compared as an exact list.
        gPopupCalls.clear();
        SoundsSince();
        map().SetLevelUp(index);
        EXPECT_TRUE(gPopupCalls.empty());
        EXPECT_EQ(SoundsSince(), std::vector<std::string>{"agit_sfx_upgrade"});
    }
}

TEST_F(LobbyMapImageTest, ACountdownShowsTheTimeLeftByRangeWithItsNextTick) {
    // The gauge is measured against the building time of this level, so it has to be set before
    // the countdown is.
    world().LevelWaterInven(10);
    const double total = MgrTime::GetTotalTime_Building01(10);
    struct Case {
        double seconds;
        std::string text;
        // The seconds until the next redraw, longer as the text gets coarser: 0.1 with seconds
        // alone, 0.5 with minutes and seconds, 30 with hours and minutes, 3600 with days and
        // hours.
        float delay;
    };
    // Each end lies half a second past the whole number, so the first tick (a frame later) reads it.
    const std::vector<Case> cases = {
        {59.5, TimeFormatUtil::FormatSec(59), 0.1f},
        {3599.5, TimeFormatUtil::FormatMinSec(59, 59), 0.5f},
        {7200.5, TimeFormatUtil::FormatHourMin(2, 0), 30.f},
        {2 * 86400.0 + 3600.5, TimeFormatUtil::FormatDayHour(2, 1), 3600.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        LobbyBuilding_TimeInfo& timer = WaterTankEndingIn(c.seconds);
        EXPECT_TRUE(timer.objTimer->activeSelf());
        // After one frame 59.5 seconds have become about 59.48, which is cut to the 59 expected in
        // the text.
        driver().Step();
        EXPECT_EQ(timer.textTime->text(), c.text);
        EXPECT_FLOAT_EQ(timer.delayTime, c.delay);
        // The gauge shows the share already done. With more time left than the total, that share
        // would be negative, and the clamp holds it at 0.
        EXPECT_NEAR(timer.sliderTimer->value(), std::clamp(1.0 - timer.leftTime / total, 0.0, 1.0), 1e-4);
    }
    // The next tick comes after the delay: 0.1 s is six frames.
    LobbyBuilding_TimeInfo& timer = WaterTankEndingIn(10.5);
    driver().Step();
    const double first = timer.leftTime;
    driver().Run(5);
    // An exact comparison is right here: between two ticks leftTime is not worked out again, so it
    // keeps the very same value.
    EXPECT_EQ(timer.leftTime, first);
    driver().Run(1);
    EXPECT_LT(timer.leftTime, first);
}

TEST_F(LobbyMapImageTest, ACountdownWithoutLengthShowsAFullGauge) {
    LobbyBuilding_TimeInfo& timer = WaterTankEndingIn(100.5);
    // Set after SetData has filled it in and before the first tick divides by it. The gauge must
    // then read as complete and not show the outcome of a division by zero.
    timer.totalSec = 0.0;
    driver().Step();
    EXPECT_FLOAT_EQ(timer.sliderTimer->value(), 1.f);
}

TEST_F(LobbyMapImageTest, AConstructionThatIsOverCompletesThroughTheTimersAndNoneHidesTheCountdown) {
    WirePopups();
    world().LevelWaterInven(4);
    // Ended while the lobby was closed: completed at the refresh.
    LobbyBuilding_TimeInfo& timer = WaterTankEndingIn(-1.0);
    EXPECT_FALSE(timer.objTimer->activeSelf());
    // The level went from 4 to 5 within the refresh itself; no frame has run yet.
    EXPECT_EQ(world().LevelWaterInven(), 5);
    EXPECT_FALSE(time().bBuilding01);
    EXPECT_EQ(gPopupCalls, std::vector<std::string>{"water tank"});

    // Ending while it counts down: completed at the tick that finds it over.
    WaterTankEndingIn(0.2);
    EXPECT_TRUE(timer.objTimer->activeSelf());
    // Thirty frames cover the 0.2 seconds left and the 0.1 seconds between ticks with room to
    // spare.
    driver().Run(30);
    EXPECT_FALSE(timer.objTimer->activeSelf());
    EXPECT_EQ(world().LevelWaterInven(), 6);
    EXPECT_FALSE(time().bBuilding01);
    // The delay is back at zero, so no wait is left over from the finished countdown.
    EXPECT_EQ(timer.delayTime, 0.f);

    // No construction: hidden, whatever the end says.
    time().startTime_Building01 = platform::Time::Now().AddSeconds(100);
    // Shown by hand so that the hiding can be seen. bBuilding01 is still false from the completion
    // above, and that alone decides, although the end lies 100 seconds ahead.
    timer.objTimer->SetActive(true);
    map().SetData();
    EXPECT_FALSE(timer.objTimer->activeSelf());
    EXPECT_EQ(world().LevelWaterInven(), 6);
}

TEST_F(LobbyMapImageTest, AConstructionStartedByTheTimersCountsDownOnTheMapAndEndsWithItsToast) {
    world().LevelWell(1);
    time().StartBuilding03(1);
    LobbyBuilding_TimeInfo& timer = *map().ctrTimer_Well;
    // The countdown shows before any frame has run, so starting the construction refreshes the map
    // directly.
    EXPECT_TRUE(timer.objTimer->activeSelf());
    EXPECT_DOUBLE_EQ(timer.totalSec, MgrTime::GetTotalTime_Building03(1));
    // The cast cuts off a fraction of a frame, and the half second added makes up for it and for
    // the gap between ticks.
    driver().Run(static_cast<int>(timer.totalSec * 60.0) + 30);
    EXPECT_FALSE(timer.objTimer->activeSelf());
    EXPECT_EQ(world().LevelWell(), 2);
    EXPECT_EQ(SpriteOf(map().ctrBuilding_Well), "water_2");
    EXPECT_EQ(driver().Lines("toast bottom 우물이 업그레이드 되었습니다.").size(), 1u);
}

TEST_F(LobbyMapImageTest, ALanguageChangeRebuildsTheCountdownsTextAtOnce) {
    LobbyBuilding_TimeInfo& timer = WaterTankEndingIn(7200.5);
    // With two hours left the next regular tick is 30 seconds away. A text that changes within one
    // frame of the language switch can therefore only come from the switch.
    driver().Step();
    EXPECT_EQ(timer.textTime->text(), "2시간0분");
    ASSERT_TRUE(platform::Localization::Current().currentLanguage("English"));
    driver().Step();
    EXPECT_EQ(timer.textTime->text(), "2h 0m");
}

}  // namespace
}  // namespace campz::test
