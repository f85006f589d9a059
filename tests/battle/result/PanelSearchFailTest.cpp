/*
 * Drives the panel that closes a lost search battle through a loaded result scene and checks what
 * it leaves in the world: experience, infection, serums, water, toasts and the scene shown. A test
 * first sets up the world, then calls OpenFail, and then presses buttons found by name inside a
 * layout. An advert stays pending until Answer gives its result, and Run plays the frames in which
 * the panel reacts. World values set after OpenFail come too late for whatever the panel reads
 * while it opens.
 */
#include "battle/result/PanelSearchFail.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/result/CtrSearchResult.h"
#include "battle/result/PanelFindPlayer.h"
#include "game_state/loading/LoadingProgress.h"
#include "platform/Engine.h"
#include "platform/device/Application.h"
#include "platform/time/Time.h"
#include "tests/battle/result/ResultFixture.h"

namespace campz::test {
namespace {

// The result scene after a lost search battle: the survivor died with ten kills.
class FailPanel : public ResultFixture {
protected:
    void SetUp() override {
        ResultFixture::SetUp();
        world().bSearchVictory = false;
        // The survivor starts healthy, so an infection seen later must come from opening the
        // panel.
        world().currentPlayerInfo->stateSerum = 0;
    }
    PanelSearchFail& OpenFail() {
        LoadResult();
        PanelSearchFail& p = Shown<PanelSearchFail>();
        panel_ = p;
        return p;
    }
    PanelSearchFail& fail() { return *panel_.get(); }
    // Searches below the given layout only, so the press goes to that layout's own button. An
    // unknown name throws and stops the test with the name in the message, where a null pointer
    // would crash it.
    bool PressIn(const platform::Ref<platform::GameObject>& layout, const char* name) {
        platform::GameObject* button = layout->FindChild(name);
        if (button == nullptr) {
            throw std::logic_error(std::string("no button ") + name);
        }
        return button->GetComponent<platform::Button>()->Press();
    }
    // Needs an advert already requested by a press. The frames after the result give the waiting
    // panel time to act on it.
    void Answer(bool earned) {
        ASSERT_TRUE(ads->answer);
        ads->answer->TrySetResult(earned);
        Run(3);
    }
    // A survivor who drinks, so a night shows in the water.
    int32_t Waste() {
        // Must run before the panel leaves for the lobby, because the returned amount is what one
        // night takes from the 100 water stored here. Tests compare against it: one night gives
        // water - waste, two would give water - 2 * waste.
        std::shared_ptr<PlayerInfo> survivor = Own(3);
        survivor->wasteWater = 5;
        survivor->playerGrade = 1;
        world().TotalCountWater(1000);
        world().TotalCountFood(1000);
        world().CountWater(100);
        world().CountFood(100);
        return world().GetWasteWater();
    }
    bool Infected() const { return World::Instance()->currentPlayerInfo->stateSerum == 1; }

private:
    platform::Ref<PanelSearchFail> panel_;
};

TEST_F(FailPanel, OpeningPaysTheBattlesExperienceInfectsTheSurvivorAndShowsTheFailLayout) {
    world().CountSerum(2);
    const int32_t owed = world().GetAddExp();
    ASSERT_GT(owed, 0);
    // With one point marked as paid, the panel may add just the rest: if 100 were owed, it pays
    // and shows 99.
    world().battleExpPaid = 1;  // paid before by this battle's time-out panel
    const int32_t exp = world().Exp();
    PanelSearchFail& p = OpenFail();
    EXPECT_FALSE(IsShown<PanelSearchVictory>());
    EXPECT_EQ(p.exp, owed - 1) << "only what the battle has not paid yet";
    EXPECT_EQ(world().Exp(), exp + owed - 1);
    EXPECT_EQ(p.textExp->text(), std::to_string(owed - 1));
    EXPECT_FALSE(countingWorld().saves.empty());
    EXPECT_TRUE(Infected());
    EXPECT_TRUE(p.objFailMode->activeSelf());
    EXPECT_FALSE(p.objTimeOutMode->activeSelf());
    EXPECT_EQ(p.textCountSerum->text(), "보유 2");
    for (const char* sound : {"bgm_play_explore_over", "play_explore_sfx_result_infection", "btn_warning_"}) {
        EXPECT_EQ(Played(sound), 1u) << sound;
    }
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.f) << "fail mode freezes nothing";
}

// Two serums are held so that a second press could afford another cure. The count of 1, the single
// use and the single night then show that the panel itself refuses the repeat.
TEST_F(FailPanel, TheSerumCuresCountsAndGoesHomeThroughTheUpkeepOnce) {
    world().CountSerum(2);
    const int32_t waste = Waste();
    PanelSearchFail& p = OpenFail();
    const int32_t used = world().groupInfo.totalCount_UseSerum;
    const int32_t water = world().CountWater();
    ASSERT_TRUE(PressIn(p.objFailMode, "Button_Heal02"));
    ASSERT_TRUE(PressIn(p.objFailMode, "Button_Heal02"));
    EXPECT_EQ(world().CountSerum(), 1) << "a second press while the lobby loads spends nothing";
    EXPECT_EQ(world().groupInfo.totalCount_UseSerum, used + 1);
    EXPECT_FALSE(Infected());
    EXPECT_EQ(toasts().bottomText->text(), PanelSearchFail::kCuredTerm);
    EXPECT_EQ(p.textCountSerum->text(), "보유 1");
    EXPECT_EQ(Played("sfx_swap"), 1u);
    EXPECT_EQ(world().CountWater(), water - waste) << "one night";
    // The lobby loads over several frames, so the test waits for it, for five seconds at most.
    RunUntil([&] { return InLobby(); }, 5 * kSecond);
    EXPECT_TRUE(InLobby());
}

TEST_F(FailPanel, WithoutASerumTheToastShowsAndThePanelStays) {
    world().CountSerum(0);
    const int32_t waste = Waste();
    ASSERT_GT(waste, 0);
    PanelSearchFail& p = OpenFail();
    const int32_t water = world().CountWater();
    ASSERT_TRUE(PressIn(p.objFailMode, "Button_Heal02"));
    EXPECT_EQ(toasts().middleText->text(), PanelSearchFail::kNoSerumTerm);
    EXPECT_EQ(Played("common_sfx_tooltip_warning"), 1u);
    EXPECT_TRUE(Infected());
    EXPECT_EQ(world().CountWater(), water) << "no night";
    // Long enough for a lobby load to finish, had the refused press started one.
    Run(3 * kSecond);
    EXPECT_FALSE(InLobby());
    // The refused cure must not use up the one departure: Home still works, and the night runs
    // now.
    ASSERT_TRUE(PressIn(p.objFailMode, "Button_Home"));
    EXPECT_EQ(world().CountWater(), water - waste);
    RunUntil([&] { return InLobby(); }, 5 * kSecond);
    EXPECT_TRUE(Infected()) << "home leaves the survivor infected";
}

// Day and water are read after opening, so that the differences belong to the presses alone.
TEST_F(FailPanel, HomeRunsOneNightWhateverTheNumberOfPresses) {
    const int32_t waste = Waste();
    PanelSearchFail& p = OpenFail();
    const int32_t water = world().CountWater();
    const int32_t day = world().CountDay();
    ASSERT_TRUE(PressIn(p.objFailMode, "Button_Home"));
    ASSERT_TRUE(PressIn(p.objFailMode, "Button_Home"));
    EXPECT_EQ(world().CountWater(), water - waste);
    EXPECT_EQ(world().CountDay(), day) << "the battle advanced the day already";
    RunUntil([&] { return InLobby(); }, 5 * kSecond);
    EXPECT_TRUE(InLobby());
    EXPECT_TRUE(Infected());
}

// An advert closed without a reward leaves the panel usable, so the same button asks for a second
// advert, and its reward cures.
TEST_F(FailPanel, TheAdvertCuresAndGoesHomeAndWithoutRewardNothingChanges) {
    PanelSearchFail& p = OpenFail();
    const int32_t watched = world().groupInfo.totalCount_Ad;
    ASSERT_TRUE(PressIn(p.objFailMode, "Button_Heal01"));
    EXPECT_EQ(ads->shows, 1);
    EXPECT_TRUE(p.loading->gameObject().activeSelf()) << "the spinner runs while the advert does";
    Answer(false);
    EXPECT_FALSE(p.loading->gameObject().activeSelf());
    EXPECT_TRUE(Infected());
    EXPECT_FALSE(InLobby());
    ASSERT_TRUE(PressIn(p.objFailMode, "Button_Heal01"));
    Answer(true);
    EXPECT_FALSE(Infected());
    EXPECT_EQ(toasts().bottomText->text(), PanelSearchFail::kCuredTerm);
    EXPECT_EQ(world().groupInfo.totalCount_Ad, watched) << "not counted for the advert mission";
    RunUntil([&] { return InLobby(); }, 5 * kSecond);
    EXPECT_TRUE(InLobby());
}

TEST_F(FailPanel, AnAdvertAnsweredAfterThePanelWentTouchesNothing) {
    PanelSearchFail& p = OpenFail();
    ASSERT_TRUE(PressIn(p.objFailMode, "Button_Heal01"));
    platform::Object::Destroy(p.gameObject());
    // The destruction has to be finished before the advert answers. From here on p refers to a
    // panel that is gone, so the checks read the world and the scene instead.
    Run(2);
    Answer(true);
    EXPECT_TRUE(Infected());
    EXPECT_FALSE(InLobby());
}

// Step 5 lies within the tutorial, where the victory panel makes no offer, and a stored time that
// cannot be parsed counts as due.
TEST_F(FailPanel, TheGiftIsOfferedAlsoInTheTutorialWhenItsTimeIsUnreadableAndPaysForAnAdvert) {
    MgrTutorial::Instance()->indexTutorial = 5;
    engine().preferences().SetString(TimedGift::kTimeKey, "not a date");
    PanelSearchFail& p = OpenFail();
    ASSERT_TRUE(p.isRewardInfoGift);
    EXPECT_TRUE(p.objRewardInfoGift->activeSelf());
    ASSERT_TRUE(p.startTime_gift.has_value());
    EXPECT_FALSE(TimedGift::IsDue()) << "the next offer waits";
    // Replaces the drawn gift by row 3, which pays three serums, so the outcome does not depend on
    // the draw.
    p.indexGiftItem = 3;
    ASSERT_TRUE(PressIn(p.objRewardInfoGift, "Button_Ad_Gift"));
    // Read between the press and the answer: the three serums must come with the reward, not with
    // the click.
    const int32_t serums = world().CountSerum();
    Answer(true);
    EXPECT_EQ(world().CountSerum(), serums + 3);
    EXPECT_FALSE(p.objRewardInfoGift->activeSelf());
    EXPECT_FALSE(InLobby()) << "the panel stays";
}

TEST_F(FailPanel, TheNetworkWarningCountsRealTimeAlsoWhileTimeIsFrozen) {
    engine().application().internetReachability(platform::NetworkReachability::NotReachable);
    PanelSearchFail& p = OpenFail();
    const std::size_t children = p.gameObject().childCount();
    // Frozen after opening, so the panel itself opens at normal speed. A warning timed by scaled
    // time would then never go away.
    platform::Time::timeScale(0.f);
    ASSERT_TRUE(PressIn(p.objFailMode, "Button_Heal01"));
    EXPECT_EQ(ads->shows, 0);
    EXPECT_EQ(p.gameObject().childCount(), children + 1);
    // Stops two frames short of the two seconds; the three frames after that cross the limit.
    Run(2 * kSecond - 2);
    EXPECT_EQ(p.gameObject().childCount(), children + 1);
    Run(3);
    EXPECT_EQ(p.gameObject().childCount(), children) << "gone after 2 s of real time";
    platform::Time::timeScale(1.f);
}

}  // namespace
}  // namespace campz::test
