/*
 * Checks the upgrade popups of the water tank, well, wall and fence as the lobby places them, and
 * the defence popup below the wall's. One button has two uses: the first press pays material and
 * starts a construction, and a press while that runs pays bullets to finish at once. Either one
 * hides the popup when it succeeds, so a test must open it again before the second press. Results
 * are read from the world's counts and levels, the building flags in MgrTime, the stored times and
 * the queued events. A second fixture without a lobby covers the shortage that ends in a toast.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camp/buildings/CampManageCamp.h"
#include "camp/buildings/Popup_Upgrade_Defence.h"
#include "camp/buildings/UpgradePopups.h"
#include "game_state/events/ServerEventLogger.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/time/MgrTime.h"
#include "game_state/util/Prefs2.h"
#include "game_state/util/StoredDate.h"
#include "platform/scene/Object.h"
#include "platform/time/Time.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/UiGeometry.h"
#include "tests/support/CampFixture.h"
#include "title_lobby/lobby/hud/LobbyMain_ResourceInfo.h"
#include "title_lobby/lobby/hud/LobbyMain_SurvivalInfo.h"
#include "title_lobby/lobby/map/CtrLobbyMapImage.h"

namespace campz::test {
namespace {

class UpgradePopupsTest : public CampLobbyFixture {
protected:
    void SetUp() override {
        // Stocks start at zero, so a test that pays must first grant the material, and a test of a
        // shortage needs no setup for it.
        world().CountWood(0);
        world().CountFence(0);
        world().CountBullet(0);
        OpenLobby();
        ServerEventLogger::Instance()->QueuedEvents();
    }

    LobbyMain_SurvivalInfo& survival() { return *lobby().lobbySurvivalInfo; }
    // Searches the slot for the camp's own type, inactive children included, because a popup stays
    // hidden until its building is clicked.
    template <class Popup>
    Popup& PopupOn(const platform::Ref<platform::GameObject>& slot) {
        Popup* popup = slot->GetComponentInChildren<Popup>(true);
        EXPECT_NE(popup, nullptr) << "the lobby placed the stand-in, not the camp's popup";
        return *popup;
    }
    camp::Popup_Upgarade_WaterTank& tank() {
        return PopupOn<camp::Popup_Upgarade_WaterTank>(survival().objPopupWaterTank);
    }
    camp::Popup_Upgarade_Well& well() { return PopupOn<camp::Popup_Upgarade_Well>(survival().objPopupWell); }
    camp::Popup_Upgarade_Wall& wall() {
        return PopupOn<camp::Popup_Upgarade_Wall>(survival().objPopupWall_01);
    }
    camp::Popup_Upgarade_Fence& fence() {
        return PopupOn<camp::Popup_Upgarade_Fence>(survival().objPopupWall_02);
    }

    // Reading the queue does not empty it, so tests may call this several times in a row and index
    // each result.
    std::vector<ServerEventLogger::EventEntry> Facility() {
        std::vector<ServerEventLogger::EventEntry> found;
        for (const auto& event : ServerEventLogger::Instance()->QueuedEvents()) {
            if (event.event_type == "facility_upgrade") {
                found.push_back(event);
            }
        }
        return found;
    }
    platform::Vector2 CentreOf(const platform::GameObject& object) {
        return platform::PointerInput::Current().RectOf(object).center();
    }
};

TEST_F(UpgradePopupsTest, TheLobbyPlacesTheCampsPopupsAndTheMapImageRefreshesThem) {
    // The slot object is the popup itself, not a holder around it.
    EXPECT_EQ(&tank().gameObject(), survival().objPopupWaterTank.get());
    CtrLobbyMapImage& images = *CtrLobbyMapImage::Instance();
    EXPECT_EQ(images.panel_UpgradeWaterInven.get(), &tank());
    EXPECT_EQ(images.panel_UpgradeWell.get(), &well());
    EXPECT_EQ(images.panel_UpgradeWall.get(), &wall());
    EXPECT_EQ(images.panel_UpgradeFence.get(), &fence());
    EXPECT_FALSE(survival().objPopupWaterTank->activeSelf());
}

TEST_F(UpgradePopupsTest, AStartPaysSavesStartsTheConstructionFromTheLevelHidesAndThenOffersTheFinishNow) {
    world().CountWood(10);
    survival().ClickWell();
    EXPECT_TRUE(well().gameObject().activeSelf());
    EXPECT_EQ(well().textPrice->text(), "10");
    EXPECT_TRUE(well().objUpgrade->activeSelf());
    // Taken before the press, so that the stored time can be measured against it.
    const platform::DateTime before = platform::Time::Now();
    SoundsSince();
    well().ClickUpgrade();
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"agit_sfx_upgrade"});
    EXPECT_EQ(world().CountWood(), 0);
    EXPECT_EQ(lobby().lobbyResourceInfo->textCountWood->text(), "0");
    EXPECT_TRUE(MgrTime::Instance()->bBuilding03);
    EXPECT_TRUE(Prefs2::GetBool("bBuilding03"));
    // Two missing values would compare equal on the next check, so the stored one must be shown to
    // exist first.
    ASSERT_TRUE(StoredDate::GetLocal("startTime_Building03").has_value());
    EXPECT_EQ(StoredDate::GetLocal("startTime_Building03"), MgrTime::Instance()->startTime_Building03);
    // Despite its name, the field holds a moment 5 s after the press for a construction from level
    // 0.
    EXPECT_NEAR((*MgrTime::Instance()->startTime_Building03 - before).TotalSeconds(), 5.0, 0.1);
    // The level stays as it was while the construction runs; it rises on completion.
    EXPECT_EQ(world().LevelWell(), 0);
    EXPECT_FALSE(well().gameObject().activeSelf());
    EXPECT_TRUE(Facility().empty()) << "the well logs no event";

    // Opened again during the construction, the same popup swaps its upgrade view for the
    // finish-now view, with the yellow button and a price of 10 bullets.
    survival().ClickWell();
    EXPECT_EQ(well().btnBg->sprite(), well().spriteYellow.name);
    EXPECT_TRUE(well().objUpgrade_Complete->activeSelf());
    EXPECT_FALSE(well().objUpgrade->activeSelf());
    EXPECT_FALSE(well().objDisableButton->activeSelf());
    EXPECT_EQ(well().textPrice_Complete->text(), "10");
}

TEST_F(UpgradePopupsTest, TheWaterTankLogsTheLevelItStartedFrom) {
    world().LevelWaterInven(4);
    // Far more wood than needed, so the test does not hang on the price at this level.
    world().CountWood(100'000);
    survival().ClickWaterTank();
    // The tank's label is one above the stored level, 5 for 4, while the event below carries the
    // stored 4. The well's label, in contrast, shows the stored level itself.
    EXPECT_EQ(tank().textLevel->text(), "Lv.5");
    tank().ClickUpgrade();
    ASSERT_EQ(Facility().size(), 1u);
    EXPECT_EQ(Facility()[0].category, "water_tank");
    EXPECT_EQ(Facility()[0].detail, "{\"level\":4}");
}

TEST_F(UpgradePopupsTest, FinishingWithExactlyThePriceLeavesNoBulletsAndRaisesTheBuildingOnce) {
    world().CountWood(10);
    survival().ClickWell();
    well().ClickUpgrade();
    // Granted only after the start, and exactly the finish-now price, so the border case of paying
    // the last bullet is covered.
    world().CountBullet(10);
    survival().ClickWell();
    well().ClickUpgrade();
    EXPECT_EQ(world().CountBullet(), 0);
    EXPECT_EQ(world().LevelWell(), 1);
    EXPECT_FALSE(MgrTime::Instance()->bBuilding03);
    EXPECT_FALSE(well().gameObject().activeSelf());
    // Frames go on after the payment. A countdown still alive would raise the well a second time,
    // to level 2.
    driver().Run(400);
    EXPECT_EQ(world().LevelWell(), 1) << "the countdown ended with the payment";
}

TEST_F(UpgradePopupsTest, ShortOfBulletsTheFinishNowWarnsAndOpensTheBulletStorePopupOrItsAbsenceIsTolerated) {
    world().CountWood(10);
    survival().ClickWell();
    well().ClickUpgrade();
    survival().ClickWell();
    // One bullet below the price of 10. Nothing may be taken, the construction goes on and the
    // popup stays open.
    world().CountBullet(9);
    SoundsSince();
    well().ClickUpgrade();
    EXPECT_EQ(SoundsSince(), (std::vector<std::string>{"agit_sfx_upgrade", "common_sfx_tooltip_warning"}));
    EXPECT_EQ(world().CountBullet(), 9);
    EXPECT_EQ(world().LevelWell(), 0);
    EXPECT_TRUE(MgrTime::Instance()->bBuilding03);
    EXPECT_TRUE(well().gameObject().activeSelf());
    EXPECT_EQ(BottomToast(), "") << "the lobby is present: the store popup, not the toast";
}

TEST_F(UpgradePopupsTest, AConstructionLeftToRunOutCompletesThroughTheLobbyAndRefreshesItsPopupAndTheRow) {
    world().CountWood(10);
    survival().ClickWell();
    well().ClickUpgrade();
    // Stops at the frame in which the level rises. The bound of 2'000 makes a countdown that never
    // ends fail the test instead of hanging it.
    ASSERT_TRUE(driver().RunUntil([&] { return world().LevelWell() == 1; }, 2'000));
    EXPECT_FALSE(MgrTime::Instance()->bBuilding03);
    // The start hid the popup and nothing has opened it since, yet its label must already be up to
    // date.
    EXPECT_EQ(well().textLevel->text(), "Lv.1");
    EXPECT_FALSE(well().objUpgrade_Complete->activeSelf());
    lobby().OpenAgit();
    driver().Run(30);
    auto& camp = *lobby().ctrCampManages->gameObject().GetComponentInChildren<camp::CampManageCamp>(true);
    EXPECT_EQ(camp.itemWell->textLevel->text(), "Lv.1");
}

TEST_F(UpgradePopupsTest, APressOutsideHidesATapOutsidePopupButAPressInsideOrOnItsControlDoesNot) {
    survival().ClickWaterTank();
    driver().Step();
    ASSERT_TRUE(tank().gameObject().activeSelf());
    // The popup opened last sits at the end of the list.
    EXPECT_EQ(popups().objPopups().back().get(), &tank().gameObject());
    platform::PointerInput& pointer = platform::PointerInput::Current();
    // Held down over the popup: the pointer entered it.
    pointer.Down(CentreOf(tank().gameObject()));
    driver().Step();
    // The press and the release each get a frame of their own, so the popup can react to both.
    pointer.Up(CentreOf(tank().gameObject()));
    driver().Step();
    EXPECT_TRUE(tank().gameObject().activeSelf()) << "inside";
    // A press on the popup's button, with the enter flag lost, still counts as inside.
    const platform::Vector2 button = CentreOf(*tank().objDisableButton);
    pointer.Down(button);
    // Cleared after the press and before the frame that handles it, so the popup has to judge by
    // the control under the pointer.
    tank()._isEnter = false;
    driver().Step();
    pointer.Up(button);
    driver().Step();
    EXPECT_TRUE(tank().gameObject().activeSelf()) << "on a control";
    pointer.Tap({5.f, 5.f});
    driver().Step();
    EXPECT_FALSE(tank().gameObject().activeSelf()) << "outside";

    survival().ClickWell();
    driver().Step();
    ASSERT_TRUE(well().gameObject().activeSelf());
    // The well follows the same rule even when nothing inside it was pressed before.
    pointer.Tap({5.f, 5.f});
    driver().Step();
    EXPECT_FALSE(well().gameObject().activeSelf());
}

TEST_F(UpgradePopupsTest, ThePressThatOpensAPopupOnItsBuildingDoesNotCloseIt) {
    // Presses the real button instead of calling ClickWell, so a pointer press comes with the
    // opening. The frames that follow are those in which the outside check could mistake that
    // press for one that should close the popup.
    ASSERT_TRUE(driver().Press("Canvas_Lobby/UI_Center/menuCenter/SurvivalInfo/btnWell"));
    ASSERT_TRUE(well().gameObject().activeSelf());
    driver().Run(3);
    EXPECT_TRUE(well().gameObject().activeSelf());
}

TEST_F(UpgradePopupsTest, TheWallAndFenceShowMaxAtTheTopAndCloseTheWallGroupAfterAStart) {
    // One above the top level of 49; opening the wall group brings it back down.
    world().LevelDefenceWall(50);
    survival().ClickWall();
    EXPECT_EQ(world().LevelDefenceWall(), 49) << "set back to the top";
    EXPECT_TRUE(wall().objDisableButton->activeSelf());
    EXPECT_EQ(wall().textPrice_Disable->text(), "MAX");
    SoundsSince();
    // At the top a press does nothing at all: even the upgrade sound, which a press without enough
    // material still makes, stays away.
    wall().ClickUpgrade();
    EXPECT_TRUE(SoundsSince().empty());

    world().CountFence(10);
    fence().ClickUpgrade();
    EXPECT_EQ(world().CountFence(), 0);
    EXPECT_TRUE(MgrTime::Instance()->bBuilding06);
    // The wall and the fence share one group, so a start from the fence has to close the whole
    // group and not just its own popup.
    EXPECT_FALSE(survival().objPopupWall->activeSelf()) << "closed through the survival panel";
    ASSERT_EQ(Facility().size(), 1u);
    EXPECT_EQ(Facility()[0].category, "fence");
    EXPECT_EQ(Facility()[0].detail, "{\"level\":0}");
}

TEST_F(UpgradePopupsTest, ShortOfBarbedWireTheFenceWarnsWhileShortOfWoodTheWallOnlySounds) {
    survival().ClickWall();
    SoundsSince();
    // SetUp left no fence material and no wood. Both presses sound, but only the fence adds a
    // warning and a toast; neither starts a construction, so the group stays open.
    fence().ClickUpgrade();
    EXPECT_EQ(SoundsSince(), (std::vector<std::string>{"agit_sfx_upgrade", "common_sfx_tooltip_warning"}));
    EXPECT_EQ(BottomToast(), "철조망이 부족합니다.");
    wall().ClickUpgrade();
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"agit_sfx_upgrade"});
    EXPECT_FALSE(MgrTime::Instance()->bBuilding05);
    EXPECT_FALSE(MgrTime::Instance()->bBuilding06);
    EXPECT_TRUE(survival().objPopupWall->activeSelf());
}

TEST_F(UpgradePopupsTest, TheDefencePopupSplitsTheRateAndShowsZeroSharesWithoutWeights) {
    // No survivors and both levels at 0 leave a total weight of zero. The shares must then read
    // 0.00% instead of dividing by it, while the rate itself still shows 74%.
    world().listPlayer.clear();
    world().LevelDefenceWall(0);
    world().LevelFence(0);
    world().CountDay(1);
    survival().ClickWall();
    auto& defence = *wall().gameObject().GetComponentInChildren<camp::Popup_Upgrade_Defence>(true);
    defence.gameObject().SetActive(true);
    EXPECT_EQ(defence.textDefenceRate->text(), "74.00%");
    EXPECT_EQ(defence.textDefenceRate_Wall->text(), "0.00%");
    EXPECT_EQ(defence.textDefenceRate_Fence->text(), "0.00%");
    EXPECT_EQ(defence.textDefenceRate_Player->text(), "0.00%");
    EXPECT_EQ(popups().objPopups().back().get(), &defence.gameObject());

    // Two survivors, one of them infected. Both count in the totals, 2 survivors with levels 3 + 4
    // = 7 and weapon levels 2 + 1 = 3, but only the healthy one adds weight to the defence.
    Survivors(2, 0, 0, 1);
    world().listPlayer[0]->playerLevel = 3;
    world().listPlayer[0]->playerWeaponLevel = 2;
    world().listPlayer[1]->playerLevel = 4;
    world().listPlayer[1]->playerWeaponLevel = 1;
    world().LevelDefenceWall(1);
    world().LevelFence(5);
    // The popup is already open and the world changed behind it, so it is filled again by hand.
    defence.SetData();
    // Shares are parts of the rate and not of 100: with a total of 100 + 50 + 6.5 = 156.5 the wall
    // gets about 64% of the rate, and the three together give the rate back.
    const camp::DefenceShares shares = camp::BuildingRules::Defence();
    // Weights: wall 100, fence 50, the healthy survivor (1 + 0.3) x 5 = 6.5.
    EXPECT_NEAR(shares.wall, shares.rate * 100.f / 156.5f, 1e-3f);
    EXPECT_NEAR(shares.wall + shares.fence + shares.player, shares.rate, 1e-3f);
    EXPECT_EQ(defence.textPlayerCount->text(), "2");
    EXPECT_EQ(defence.textPlayerLevel->text(), "7");
    EXPECT_EQ(defence.textWeaponLevel->text(), "3");
}

}  // namespace
}  // namespace campz::test

namespace campz::test {
namespace {

// Opens no lobby, so a shortage of bullets has no store popup to go to and must show the toast.
class UpgradePopupWithoutLobbyTest : public CampFixture {};

TEST_F(UpgradePopupWithoutLobbyTest, ShortOfBulletsOutsideTheLobbyTheFinishNowShowsTheWarningToast) {
    // The template is named through the global class, but the copy has to carry the camp's
    // component, which is what the next lines take from it.
    platform::GameObject* copy = platform::Object::Instantiate(::Popup_Upgarade_Well::kTemplate, &Root());
    ASSERT_NE(copy, nullptr);
    auto& well = *copy->GetComponent<camp::Popup_Upgarade_Well>();
    // Starts the construction directly, so the press below is already a finish-now and no wood is
    // needed.
    MgrTime::Instance()->StartBuilding03(0);
    world().CountBullet(0);
    ClearSounds();
    well.ClickUpgrade();
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"agit_sfx_upgrade", "common_sfx_tooltip_warning"}));
    EXPECT_EQ(BottomToastText(), "강화 총알이 부족합니다.");
    EXPECT_TRUE(MgrTime::Instance()->bBuilding03);
    EXPECT_EQ(world().LevelWell(), 0);
}

}  // namespace
}  // namespace campz::test
