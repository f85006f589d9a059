#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game_state/time/MgrTime.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/util/Prefs2.h"
#include "platform/scene/Object.h"
#include "platform/time/Time.h"
#include "platform/ui/PointerInput.h"
#include "tests/support/LobbyFixture.h"
#include "tests/title_lobby/lobby/LobbyDoubles.h"
#include "title_lobby/lobby/MgrNewItems.h"
#include "title_lobby/lobby/menu/HiddenMenu.h"
#include "title_lobby/lobby/safe/CtrStrongBox.h"
#include "title_lobby/settings/PanelSetting.h"
#include "title_lobby/ui/PopupBase.h"
#include "title_lobby/ui/PopupManager.h"

namespace campz::test {
namespace {

// Used as a run of one second.
constexpr int kFramesPerSecond = 60;
constexpr std::string_view kBar = "Canvas_Lobby/UI_Bottom/menuBottom/";
// Both prefixes end in a slash, so that a button's name can be added directly.
constexpr std::string_view kMenu = "Canvas_Lobby/HiddenMenuEdge/HiddenMenu/";

class LobbyMenuTest : public LobbyFixture {
protected:
    void SetUp() override {
        OpenLobby();
        SoundsSince();
    }

public:  // for the cases' checks
    using LobbyFixture::lobby;
    using LobbyFixture::world;
    // Cuts the trailing slash off the prefix to find the menu itself. It is looked up on each
    // call, so it stays right after a restart has replaced the lobby.
    HiddenMenu& menu() {
        return *ScreenDriver::Find(kMenu.substr(0, kMenu.size() - 1))->GetComponent<HiddenMenu>();
    }
    float MenuX() { return menu().transform().anchoredPosition().x; }
    float ArrowScale() { return menu().iconArrow->gameObject().transform().localScale().x; }
    bool Press(std::string_view prefix, std::string_view button) {
        return driver().Press(std::string(prefix) + std::string(button));
    }
    // Call this after the lobby is open, because the double is set on the present lobby's
    // reference.
    RecordingSwipeMap& SwipeMap() {
        RecordingSwipeMap& map = platform::GameObject::Create("map double").AddComponent<RecordingSwipeMap>();
        lobby().ctrMoveMap.Set(map);
        return map;
    }
    std::vector<std::string> CampCalls() { return CallsOf(&lobby().ctrCampManages->gameObject()); }
    std::vector<std::string> StoreCalls() { return CallsOf(&lobby().panelStore->gameObject()); }
    // Shows whether the lobby itself is being drawn: full screens switch this canvas off and a
    // refusal leaves it on.
    bool LobbyViewOn() { return lobby().canvasViewLobby_->Canvas.front()->enabled(); }

    // Both stay null until the case about the entries creates them, and its checks dereference
    // them, so they have to be set before any check runs.
    RecordingSpin* freeSpin = nullptr;
    RecordingSpin* specialSpin = nullptr;
    bool SafeShown() { return lobby().ctrStrongBox->gameObject().activeSelf(); }
};

TEST_F(LobbyMenuTest, TheBottomBarReachesItsLobbyOpeners) {
    // Each check takes the fixture as an argument, so it reads the lobby as it is after that row's
    // restart.
    struct Case {
        const char* button;
        std::function<bool(LobbyMenuTest&)> opened;
    };
    // The first four buttons open the same camp screen and differ only in the tab number, from 0
    // to 3.
    const Case cases[] = {
        {"btnAgit", [](LobbyMenuTest& t) { return t.CampCalls() == std::vector<std::string>{"SeletTap 0"}; }},
        {"btnSurvivor",
         [](LobbyMenuTest& t) { return t.CampCalls() == std::vector<std::string>{"SeletTap 1"}; }},
        {"btnBook", [](LobbyMenuTest& t) { return t.CampCalls() == std::vector<std::string>{"SeletTap 2"}; }},
        {"btnDispatch",
         [](LobbyMenuTest& t) { return t.CampCalls() == std::vector<std::string>{"SeletTap 3"}; }},
        {"btnStore",
         [](LobbyMenuTest& t) { return t.StoreCalls() == std::vector<std::string>{"OpenStore 0"}; }},
        {"btnMap", [](LobbyMenuTest& t) { return t.lobby().maps->activeSelf(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A fresh lobby starts with empty call lists, so each row can compare the whole list with
        // its single expected call.
        Restart();
        OpenLobby();
        ASSERT_TRUE(Press(kBar, c.button));
        EXPECT_TRUE(c.opened(*this));
        EXPECT_FALSE(LobbyViewOn());
    }
    // The arcade button stands apart from the table because it leaves the scene and opens no
    // screen over the lobby.
    Restart();
    OpenLobby();
    ASSERT_TRUE(Press(kBar, "btnArcade"));
    EXPECT_TRUE(world().bFromArcade);
    EXPECT_TRUE(driver().RunUntilScene(LobbyController::kArcadeScene));
}

TEST_F(LobbyMenuTest, TheSearchButtonPansAndSlidesTheMenusOut) {
    RecordingSwipeMap& map = SwipeMap();
    ASSERT_TRUE(Press(kBar, "btnSearch"));
    EXPECT_EQ(map.calls, std::vector<std::string>{"MoveRight"});
    // Thirteen frames are a little over a fifth of a second, enough for the menus to finish
    // sliding out.
    driver().Run(13);
    EXPECT_TRUE(lobby().bMenuOut);
}

TEST_F(LobbyMenuTest, TheSideMenuSlidesOnRealTimeAndTellsTheBadges) {
    MgrNewItems& badges = *MgrNewItems::Instance();
    EXPECT_FALSE(menu().isOpen);
    EXPECT_FLOAT_EQ(MenuX(), HiddenMenu::kClosedX);
    platform::GameObject& handleBadge = *badges.objHidden;
    EXPECT_EQ(handleBadge.parent(), menu().gameObject().FindChild("btnHandle"));
    // An unused free roulette keeps a side-menu badge on.
    Prefs2::SetBool(LobbyController::kSpinFreeKey, false);
    // Switched on by hand, so that opening the menu has a badge to hide.
    handleBadge.SetActive(true);

    // Scaled time now stands still, so the menu can reach its open position only by moving on real
    // time.
    platform::Time::timeScale(0.f);
    ASSERT_TRUE(Press(kMenu, "btnHandle"));
    EXPECT_TRUE(menu().isOpen);
    // The arrow, the flags and the badge change with the press and do not wait for the slide.
    EXPECT_FLOAT_EQ(ArrowScale(), -1.f);
    EXPECT_TRUE(badges.bIsOpenHiddenMenu);
    EXPECT_FALSE(handleBadge.activeSelf());
    // After six frames the menu must be strictly between its two ends, which shows that it slides
    // and does not jump; seven more bring it to the open position.
    driver().Run(6);
    EXPECT_GT(MenuX(), HiddenMenu::kClosedX);
    EXPECT_LT(MenuX(), HiddenMenu::kOpenX);
    driver().Run(7);
    EXPECT_FLOAT_EQ(MenuX(), HiddenMenu::kOpenX);
    // The scale is shared by the whole engine, so it is put back before the closing half.
    platform::Time::timeScale(1.f);

    // Closing: the badges are rechecked, so the handle's badge comes back while some entry has one.
    ASSERT_TRUE(Press(kMenu, "btnHandle"));
    EXPECT_FALSE(menu().isOpen);
    EXPECT_FALSE(badges.bIsOpenHiddenMenu);
    EXPECT_TRUE(handleBadge.activeSelf());
    EXPECT_FLOAT_EQ(ArrowScale(), 1.f);
    driver().Run(13);
    EXPECT_FLOAT_EQ(MenuX(), HiddenMenu::kClosedX);
    EXPECT_EQ(SoundsSince(), (std::vector<std::string>{"lobby_btn_slide", "lobby_btn_slide"}));
}

TEST_F(LobbyMenuTest, ATapOutsideClosesTheMenuAndATapOnAnEntryActsFirst) {
    menu().Show();
    driver().Run(13);
    MgrTutorial::Instance()->bEnableButton_Store = true;
    // This tap lands on an entry of the open menu, so the entry has to act and the menu has to
    // stay open.
    ASSERT_TRUE(Press(kMenu, "btnSpecialStore"));
    driver().Run(13);
    EXPECT_TRUE(menu().isOpen);
    EXPECT_EQ(StoreCalls(), std::vector<std::string>{"OpenStore 0"});
    EXPECT_FLOAT_EQ(MenuX(), HiddenMenu::kOpenX);

    // The store switched the lobby view off, and it is put back before the menu is tapped again.
    lobby().canvasViewLobby_->SetView(true);
    // A point away from the side menu. The press is handled in the next step, and twelve more
    // frames finish the slide.
    driver().Tap({1500.f, 300.f});
    driver().Step();
    EXPECT_FALSE(menu().isOpen);
    driver().Run(12);
    EXPECT_FLOAT_EQ(MenuX(), HiddenMenu::kClosedX);
}

TEST_F(LobbyMenuTest, TheGlowAndStarsRunWhileTheMenuIsEnabled) {
    HiddenMenu& side = menu();
    driver().Run(kFramesPerSecond);
    const platform::Transform& glow = side.specialBackglow->transform();
    // After one second the glow has turned past -10 degrees, so the turn runs in the negative
    // direction.
    EXPECT_LT(glow.localEulerZ(), -10.f);
    EXPECT_GT(side.specialStars[0]->transform().localScale().x, 0.f);
    // Disabling the menu has to put the glow's angle and every star's size back to 0 at once, with
    // no frame in between.
    side.gameObject().SetActive(false);
    EXPECT_FLOAT_EQ(glow.localEulerZ(), 0.f);
    for (const auto& star : side.specialStars) {
        EXPECT_FLOAT_EQ(star->transform().localScale().x, 0.f);
    }
    // A second start has to work like the first, so the animation cannot depend on something that
    // happens once in the menu's life.
    side.gameObject().SetActive(true);
    driver().Run(kFramesPerSecond);
    EXPECT_LT(glow.localEulerZ(), -10.f);
}

TEST_F(LobbyMenuTest, TheEntriesCheckTheirGatesAndOpenTheirScreens) {
    struct Case {
        const char* name;
        const char* button;
        std::function<void(LobbyMenuTest&)> arrange;
        std::string toast;  // the refusal, or none
        std::function<bool(LobbyMenuTest&)> opened;
        bool viewOn;
    };
    // The check for a refusal: neither the store, nor the safe, nor either roulette may have
    // opened.
    const auto nothing = [](LobbyMenuTest& t) {
        return t.StoreCalls().empty() && !t.SafeShown() && t.freeSpin->shows == 0 &&
               t.specialSpin->shows == 0;
    };
    // Each gate is tried on both sides. The store follows the tutorial flag, and the safe opens at
    // group level 5 but not at 4. The roulette entry shows the free one first, then the special
    // one when the free one is used, and refuses with a toast when both are used.
    const Case cases[] = {
        {"store locked", "btnSpecialStore",
         [](LobbyMenuTest&) { MgrTutorial::Instance()->bEnableButton_Store = false; },
         std::string(HiddenMenu::kStoreLocked), nothing, true},
        {"store", "btnSpecialStore",
         [](LobbyMenuTest&) { MgrTutorial::Instance()->bEnableButton_Store = true; }, "",
         [](LobbyMenuTest& t) { return t.StoreCalls() == std::vector<std::string>{"OpenStore 0"}; }, false},
        {"safe at level 4", "btnSafeBox", [](LobbyMenuTest& t) { t.world().groupInfo.Level(4); },
         std::string(CtrStrongBox::kLevelTerm), nothing, true},
        {"safe at level 5", "btnSafeBox", [](LobbyMenuTest& t) { t.world().groupInfo.Level(5); }, "",
         [](LobbyMenuTest& t) { return t.SafeShown(); }, false},
        {"free roulette", "btnRoulette", [](LobbyMenuTest&) {}, "",
         [](LobbyMenuTest& t) { return t.freeSpin->shows == 1 && t.specialSpin->shows == 0; }, false},
        {"special roulette", "btnRoulette",
         [](LobbyMenuTest&) { Prefs2::SetBool(LobbyController::kSpinFreeKey, true); }, "",
         [](LobbyMenuTest& t) { return t.freeSpin->shows == 0 && t.specialSpin->shows == 1; }, false},
        {"no roulette", "btnRoulette",
         [](LobbyMenuTest&) {
             Prefs2::SetBool(LobbyController::kSpinFreeKey, true);
             Prefs2::SetBool(HiddenMenu::kSpinSpecialKey, true);
         },
         std::string(HiddenMenu::kNoRoulette), nothing, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        OpenLobby();
        // Created after the restart, since doubles from the row before belong to the old scene.
        freeSpin = &platform::GameObject::Create("free roulette").AddComponent<RecordingSpin>();
        specialSpin = &platform::GameObject::Create("special roulette").AddComponent<RecordingSpin>();
        // SafeShown dereferences this reference, so it is checked first.
        ASSERT_NE(lobby().ctrStrongBox.get(), nullptr);
        ASSERT_FALSE(SafeShown());
        // Both roulettes start as unused in every row, and arrange then changes only what its row
        // is about.
        Prefs2::SetBool(LobbyController::kSpinFreeKey, false);
        Prefs2::SetBool(HiddenMenu::kSpinSpecialKey, false);
        lobby().objSpinFree.Set(*freeSpin);
        lobby().objSpinSpecial.Set(*specialSpin);
        // Set to true so that the check at the end can see a press on the roulette entry clear it,
        // even when the entry refuses.
        lobby().BAutoPopupSpin = true;
        c.arrange(*this);
        // Has to come after the arranging and directly before the press, or the first sound might
        // not be the button's.
        SoundsSince();
        ASSERT_TRUE(Press(kMenu, c.button));
        driver().Step();
        const std::vector<std::string> sounds = SoundsSince();
        ASSERT_FALSE(sounds.empty());
        // Only the first sound is fixed, as a toast or a screen may add its own.
        EXPECT_EQ(sounds.front(), "common_btn_in");
        EXPECT_TRUE(c.opened(*this));
        EXPECT_EQ(LobbyViewOn(), c.viewOn);
        // The number of all middle toasts is checked as well as the text, so an extra toast would
        // fail the row too.
        EXPECT_EQ(driver().Lines("toast middle").size(), c.toast.empty() ? 0u : 1u);
        if (!c.toast.empty()) {
            EXPECT_EQ(driver().Lines("toast middle " + c.toast).size(), 1u);
        }
        // Wrapping the name in a string_view compares the characters; two plain pointers would
        // compare addresses.
        if (std::string_view(c.button) == "btnRoulette") {
            EXPECT_FALSE(lobby().BAutoPopupSpin);
        }
    }
}

TEST_F(LobbyMenuTest, MissionsAndSettingsGoOnTheBackKeyListAndSettingsSlidesTheMenusOut) {
    ASSERT_NE(lobby().panelSetting.get(), nullptr);
    platform::GameObject& settings = lobby().panelSetting->gameObject();
    // The settings panel and the back key list are emptied first, so that what is found afterwards
    // comes from the two clicks.
    settings.SetActive(false);
    popups().objPopups().clear();
    menu().ClickMission();
    ASSERT_NE(lobby().panelMission.get(), nullptr);
    EXPECT_EQ(CallsOf(&lobby().panelMission->gameObject()), std::vector<std::string>{"OpenMissionPanel"});
    menu().ClickSetting();
    EXPECT_TRUE(settings.activeSelf());
    driver().Run(13);
    EXPECT_TRUE(lobby().bMenuOut);
    // The list keeps the order of opening: missions first, then settings.
    ASSERT_EQ(popups().objPopups().size(), 2u);
    EXPECT_EQ(popups().objPopups()[0].get(), &lobby().panelMission->gameObject());
    EXPECT_EQ(popups().objPopups()[1].get(), &settings);
    EXPECT_EQ(SoundsSince(), (std::vector<std::string>{"common_btn_in", "common_btn_in"}));
}

TEST_F(LobbyMenuTest, TheRankingGoesToTheArcadeLobbyWithTheSurvivorAndTheMailOpensThroughThePopupManager) {
    // The popup manager builds the mail popup from this key, so a small template with a canvas and
    // a popup component is registered before the click.
    driver().engine().templates().Register("_UI/Popup/PopupMail", [](platform::GameObject& root) {
        root.AddComponent<platform::Canvas>();
        root.AddComponent<Manager::Popup::PopupBase>();
    });
    menu().ClickMail();
    // The mail entry stays silent, unlike the ranking entry below.
    EXPECT_TRUE(SoundsSince().empty());
    EXPECT_TRUE(
        Manager::Popup::PopupManager::Instance()->CheckAlreadyCreated(Manager::Popup::PopupType::PopupMail));

    world().indexPlayer = 2;
    menu().ClickRanking();
    EXPECT_TRUE(world().bFromArcade);
    // The survivor's index must be saved before the scene changes. The fallback of -1 cannot be
    // mistaken for the expected 2 if the key is not there.
    EXPECT_EQ(driver().engine().preferences().GetInt(std::string(LobbyController::kIndexPlayerSaveKey), -1),
              2);
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"common_btn_in"});
    EXPECT_TRUE(driver().RunUntilScene(LobbyController::kArcadeScene));
}

TEST_F(LobbyMenuTest, TheGiftBoxEntryHandsOverToTheLobbysCheck) {
    // Adding the double fills the gift box slot, so nothing has to be set on the lobby.
    RecordingGiftBoxOpener& opener =
        platform::GameObject::Create("gift box").AddComponent<RecordingGiftBoxOpener>();
    menu().ClickGiftBox();
    // The case asks the same connection check as the entry, so it holds on a machine with or
    // without a network: one opening or none.
    EXPECT_EQ(opener.opens, LobbyController::CheckInternetConnection() ? 1 : 0);
}

}  // namespace
}  // namespace campz::test

#ifdef CAMPZ_DEBUG_OPTIONS
namespace campz::test {
namespace {

TEST_F(LobbyMenuTest, TheNewDayTestButtonStartsTheNextDayAndReloadsTheLobby) {
    MgrTime& time = *MgrTime::Instance();
    const int32_t day = time.dayOfYear;
    // By id, not address: the reloaded lobby may be allocated where the old one was.
    const std::uint64_t before = lobby().GetInstanceID();
    ASSERT_TRUE(Press(kBar, "btnNewDay"));
    EXPECT_EQ(time.dayOfYear, day + 1);
    // During the reload there may be no lobby at all, so null counts as not yet there. The old id
    // is captured by value because the old lobby is gone by then.
    EXPECT_TRUE(driver().RunUntil([before] {
        const LobbyController* now = LobbyController::Instance();
        return now != nullptr && now->GetInstanceID() != before;
    }));
}

}  // namespace
}  // namespace campz::test
#endif
