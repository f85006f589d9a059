/*
 * Plays the victory panel from its opening slide to the lobby: the timing of banner, rows and
 * boxes, the free and paid boxes, the adverts and the timed gift. Open shows the panel, and
 * OpenBoxes brings it to the point where boxes can be clicked. Using up the free boxes brings in
 * the closing rows and the Home button, and Home runs the night and loads the lobby. An advert
 * button first checks the network, then leaves the advert pending until Answer gives the result.
 * The gift's waiting time is kept in the preferences, so it outlasts a single panel and carries
 * over from one Open to the next.
 */
#include "battle/result/PanelSearchVictory.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "battle/result/ObjRewardInfoEnd.h"
#include "game_state/loading/LoadingProgress.h"
#include "game_state/time/MgrTime.h"
#include "platform/Engine.h"
#include "platform/device/Application.h"
#include "platform/scene/Scene.h"
#include "tests/battle/result/ResultFixture.h"

namespace campz::test {
namespace {

float X(const platform::Ref<platform::GameObject>& object) {
    return object->transform().anchoredPosition().x;
}

class VictoryPanel : public ResultFixture {
protected:
    // Clicks boxes 0 to n - 1, so the boxes must already be interactive and untouched. A refused
    // click ends the loop with a failure.
    void OpenFree(std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            ASSERT_TRUE(Click(i));
        }
    }
    // Completes the pending advert and plays a few frames, because the panel picks up the result
    // while frames run. Fails if no advert was requested.
    void Answer(bool earned) {
        ASSERT_TRUE(ads->answer);
        ads->answer->TrySetResult(earned);
        Run(3);
    }
    platform::ManualClock& manual() { return clock(); }
};

// The runs add up: each one stops shortly before or after a step of the timeline, so a changed
// delay or slide length breaks the check next to it.
TEST_F(VictoryPanel, TheBannerAndRowsSlideInThenTheBoxesComeAsTimed) {
    PanelSearchVictory& p = Open();
    EXPECT_EQ(Played("bgm_play_explore_result"), 1u);
    EXPECT_LT(p.textVictory->transform().anchoredPosition().x, -400.f) << "moved left, sliding back";
    for (const auto& row : p.rewardNormalObject) {
        EXPECT_FLOAT_EQ(X(row), -700.f);
    }
    EXPECT_TRUE(p.objRewardInfo->activeSelf());
    EXPECT_FALSE(p.objRewardInfoGift->activeSelf());
    // Home is hidden by a scale of zero rather than by deactivating it, so the tests read its
    // scale to see whether the closing has come.
    EXPECT_EQ(HomeScale(p), 0.f);
    EXPECT_FALSE(p.rewardObjects->activeSelf());

    Run(10);  // 0.2 s from the start
    EXPECT_FLOAT_EQ(p.textVictory->transform().anchoredPosition().x, 0.f);
    EXPECT_TRUE(p.fxLastBoom->activeSelf()) << "the boom comes when the banner arrives";
    EXPECT_FLOAT_EQ(X(p.rewardNormalObject[0]), -700.f) << "the rows wait 0.2 s";
    Run(12);
    EXPECT_FLOAT_EQ(X(p.rewardNormalObject[0]), 0.f);
    EXPECT_LT(X(p.rewardNormalObject[2]), 0.f) << "one row after another";
    Run(6);
    EXPECT_FLOAT_EQ(X(p.rewardNormalObject[2]), 0.f);
    Run(45);  // 1.3 s from the start
    EXPECT_FALSE(p.rewardObjects->activeSelf()) << "a second after the last row";
    Run(10);
    EXPECT_TRUE(p.rewardObjects->activeSelf());
    EXPECT_TRUE(Box(0).button()->interactable());
}

TEST_F(VictoryPanel, TheClosingPanelAndHomeComeWhenTheFreeBoxesAreUsedAndAfterEachPaidBox) {
    // Enough for two paid boxes at 5 bullets each, though just one is bought.
    world().CountBullet(10);
    PanelSearchVictory& p = OpenBoxes();
    OpenFree(2);
    EXPECT_EQ(p.textCount->text(), "2");
    EXPECT_EQ(HomeScale(p), 0.f);
    EXPECT_EQ(Played("play_explore_sfx_boxfree"), 0u);
    // The third click uses up the search battle's three free boxes. That triggers the closing,
    // whose sound has not been heard before.
    ASSERT_TRUE(Click(2));
    EXPECT_EQ(Played("play_explore_sfx_boxfree"), 1u);
    EXPECT_EQ(Played("common_btn_in"), 3u);
    Run(10);
    EXPECT_FLOAT_EQ(HomeScale(p), 1.f);
    EXPECT_FALSE(p.objRewardInfo->activeSelf());
    EXPECT_TRUE(p.objRewardInfoEnd->activeSelf());
    ObjRewardInfoEnd& end = *p.objRewardInfoEnd->GetComponent<ObjRewardInfoEnd>();
    EXPECT_FLOAT_EQ(end.myCanvasGroup->alpha(), 1.f);
    Run(10);
    for (const auto& row : end.myObject) {
        EXPECT_FLOAT_EQ(X(row), 0.f) << "the closing rows slid in";
    }

    // Shrunk by hand, because Home is already at full size. Only a closing that runs again can
    // bring it back to 1.
    p.objButtonHome->transform().localScale(platform::Vector3{});
    ASSERT_TRUE(Click(3));
    EXPECT_EQ(world().CountBullet(), 5);
    EXPECT_EQ(Played("play_explore_sfx_boxfree"), 1u) << "only at the last free box";
    Run(10);
    EXPECT_FLOAT_EQ(HomeScale(p), 1.f) << "the closing shows again after a paid box";
}

TEST_F(VictoryPanel, TutorialStepsPointTheirHandWhenTheFreeBoxesAreUsed) {
    struct Case {
        int32_t step;
        std::vector<int> pointers;
    };
    // The hand moves to the step after the current one, 5 to 6 for example, while step 36 points
    // nowhere.
    for (const Case& c : {Case{5, {6}}, Case{10, {11}}, Case{15, {16}}, Case{20, {21}}, Case{36, {}}}) {
        platform::GameObject& object = platform::GameObject::Create("Result_ResourceDataLink");
        // Opening the boxes loads the result scene, which would otherwise destroy the recorder
        // before it could note a step.
        platform::Object::DontDestroyOnLoad(object);
        RecordingResultLink& link = object.AddComponent<RecordingResultLink>();
        MgrTutorial::Instance()->indexTutorial = c.step;
        OpenBoxes();
        OpenFree(2);
        EXPECT_TRUE(link.steps.empty()) << c.step;
        ASSERT_TRUE(Click(2));
        EXPECT_EQ(link.steps, c.pointers) << c.step;
        // Removes this round's recorder, so the next round's hand is noted by its own.
        platform::Object::Destroy(object);
    }
}

TEST_F(VictoryPanel, HomeRunsTheNightOnceAndLoadsTheLobbyBehindTheLoadingScreen) {
    std::shared_ptr<PlayerInfo> survivor = Own(3);
    survivor->wasteWater = 5;
    // Known stocks and a survivor with known needs make the cost of a night measurable.
    survivor->playerGrade = 1;
    world().TotalCountWater(1000);
    world().TotalCountFood(1000);
    world().CountWater(100);
    world().CountFood(100);
    const int32_t waste = world().GetWasteWater();
    ASSERT_GT(waste, 0);
    PanelSearchVictory& p = OpenBoxes();
    OpenFree(3);
    Run(10);
    // Read after the boxes are open, so that anything they pay is already included and the
    // difference is the night alone.
    const int32_t water = world().CountWater();
    ASSERT_TRUE(Press(p.objButtonHome));
    ASSERT_TRUE(Press(p.objButtonHome));
    EXPECT_EQ(world().CountWater(), water - waste)
        << "a second press while the lobby loads runs no second night";
    // Three boxes and one Home press: the second press makes no sound either.
    EXPECT_EQ(Played("common_btn_in"), 4u);
    RunUntil([&] { return engine().activeScene().name() == "Lobby Main"; }, 5 * kSecond);
}

// Steps 20 and 21 mark the edge of the tutorial rule: with the same stored text, 21 offers the
// gift and 20 does not. A missing, unreadable or passed time counts as due, and only a time still
// ahead blocks the offer.
TEST_F(VictoryPanel, TheGiftIsOfferedPastStepTwentyWhenItsTimeIsEmptyUnreadableOrPassed) {
    platform::Preferences& prefs = engine().preferences();
    struct Case {
        const char* name;
        int32_t step;
        std::function<void()> stored;
        bool offered;
    };
    const std::string ahead = StoredDate::LocalText(platform::Time::Now().AddMinutes(1));
    const std::string passed = StoredDate::LocalText(platform::Time::Now().AddSeconds(-1));
    const std::string now = StoredDate::LocalText(platform::Time::Now());
    const Case cases[] = {
        {"no time stored", 21, [&] { prefs.DeleteKey(TimedGift::kTimeKey); }, true},
        {"empty", 21, [&] { prefs.SetString(TimedGift::kTimeKey, "empty"); }, true},
        {"unreadable", 21, [&] { prefs.SetString(TimedGift::kTimeKey, "not a date"); }, true},
        {"passed", 21, [&] { prefs.SetString(TimedGift::kTimeKey, passed); }, true},
        {"exactly now", 21, [&] { prefs.SetString(TimedGift::kTimeKey, now); }, true},
        {"a minute ahead", 21, [&] { prefs.SetString(TimedGift::kTimeKey, ahead); }, false},
        {"tutorial step 20", 20, [&] { prefs.SetString(TimedGift::kTimeKey, "empty"); }, false},
    };
    for (const Case& c : cases) {
        MgrTutorial::Instance()->indexTutorial = c.step;
        c.stored();
        // The fallback text tells a key that is absent from one that holds some value.
        const std::string before = prefs.GetString(TimedGift::kTimeKey, "missing");
        PanelSearchVictory& p = Open();
        EXPECT_EQ(p.isRewardInfoGift, c.offered) << c.name;
        EXPECT_EQ(p.objRewardInfoGift->activeSelf(), c.offered) << c.name;
        EXPECT_EQ(p.objRewardInfo->activeSelf(), !c.offered) << c.name;
        if (c.offered) {
            const std::optional<platform::DateTime> next = StoredDate::GetLocal(TimedGift::kTimeKey);
            ASSERT_TRUE(next.has_value()) << c.name;
            // Stored when the panel came, a frame or two ago.
            const double ahead = (*next - platform::Time::Now()).TotalSeconds();
            EXPECT_LE(ahead, 7 * 60.0) << c.name;
            EXPECT_GT(ahead, 7 * 60.0 - 0.1) << c.name;
            // The gift layout slides in its own rows, so they wait at -700 while the normal rows
            // are left in place.
            EXPECT_FLOAT_EQ(X(p.rewardGiftObject[0]), -700.f);
            EXPECT_FLOAT_EQ(X(p.rewardNormalObject[0]), 0.f);
        } else {
            EXPECT_EQ(prefs.GetString(TimedGift::kTimeKey, "missing"), before) << c.name << ": untouched";
        }
    }
}

TEST_F(VictoryPanel, TheOfferStartsTheNextSevenMinutesOfTheDeviceClock) {
    engine().preferences().DeleteKey(TimedGift::kTimeKey);
    // Showing the offer is what stores the next time, so the second Open is refused although
    // nobody took the gift.
    EXPECT_TRUE(Open().isRewardInfoGift);
    EXPECT_FALSE(Open().isRewardInfoGift) << "offered, claimed or not: the wait has begun";
    // Moves the device clock without playing frames. Six minutes are too few; the one added next
    // completes the seven.
    manual().SetUtcNow(manual().UtcNow().AddMinutes(6));
    EXPECT_FALSE(Open().isRewardInfoGift);
    manual().SetUtcNow(manual().UtcNow().AddMinutes(1));
    EXPECT_TRUE(Open().isRewardInfoGift);
}

TEST_F(VictoryPanel, TheGiftDrawSkipsTheExperienceBuffWhileOneIsStored) {
    // Both ends of each row: 1 to 200, 201 to 500, then four rows of 125 numbers each up to 1000.
    const std::pair<int32_t, int32_t> draws[] = {{1, 0},   {200, 0}, {201, 1}, {500, 1}, {501, 2}, {625, 2},
                                                 {626, 3}, {750, 3}, {751, 4}, {875, 4}, {876, 5}, {1000, 5}};
    for (const auto& [r, index] : draws) {
        random->QueueRangeInt({r});
        EXPECT_EQ(TimedGift::Draw(), index) << r;
    }
    random->ClearBounds();
    MgrTime::Instance()->effectExpBuff = 0;
    (void)TimedGift::Draw();
    MgrTime::Instance()->effectExpBuff = 3;
    (void)TimedGift::Draw();
    ASSERT_EQ(random->intBounds.size(), 2u);
    EXPECT_EQ(random->intBounds[0], std::make_pair(1, 1001));
    // A top of 876 is exclusive, so 875 is the highest draw and row 5, which starts at 876, is out
    // of reach. The other rows keep their ranges.
    EXPECT_EQ(random->intBounds[1], std::make_pair(1, 876)) << "the buff's row cannot be drawn";

    // Clears the buff for the full range, and deletes the stored time so that the panel makes an
    // offer at all.
    MgrTime::Instance()->effectExpBuff = 0;
    engine().preferences().DeleteKey(TimedGift::kTimeKey);
    // 300 falls between 201 and 500, so row 1 is drawn: five of the item counted by CountCap.
    random->QueueRangeInt({300});
    PanelSearchVictory& p = Open();
    EXPECT_EQ(p.indexGiftItem, 1);
    EXPECT_EQ(p.textGiftItemName->term(), "병따개 +{[count]}");
    EXPECT_EQ(p.textGiftItemName->parameter("count"), "5");
    EXPECT_EQ(p.imgGiftItem->sprite(), p.spriteGifts[1]);
}

TEST_F(VictoryPanel, EachGiftPaysToastsAndSaves) {
    struct Case {
        int32_t index;
        std::function<int32_t()> counter;
        int32_t added;
    };
    World& w = world();
    const Case cases[] = {
        {0, [&] { return w.CountBullet(); }, 30}, {1, [&] { return w.CountCap(); }, 5},
        {2, [&] { return w.CountFuel(); }, 5},    {3, [&] { return w.CountSerum(); }, 3},
        {4, [&] { return w.CountFence(); }, 3},   {5, [&] { return MgrTime::Instance()->effectExpBuff; }, 2},
    };
    MgrTime::Instance()->effectExpBuff = 0;
    PanelSearchVictory& p = Open();
    for (const Case& c : cases) {
        // Setting the index and calling GetGiftItem directly runs all six payments on one panel,
        // without an advert or a draw.
        p.indexGiftItem = c.index;
        const int32_t before = c.counter();
        const std::size_t saves = countingWorld().saves.size();
        p.GetGiftItem();
        EXPECT_EQ(c.counter(), before + c.added) << c.index;
        // Exactly one save per gift, in contrast to the opening, where the tests ask just for at
        // least one.
        EXPECT_EQ(countingWorld().saves.size(), saves + 1) << c.index;
        // A toast that replaces a shown one comes once that one has gone.
        Run(kSecond);
        EXPECT_EQ(toasts().locText->term(), TimedGift::Rows()[c.index].toastTerm) << c.index;
        EXPECT_EQ(toasts().locParamMgr->parameter("value01"),
                  std::string(TimedGift::Rows()[c.index].toastValue));
        // Lets this toast disappear, so that the next gift's text is not held back behind it.
        Run(5 * kSecond);
    }
    EXPECT_EQ(p.textTotalCount_Bullet->text(), std::to_string(w.CountBullet()));
    EXPECT_TRUE(StoredDate::GetLocal("startTime_exp_buff").has_value()) << "a buff of 20 minutes";
}

// The press is accepted, but the network check fails before an advert is requested. Everything the
// press changed must be undone: the spinner, the lock and both buttons.
TEST_F(VictoryPanel, WithoutNetworkTheWarningShowsForTwoSecondsAndTheButtonsComeBack) {
    engine().application().internetReachability(platform::NetworkReachability::NotReachable);
    PanelSearchVictory& p = OpenBoxes();
    const std::size_t children = p.gameObject().childCount();
    ASSERT_TRUE(Press(p.objButtonAd));
    EXPECT_TRUE(p.objButtonAd->activeSelf());
    EXPECT_TRUE(p.objButtonAd_Gift->activeSelf());
    EXPECT_FALSE(p.bLockBox);
    EXPECT_EQ(ads->shows, 0);
    EXPECT_FALSE(p.loading->gameObject().activeSelf()) << "the spinner stopped";
    EXPECT_EQ(p.gameObject().childCount(), children + 1) << "the warning sits under the panel";
    // Two frames short of the two seconds the warning is still there; three more frames cross the
    // limit.
    Run(2 * kSecond - 2);
    EXPECT_EQ(p.gameObject().childCount(), children + 1);
    Run(3);
    EXPECT_EQ(p.gameObject().childCount(), children) << "gone after 2 s";
}

// The gift's button takes the same way back, and it is the one that the press had hidden.
TEST_F(VictoryPanel, WithoutNetworkTheGiftButtonComesBack) {
    engine().preferences().DeleteKey(TimedGift::kTimeKey);
    engine().application().internetReachability(platform::NetworkReachability::NotReachable);
    PanelSearchVictory& p = OpenBoxes();
    ASSERT_TRUE(p.isRewardInfoGift);
    ASSERT_TRUE(Press(p.objButtonAd_GiftItem));
    EXPECT_TRUE(p.objButtonAd_GiftItem->activeSelf());
    EXPECT_TRUE(p.objButtonAd_Gift->activeSelf()) << "the other button was never hidden";
    EXPECT_FALSE(p.bLockBox);
    EXPECT_EQ(ads->shows, 0);
}

TEST_F(VictoryPanel, ARewardedAdvertAddsTwoFreeBoxesOnceAndHomeWaitsUntilTheyAreOpened) {
    // Without bullets no box can be paid for, so opening five proves that the two added ones are
    // free.
    world().CountBullet(0);
    PanelSearchVictory& p = OpenBoxes();
    OpenFree(1);
    const int32_t ads_before = world().groupInfo.totalCount_Ad;
    ASSERT_TRUE(Press(p.objButtonAd));
    EXPECT_FALSE(p.objButtonAd->activeSelf());
    EXPECT_FALSE(p.objButtonAd_Gift->activeSelf());
    EXPECT_FALSE(p.bLockBox) << "the lock spans the check only";
    EXPECT_EQ(ads->shows, 1);
    Answer(true);
    EXPECT_EQ(p.totalCountItem, 5);
    EXPECT_EQ(p.textTotalCount->text(), "5");
    EXPECT_EQ(p.textTotalCount_Gift->text(), "5");
    EXPECT_FALSE(p.objButtonAd->activeSelf()) << "once";
    EXPECT_EQ(world().groupInfo.totalCount_Ad, ads_before + 1);
    // These three make four opened boxes out of five. The old limit of three is passed at box 2,
    // and Home must not appear there.
    for (std::size_t i = 1; i < 4; ++i) {
        ASSERT_TRUE(Click(i));
        Run(10);
        EXPECT_EQ(HomeScale(p), 0.f) << "box " << i;
    }
    ASSERT_TRUE(Click(4));
    EXPECT_EQ(p.countItem, 5);
    EXPECT_EQ(world().CountBullet(), 0) << "all five free";
    Run(10);
    EXPECT_FLOAT_EQ(HomeScale(p), 1.f);
}

// Unlike a missing network, an advert that was really shown does not bring the buttons back,
// whether it ended without a reward or with an error. Each round opens a new panel, since the
// buttons of the last one are hidden.
TEST_F(VictoryPanel, NoRewardOrAnErrorChangesNothingAndTheButtonsStayHidden) {
    for (const bool error : {false, true}) {
        PanelSearchVictory& p = OpenBoxes();
        ASSERT_TRUE(Press(p.objButtonAd));
        if (error) {
            // Answer can pass on a result but not an exception, so this branch completes the
            // advert itself and plays the same three frames.
            ads->answer->TrySetException(std::make_exception_ptr(std::runtime_error("sdk")));
            platform::LogCapture capture;
            Run(3);
        } else {
            Answer(false);
        }
        EXPECT_EQ(p.totalCountItem, 3) << error;
        EXPECT_FALSE(p.objButtonAd->activeSelf()) << error;
        EXPECT_FALSE(p.objButtonAd_Gift->activeSelf()) << error;
    }
}

TEST_F(VictoryPanel, APanelGoneDuringTheAdvertIsNeverTouched) {
    PanelSearchVictory& p = OpenBoxes();
    const int32_t ads_before = world().groupInfo.totalCount_Ad;
    ASSERT_TRUE(Press(p.objButtonAd));
    // Loading another scene destroys the panel while its advert is still pending. After that p
    // must not be read, so the check uses the world's advert count, which a reward would have
    // raised.
    platform::SceneManager::LoadScene("Lobby Main");
    Run(2);
    ASSERT_TRUE(ads->answer);
    ads->answer->TrySetResult(true);
    Run(3);
    EXPECT_EQ(world().groupInfo.totalCount_Ad, ads_before) << "nothing of the reward ran";
}

TEST_F(VictoryPanel, TheGiftAdvertPaysTheGiftAndTurnsBackToTheNormalLayout) {
    engine().preferences().DeleteKey(TimedGift::kTimeKey);
    // Queued before opening, because the gift is drawn while the panel opens. 100 lies in 1 to
    // 200, the row that pays 30 bullets.
    random->QueueRangeInt({100});
    PanelSearchVictory& p = OpenBoxes();
    ASSERT_TRUE(p.isRewardInfoGift);
    const int32_t bullets = world().CountBullet();
    ASSERT_TRUE(Press(p.objButtonAd_GiftItem));
    EXPECT_FALSE(p.objButtonAd_GiftItem->activeSelf());
    // Marks the pending advert as one for the gift. The reward then pays the gift and leaves the
    // free boxes at 3, where the other button's advert would have made them 5.
    EXPECT_TRUE(p.bSendGiftItem);
    Answer(true);
    EXPECT_EQ(world().CountBullet(), bullets + 30);
    EXPECT_EQ(p.textTotalCount_Bullet->text(), std::to_string(bullets + 30));
    EXPECT_TRUE(p.objRewardInfo->activeSelf());
    EXPECT_FALSE(p.objRewardInfoGift->activeSelf());
    EXPECT_EQ(p.totalCountItem, 3);
}

// The lock is set by hand, since a normal press holds it just during its network check. The button
// still accepts the press, but the panel neither hides it nor requests an advert.
TEST_F(VictoryPanel, AdvertClicksAreIgnoredWhileTheBoxesAreLocked) {
    PanelSearchVictory& p = OpenBoxes();
    p.bLockBox = true;
    ASSERT_TRUE(Press(p.objButtonAd));
    EXPECT_TRUE(p.objButtonAd->activeSelf());
    EXPECT_EQ(ads->shows, 0);
}

}  // namespace
}  // namespace campz::test
