/*
 * Exercises the lobby's safe screen and its four number wheels: opening and closing, turning by
 * drag, entering right and wrong codes, and the announcement of the code. The safe's state comes
 * from the group level, the clock and the time manager's fields, which are set before the screen
 * is shown because the showing decides between locked and empty. Wheels are mostly turned by
 * direct drag events, with one test going through real pointer input. Animations need frames to
 * pass, so tests wait out the pop-in before they touch a wheel. Code that restarts the world has
 * to set up this state again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game_state/loading/GameManager.h"
#include "game_state/save/UserGameDataStore.h"
#include "game_state/time/MgrTime.h"
#include "game_state/toasts/PanelTextAlram.h"
#include "game_state/util/Prefs2.h"
#include "platform/audio/AudioSystem.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/ScrollView.h"
#include "tests/support/LobbyFixture.h"
#include "title_lobby/lobby/hud/LobbyMain_ResourceInfo.h"
#include "title_lobby/lobby/safe/CtrStrongBox.h"
#include "title_lobby/lobby/safe/PopupStrongBox.h"
#include "title_lobby/lobby/safe/PopupStrongBoxNumSlot.h"

namespace campz::test {
namespace {

constexpr int kFramesPerSecond = 60;
// Distance between neighbouring digits in a wheel's column, and so the drag that moves it by
// exactly one digit.
constexpr float kStep = 79.f;

// The added half rounds to the nearest frame: 0.35 s runs 21 frames.
int Frames(float seconds) {
    return static_cast<int>(seconds * kFramesPerSecond + 0.5f);
}

class CtrStrongBoxTest : public LobbyFixture {
protected:
    // Runs before the lobby opens and describes a safe that can be opened: level 5, the lowest
    // that gets a locked safe here, and a start time already reached. The code 7 is entered as
    // 0007 on the four wheels.
    CtrStrongBoxTest() {
        world().bStart = true;
        world().InitializeData();
        world().groupInfo.Level(5);
        // 10:20 UTC, within the safe's hour from 10:00: 40 minutes left.
        driver().clock().SetUtcNow(At(10, 20));
        MgrTime& time = *MgrTime::Instance();
        time.startTime_LocalPush = At(10, 0);
        time.safeBox_Passward = 7;
        time.safeBox_itemIndex = 1;
        time.safeBox_itemName = "강화 총알 50발";
    }

    static platform::DateTime At(int hour, int minute) {
        return platform::DateTime(2026, 3, 4, hour, minute, 0, platform::DateTimeKind::Utc);
    }
    CtrStrongBox& box() { return *lobby().ctrStrongBox; }
    // Wheels count from the left, so 3 is the last digit of the code. An index out of range throws
    // instead of reading past the end.
    PopupStrongBox& wheel(std::size_t n) { return *box().numScrollPanels.at(n); }
    // Returns with the pop-in still running; a test that needs the screen at rest waits about 0.3
    // s more.
    void OpenSafe() {
        OpenLobby();
        driver().Run(Frames(0.6f));
        box().Show();
    }
    static platform::PointerEventData Drag(float dy) {
        platform::PointerEventData data;
        data.kind = platform::PointerEventKind::Drag;
        data.delta = {0.f, dy};
        data.dragging = true;
        return data;
    }
    // Whole steps up (positive) or down, each drag moving the column one spacing.
    static void Turn(PopupStrongBox& wheel, int steps) {
        for (int n = 0; n < std::abs(steps); ++n) {
            wheel.OnDrag(Drag(steps > 0 ? kStep : -kStep));
        }
    }
    // Lists the digits from top to bottom as the column's children stand now. The slots vector is
    // no help for this, as it stays indexed by digit while the children are reordered.
    static std::vector<int32_t> Order(PopupStrongBox& wheel) {
        std::vector<int32_t> digits;
        for (const platform::GameObject* child : wheel.myslotScroll->children()) {
            digits.push_back(child->GetComponent<PopupStrongBoxNumSlot>()->numValue);
        }
        return digits;
    }
    static float ColumnY(PopupStrongBox& wheel) { return wheel.myslotScroll->transform().localPosition().y; }
    static bool Scrolls(PopupStrongBox& wheel) { return wheel.scrollRect->enabled(); }
    int Count(const std::string& text) const { return static_cast<int>(driver_->Lines(text).size()); }
    static std::string MiddleSubText() {
        return GameManager::Instance()->_PanelTextAlram->middleSubText->text();
    }
};

TEST_F(CtrStrongBoxTest, OpeningShowsTheSafeLockedOrEmptyByTheHourAndTheGroupLevel) {
    struct Row {
        int level;
        bool hourRuns;
        bool locked;
        const char* info;
    };
    // A locked safe needs both conditions: level 5 and an hour that has begun. Each of the other
    // rows breaks one of them, and the level also changes the info text.
    const Row rows[] = {
        {5, true, true, CtrStrongBox::kAlarmInfoTerm},
        {5, false, false, CtrStrongBox::kAlarmInfoTerm},
        {4, true, false, CtrStrongBox::kLevelTerm},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "level " << row.level << " hour " << row.hourRuns);
        world().groupInfo.Level(row.level);
        // 12:00 lies after the clock's 10:20, so that safe has not begun.
        MgrTime::Instance()->startTime_LocalPush = row.hourRuns ? At(10, 0) : At(12, 0);
        OpenSafe();
        EXPECT_EQ(box().isEmpty, !row.locked);
        EXPECT_EQ(box().textInfo->term(), row.info);
        EXPECT_EQ(box().panelItemLock->activeSelf(), row.locked);
        EXPECT_EQ(box().panelItemEmpty->activeSelf(), !row.locked);
        EXPECT_EQ(box().buttonOpen->activeSelf(), row.locked);
        EXPECT_EQ(box().buttonPassword->activeSelf(), row.locked);
        EXPECT_EQ(box().imageIocnLock->gameObject().activeSelf(), row.locked);
        if (row.locked) {
            // The hour from 10:00 ends at 11:00, 40 minutes after the clock.
            EXPECT_EQ(box().textItemDadayCout->text(), "40 min");
            EXPECT_EQ(box().textItemName->text(), "강화 총알 50발");
        }
        box().gameObject().SetActive(false);
        // The restart discards what the constructor prepared, so it is repeated for the next row;
        // the level and start time are set at the top of the loop.
        Restart();
        world().bStart = true;
        world().InitializeData();
        driver().clock().SetUtcNow(At(10, 20));
        MgrTime& time = *MgrTime::Instance();
        time.safeBox_Passward = 7;
        time.safeBox_itemName = "강화 총알 50발";
    }
}

TEST_F(CtrStrongBoxTest, TheScreenPopsInAndClosesOnlyOnceItHasWithTheLevelNamedBelowFive) {
    OpenSafe();
    CtrStrongBox& safe = box();
    EXPECT_FLOAT_EQ(safe.titleObject->transform().localPosition().y, 550.f);
    EXPECT_FLOAT_EQ(safe.strongBox->transform().localScale().x, 0.f);
    EXPECT_FLOAT_EQ(safe.btnCloseObject->transform().localScale().x, 0.f);
    // Switched off by hand, so that the canvas check after the close cannot pass just because the
    // lobby was visible all along.
    lobby().canvasViewLobby_->SetView(false);
    // Too early to close: the title has already come down from 550 to 450, but the screen is not
    // marked open until the pop-in ends, and the call is ignored.
    driver().Run(Frames(0.2f));
    safe.ClosePopup();
    EXPECT_TRUE(safe.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(safe.titleObject->transform().localPosition().y, 450.f);
    driver().Run(Frames(0.1f));
    EXPECT_TRUE(safe.isPopupOpen);
    EXPECT_FLOAT_EQ(safe.strongBox->transform().localScale().x, 1.f);
    EXPECT_FLOAT_EQ(safe.btnCloseObject->transform().localScale().x, 1.f);

    SoundsSince();
    safe.ClosePopup();
    EXPECT_FALSE(safe.gameObject().activeSelf());
    EXPECT_FALSE(safe.isPopupOpen);
    EXPECT_TRUE(popups().canvasLobby->GetComponent<platform::Canvas>()->enabled());
    // At level 5 closing is silent; at level 4, further down, it plays a click and names the level
    // needed.
    EXPECT_TRUE(SoundsSince().empty());
    // Hidden again: back above, at scale 0, for the next opening.
    EXPECT_FLOAT_EQ(safe.titleObject->transform().localPosition().y, 550.f);
    EXPECT_FLOAT_EQ(safe.strongBox->transform().localScale().x, 0.f);

    world().groupInfo.Level(4);
    safe.Show();
    // Only 6 frames, well short of the full pop-in, so the hide interrupts it midway.
    driver().Run(Frames(0.1f));
    safe.gameObject().SetActive(false);
    safe.Show();
    // A pop-in cut short by a hide leaves the close for after the next one.
    safe.ClosePopup();
    EXPECT_TRUE(safe.gameObject().activeSelf());
    driver().Run(Frames(0.3f));
    safe.ClosePopup();
    EXPECT_FALSE(safe.gameObject().activeSelf());
    EXPECT_EQ(SoundsSince().front(), "common_btn_action");
    driver().Run(5);
    EXPECT_EQ(Count(std::string("toast middle ") + CtrStrongBox::kLevelTerm), 1);
}

TEST_F(CtrStrongBoxTest, AWheelRestsOnZeroStepsBothWaysEndlesslyAndSnapsToTheCentreOnRelease) {
    OpenSafe();
    driver().Run(Frames(0.3f));
    PopupStrongBox& dial = wheel(0);
    // At rest 0 is the fifth child, with four digits above and five below: 6 sits at 4 * 79 = 316
    // and 5 at -395.
    EXPECT_EQ(Order(dial), (std::vector<int32_t>{6, 7, 8, 9, 0, 1, 2, 3, 4, 5}));
    EXPECT_FLOAT_EQ(dial.slots[6]->gameObject().transform().localPosition().y, 316.f);
    EXPECT_FLOAT_EQ(dial.slots[0]->gameObject().transform().localPosition().y, 0.f);
    EXPECT_EQ(dial.selectNum, 0);
    EXPECT_EQ(dial.slots[0]->imageNum->color(), dial.activeColor);
    EXPECT_EQ(dial.slots[1]->imageNum->color(), dial.defaultColor);

    // Short of the limit nothing steps; at it the wheel steps up and the top digit goes below.
    dial.OnDrag(Drag(30.f));
    EXPECT_EQ(dial.selectNum, 0);
    // Drags add up: 30 alone does nothing, but a total of 40, just over half a spacing, makes the
    // step.
    dial.OnDrag(Drag(10.f));
    EXPECT_EQ(dial.selectNum, 1);
    EXPECT_FLOAT_EQ(dial.centerPosY, kStep);
    EXPECT_EQ(Order(dial), (std::vector<int32_t>{7, 8, 9, 0, 1, 2, 3, 4, 5, 6}));
    // The 6 leaves the top for one spacing below the old bottom, -474 inside the column. With the
    // column resting 79 higher it appears at -395, where the lowest digit was before.
    EXPECT_FLOAT_EQ(dial.slots[6]->gameObject().transform().localPosition().y, -395.f - kStep);
    EXPECT_EQ(dial.slots[0]->imageNum->color(), dial.defaultColor);
    EXPECT_EQ(dial.slots[1]->imageNum->color(), dial.activeColor);

    SoundsSince();
    dial.OnPointerUp({});
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"strongbox_select"});
    // The release moves the column from the dragged 40 to the full 79, the centre of digit 1.
    driver().Run(Frames(0.35f));
    EXPECT_FLOAT_EQ(ColumnY(dial), kStep);

    // Down two from 1 gives 9; twelve more down goes round to 7, and the column holds all ten digits.
    Turn(dial, -2);
    EXPECT_EQ(dial.selectNum, 9);
    Turn(dial, -12);
    EXPECT_EQ(dial.selectNum, 7);
    Turn(dial, 13);
    EXPECT_EQ(dial.selectNum, 0);
    // Sorted because only completeness matters: no digit may be lost or doubled by the many moves
    // from end to end.
    std::vector<int32_t> digits = Order(dial);
    std::sort(digits.begin(), digits.end());
    EXPECT_EQ(digits, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    // A fresh showing puts the wheel back at rest.
    box().gameObject().SetActive(false);
    box().Show();
    // Checked with no frame run in between, so the reset belongs to the showing and not to an
    // animation.
    EXPECT_EQ(Order(dial), (std::vector<int32_t>{6, 7, 8, 9, 0, 1, 2, 3, 4, 5}));
    EXPECT_FLOAT_EQ(ColumnY(dial), 0.f);
    EXPECT_EQ(dial.selectNum, 0);
}

TEST_F(CtrStrongBoxTest, AFingerPressesDragsAndReleasesAWheelThroughThePointerInput) {
    OpenSafe();
    driver().Run(Frames(0.3f));
    PopupStrongBox& dial = wheel(1);
    const platform::Vector2 centre = platform::PointerInput::Current().RectOf(dial.gameObject()).center();
    SoundsSince();
    // 80 is one more than the spacing, enough for one step and too little for two. The other
    // wheels must not react to it.
    driver().Swipe(centre, centre + platform::Vector2{0.f, 80.f});
    EXPECT_EQ(dial.selectNum, 1);
    EXPECT_EQ(wheel(0).selectNum, 0);
    EXPECT_EQ(wheel(2).selectNum, 0);
    EXPECT_TRUE(dial.imageLighting->gameObject().activeSelf());
    const platform::AudioPlayRecord* select = nullptr;
    for (const platform::AudioPlayRecord& play :
         driver().engine().System<platform::AudioSystem>().log().entries()) {
        // Keeps the last matching entry, so the volume read is that of the latest selection sound.
        select = play.clip == "strongbox_select" ? &play : select;
    }
    ASSERT_NE(select, nullptr);
    EXPECT_FLOAT_EQ(select->volume, 0.5f);
    driver().Run(Frames(0.35f));
    EXPECT_FLOAT_EQ(ColumnY(dial), kStep);
    // The light stays on past the release and is off once the column has settled.
    EXPECT_FALSE(dial.imageLighting->gameObject().activeSelf());
}

TEST_F(CtrStrongBoxTest, TheDragSoundPlaysAtMostOncePerThrottleWindow) {
    OpenSafe();
    driver().Run(Frames(0.3f));
    SoundsSince();
    // Three steps fall within a single frame, yet one sound comes of them.
    Turn(wheel(0), 3);
    driver().Step();
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"strongbox_drag_up_down"});
    driver().Run(2);
    // The window is shared by the wheels: this one has made no sound yet, but wheel 0 played 3
    // frames ago. After 4 more frames the sound is allowed again.
    Turn(wheel(1), 1);
    EXPECT_TRUE(SoundsSince().empty());
    driver().Run(4);
    Turn(wheel(1), 1);
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"strongbox_drag_up_down"});
}

TEST_F(CtrStrongBoxTest, AnEmptySafesWheelSpringsBackPastFiftyWithoutStepping) {
    // Without a start time no safe is running, so the screen opens empty and its wheels cannot
    // select.
    MgrTime::Instance()->startTime_LocalPush.reset();
    OpenSafe();
    driver().Run(Frames(0.3f));
    PopupStrongBox& dial = wheel(2);
    dial.OnPointerDown({});
    EXPECT_FALSE(dial.imageLighting->gameObject().activeSelf());
    // A total of 45 is tolerated although it would step a locked safe's wheel; the next 15 make
    // 60, which passes fifty and switches scrolling off.
    dial.OnDrag(Drag(45.f));
    EXPECT_TRUE(Scrolls(dial));
    dial.OnDrag(Drag(15.f));
    EXPECT_FALSE(Scrolls(dial));
    EXPECT_EQ(dial.selectNum, 0);
    EXPECT_FLOAT_EQ(dial.centerPosY, 0.f);
    EXPECT_EQ(Order(dial), (std::vector<int32_t>{6, 7, 8, 9, 0, 1, 2, 3, 4, 5}));
    // Ignored while the column springs back: it still stands at 60 and not at 90.
    dial.OnDrag(Drag(30.f));
    EXPECT_FLOAT_EQ(ColumnY(dial), 60.f);
    driver().Run(Frames(0.2f));
    EXPECT_NEAR(ColumnY(dial), 0.f, 1e-3f);
    dial.OnPointerUp({});
    // The release switches scrolling on again, ready for the next drag.
    EXPECT_TRUE(Scrolls(dial));
}

TEST_F(CtrStrongBoxTest, TheRightCodeOpensTheSafePaysItsPrizeAndDrawsTheNextSafe) {
    struct Row {
        bool openedBefore;
        const char* setKey;
    };
    // The first safe ever opened sets one flag, each later one the other, so the two rows differ
    // in which key must become true.
    for (const Row& row : {Row{false, "bFirstSafeBox"}, Row{true, "bLocalSafeBox"}}) {
        SCOPED_TRACE(row.setKey);
        Prefs2::SetBool("bFirstSafeBox", row.openedBefore);
        Prefs2::SetBool("bLocalSafeBox", false);
        world().CountBullet(10);
        // Repeated for each row, since opening a safe replaces these values and the restart at the
        // end of the loop drops them.
        MgrTime::Instance()->safeBox_Passward = 7;
        MgrTime::Instance()->safeBox_itemIndex = 1;
        MgrTime::Instance()->safeBox_itemName = "강화 총알 50발";
        MgrTime::Instance()->startTime_LocalPush = At(10, 0);
        OpenSafe();
        driver().Run(Frames(0.3f));
        Turn(wheel(3), 7);
        EXPECT_EQ(box().GetLastNumCheck(), "0007");
        ASSERT_TRUE(driver().Press("Canvas_Panels/CtrStrongBox/strongBox/buttonOpen"));
        EXPECT_EQ(box().hint, "0007");
        EXPECT_TRUE(box().isBlock);
        // The prize at index 1 is 50 bullets, on top of the 10 set above.
        EXPECT_EQ(world().CountBullet(), 60);
        EXPECT_TRUE(Prefs2::GetBool(row.setKey));
        EXPECT_EQ(Prefs2::GetBool("bFirstSafeBox"), true);
        // One comparison serves both rows: the later-safe flag stays false after a first opening
        // and turns true after any other.
        EXPECT_EQ(Prefs2::GetBool("bLocalSafeBox"), row.openedBefore);
        // The next safe starts at 11:00 while the clock still says 10:20, which is why the screen
        // shown again below is empty.
        EXPECT_EQ(MgrTime::Instance()->startTime_LocalPush, At(11, 0));
        EXPECT_FALSE(box().buttonOpen->activeSelf() || box().buttonPassword->activeSelf());
        EXPECT_FALSE(box().imageIocnLock->gameObject().activeSelf());
        EXPECT_TRUE(box().fxSuccessFront->activeSelf());
        EXPECT_EQ(box().imageFrontFrame->sprite(), "strongbox_front_open");
        EXPECT_EQ(lobby().lobbyResourceInfo->textCountBullet->text(), "60");
        const std::optional<GameData::WorldData> saved =
            UserGameDataStore::StoredSection(&GameData::UserGameData::worldData);
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(saved->countBullet, 60);
        // The opened safe's wheels no longer turn.
        for (std::size_t n = 0; n < 4; ++n) {
            EXPECT_FALSE(Scrolls(wheel(n)));
        }
        // Even a drag sent straight to the handler is refused, so the block does not depend on the
        // scroll view being disabled.
        Turn(wheel(0), 1);
        EXPECT_EQ(wheel(0).selectNum, 0);
        driver().Run(5);
        EXPECT_EQ(Count(std::string("toast middle ") + CtrStrongBox::kOpenedTerm), 1);
        EXPECT_EQ(MiddleSubText(), "강화 총알 50발");

        // Hidden, it is closed again; the next safe's hour has not begun.
        box().gameObject().SetActive(false);
        EXPECT_FALSE(box().isBlock || box().fxSuccessFront->activeSelf());
        EXPECT_EQ(box().imageFrontFrame->sprite(), "strongbox_front_close");
        box().Show();
        EXPECT_TRUE(box().isEmpty);
        Restart();
        world().bStart = true;
        world().InitializeData();
        world().groupInfo.Level(5);
        driver().clock().SetUtcNow(At(10, 20));
    }
}

TEST_F(CtrStrongBoxTest, AWrongCodeToastsAndFlashesRedWithTheWheelsStillUntilTheFlashEnds) {
    OpenSafe();
    driver().Run(Frames(0.3f));
    // Makes the code 0200, which does not match 7.
    Turn(wheel(1), 2);
    SoundsSince();
    box().CheckingPassword();
    EXPECT_EQ(SoundsSince(), (std::vector<std::string>{"strongbox_select", "strong_box_fail_sound"}));
    EXPECT_FALSE(box().isBlock);
    // Every wheel flashes, not just the one that was turned.
    EXPECT_EQ(wheel(1).selectSlot->imageNum->color(), PopupStrongBox::kFailColor);
    EXPECT_EQ(wheel(0).selectSlot->imageNum->color(), PopupStrongBox::kFailColor);
    EXPECT_FALSE(Scrolls(wheel(0)));
    Turn(wheel(0), 1);
    EXPECT_EQ(wheel(0).selectNum, 0);
    // The wheels are still held after 21 frames and free after 6 more, so the flash lasts between
    // 0.35 and 0.45 s.
    driver().Run(Frames(0.35f));
    EXPECT_FALSE(Scrolls(wheel(0)));
    driver().Run(Frames(0.1f));
    EXPECT_TRUE(Scrolls(wheel(0)));
    EXPECT_EQ(wheel(1).selectSlot->imageNum->color(), wheel(1).activeColor);
    // The fixture's world starts without bullets, so 0 means nothing was paid.
    EXPECT_EQ(world().CountBullet(), 0);
    EXPECT_EQ(Count(std::string("toast bottom ") + CtrStrongBox::kWrongCodeTerm), 1);
}

TEST_F(CtrStrongBoxTest, TheCodeButtonAnnouncesTheCodeFromLevelFiveAndNamesTheLevelBelow) {
    OpenSafe();
    box().CallPasswordMessage();
    EXPECT_TRUE(MgrTime::Instance()->bShowLocalPushNow);
    box().AlramActive();
    driver().Run(5);
    EXPECT_EQ(Count(std::string("toast middle ") + CtrStrongBox::kCodeSentTerm), 1);
    EXPECT_EQ(Count(std::string("toast bottom ") + CtrStrongBox::kAlarmOnTerm), 1);

    // Cleared by hand; otherwise the value left by the first call would hide whether the second
    // one sets it.
    MgrTime::Instance()->bShowLocalPushNow = false;
    world().groupInfo.Level(4);
    box().CallPasswordMessage();
    driver().Run(5);
    EXPECT_FALSE(MgrTime::Instance()->bShowLocalPushNow);
    // A lower bound, because the level text may be logged more than once, unlike the toasts
    // counted exactly above.
    EXPECT_GE(Count(CtrStrongBox::kLevelTerm), 1);
}

}  // namespace
}  // namespace campz::test
