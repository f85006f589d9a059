/*
 * Tests the friends popup on top of the lobby: gifts, friend-count milestones, the special
 * survivor reward with its time window, the invitation and the offline case. A friend list is
 * written into MgrData first, and GetFriendsList then rebuilds the page from it. Presses go
 * straight to the click methods, so those methods themselves must refuse a repeated, locked or
 * offline claim, whatever the buttons look like. Outcomes are read from memory, from the page and
 * from the saved friend section.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "camp/friends/PanelFriends.h"
#include "camp/friends/PanelSurvivor.h"
#include "camp/rules/FriendRules.h"
#include "game_state/data/MgrData.h"
#include "game_state/save/UserGameDataStore.h"
#include "game_state/time/MgrTime.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/util/Prefs2.h"
#include "platform/random/ScriptedRandom.h"
#include "platform/scene/Object.h"
#include "platform/time/Time.h"
#include "tests/support/CampFixture.h"

namespace campz::test {
namespace {

// The friends popup over the lobby, opened by the test as nothing in the game opens it, with a friend list
// written into MgrData as a sign-in would.
class PanelFriendsTest : public CampLobbyFixture {
protected:
    void SetUp() override {
        auto scripted = std::make_unique<platform::ScriptedRandom>(3);
        // The engine takes ownership in the next statement, so this plain pointer is kept for
        // queueing numbers later and must not be deleted here.
        random_ = scripted.get();
        driver().engine().random(std::move(scripted));
        world().InitializeData();
        MgrTutorial::Instance()->indexTutorial = MgrTutorial::kTutorialOver;
        OpenLobby();
        // These frames run before the reward window is set. Afterwards they would use up half a
        // second of it, and the countdown would no longer start at 72:00:00.
        driver().Run(30);
        // A full window, fixed now so that it reads whole hours.
        MgrTime::Instance()->startDate_friend_reward = platform::Time::Now().AddDays(3);
        platform::GameObject* copy =
            platform::Object::Instantiate(PanelFriends::kTemplate, &*lobby().canvasPanels);
        ASSERT_NE(copy, nullptr);
        copy->SetActive(true);
        panel_ = *copy->GetComponent<PanelFriends>();
    }

    PanelFriends& panel() { return *panel_; }
    MgrData& data() { return *MgrData::Instance(); }
    // Replaces the whole list in memory and leaves the page alone, so follow it with
    // GetFriendsList. Ids run from fb-0 upwards and match the place in the list, which the gift
    // test relies on.
    void Friends(int count) {
        data().listFriends.clear();
        for (int k = 0; k < count; ++k) {
            FriendData entry;
            entry.uuid = "uuid-" + std::to_string(k);
            entry.fb_id = "fb-" + std::to_string(k);
            entry.fb_name = "Friend " + std::to_string(k);
            data().listFriends.push_back(entry);
        }
    }
    PanelFriends_RewardItem& milestone(std::size_t i) { return *panel().rewardItems[i]; }
    PanelFriends_SpecialRewardItem& special() { return *panel().specialReward; }
    static bool Shown(const platform::Ref<platform::GameObject>& object) { return object->activeSelf(); }
    // Reads the save afresh on each call and is empty when no friend section has been stored.
    std::optional<GameData::FriendData> Saved() {
        return UserGameDataStore::StoredSection(&GameData::UserGameData::friendData);
    }
    void Offline() {
        driver().engine().application().internetReachability(platform::NetworkReachability::NotReachable);
    }
    int Warnings() { return CountChildren(*lobby().canvasPanels, LobbyController::kNetworkWarning); }

    platform::ScriptedRandom* random_ = nullptr;
    platform::Ref<PanelFriends> panel_;
};

TEST_F(PanelFriendsTest, AnEmptyListShowsTheEmptyPageLockedMilestonesAndTheSpecialRewardCountingDown) {
    panel().SetData();
    EXPECT_TRUE(Shown(panel().objLoginPage));
    // SetData alone leaves the sign-in page up. Fetching the list replaces it, and with no friends
    // the empty page appears and not an empty list.
    panel().GetFriendsList();
    EXPECT_TRUE(Shown(panel().objNoneList));
    EXPECT_FALSE(Shown(panel().objLoginPage));
    EXPECT_FALSE(Shown(panel().objFriendList));
    const int needs[] = {1, 3, 5, 10, 20, 30};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(milestone(i).textProcessInfo->text(), "0/" + std::to_string(needs[i])) << i;
        EXPECT_TRUE(Shown(milestone(i).objButton_Disable)) << i;
        EXPECT_FALSE(Shown(milestone(i).objButton_Enable)) << i;
        EXPECT_FALSE(Shown(milestone(i).objButton_Finish)) << i;
        EXPECT_EQ(milestone(i).paramFriendCount->parameter("count"), std::to_string(needs[i])) << i;
    }
    EXPECT_EQ(milestone(3).paramBulletCount->parameter("bullet"), "1000");
    EXPECT_EQ(special().textProcessInfo->text(), "72:00:00");
    EXPECT_TRUE(special().gameObject().activeSelf());
    EXPECT_TRUE(Shown(special().objButton_Disable));
    // 61 frames are just over one second, so slightly less than 71:59:59 is left, and dropping the
    // fraction gives 58.
    driver().Run(61);
    EXPECT_EQ(special().textProcessInfo->text(), "71:59:58");
}

TEST_F(PanelFriendsTest, AGiftIsRecordedAndSavedAtOncePaysNothingAndFiveGiftsSpendEverySendButton) {
    Friends(6);
    // Three of the day's five gifts are already spent on friends 1 to 3. That leaves two: friend 0
    // takes the fourth and friend 4 the fifth.
    data().listFriendId_SendGift = {"fb-1", "fb-2", "fb-3"};
    panel().GetFriendsList();
    ASSERT_EQ(panel().items.size(), 6u);
    EXPECT_TRUE(Shown(panel().objFriendList));
    EXPECT_EQ(panel().items[4]->textName->text(), "Friend 4");
    EXPECT_FALSE(Shown(panel().items[1]->objBtnReward)) << "gifted today";
    EXPECT_TRUE(Shown(panel().items[1]->objBtnReward_Disable));
    EXPECT_TRUE(Shown(panel().items[0]->objBtnReward));

    const int32_t bullets = world().CountBullet();
    // Kept so that the comparison after the gift can show that no new message came up.
    const std::string toast = MiddleToast();
    panel().items[0]->ClickReward();
    EXPECT_TRUE(panel().items[0]->bCompleteReward);
    EXPECT_FALSE(Shown(panel().items[0]->objBtnReward));
    EXPECT_EQ(data().listFriendId_SendGift.back(), "fb-0");
    ASSERT_TRUE(Saved() && Saved()->listFriendId_SendGift);
    EXPECT_EQ(Saved()->listFriendId_SendGift->size(), 4u);
    EXPECT_EQ(world().CountBullet(), bullets) << "the gift service delivers nothing, so nothing is paid";
    EXPECT_EQ(MiddleToast(), toast);
    panel().items[0]->ClickReward();
    EXPECT_EQ(data().listFriendId_SendGift.size(), 4u) << "a second press does nothing";
    EXPECT_TRUE(Shown(panel().items[5]->objBtnReward));

    // This is the fifth gift, so every button is spent, including that of friend 5, who got
    // nothing. The direct press on friend 5 below must not add a sixth.
    panel().items[4]->ClickReward();
    EXPECT_EQ(data().listFriendId_SendGift.size(), 5u);
    for (const auto& item : panel().items) {
        EXPECT_TRUE(item->bCompleteReward);
        EXPECT_TRUE(Shown(item->objBtnReward_Disable));
    }
    panel().items[5]->ClickReward();
    EXPECT_EQ(data().listFriendId_SendGift.size(), 5u);
}

TEST_F(PanelFriendsTest, AMilestoneIsClaimedOnceForItsBulletsAndTheHigherOnesStayLocked) {
    Friends(12);
    panel().GetFriendsList();
    // Twelve friends cover the needs 1, 3, 5 and 10, so the first four open, while 20 and 30 stay
    // locked.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(Shown(milestone(i).objButton_Enable)) << i;
    }
    EXPECT_EQ(milestone(3).count, 10) << "capped at the need";
    const int32_t bullets = world().CountBullet();
    milestone(3).ClickReward();
    EXPECT_EQ(world().CountBullet(), bullets + 1000);
    EXPECT_EQ(MiddleToast(), "강화 총알 1000개를 획득했습니다.");
    EXPECT_TRUE(Shown(milestone(3).objButton_Finish));
    EXPECT_FALSE(Shown(milestone(3).objButton_Enable));
    EXPECT_TRUE(FriendRules::Claimed(data(), 3));
    ASSERT_TRUE(Saved() && Saved()->listMissionInfo_Friend);
    // The list holds a mark for each milestone by index, and 1 means claimed. It is saved with the
    // claim, without waiting for the popup to close.
    EXPECT_EQ(Saved()->listMissionInfo_Friend->at(3), 1);
    for (std::size_t i : {4u, 5u}) {
        EXPECT_TRUE(Shown(milestone(i).objButton_Disable)) << i;
        // Below the need the real number is shown, as in 12/20 and 12/30, whereas a reached
        // milestone stops at its need.
        EXPECT_EQ(milestone(i).textProcessInfo->text(), "12/" + std::to_string(milestone(i).totalCount));
    }
    milestone(3).ClickReward();
    EXPECT_EQ(world().CountBullet(), bullets + 1000);
    panel().GetFriendsList();
    EXPECT_TRUE(Shown(milestone(3).objButton_Finish)) << "claimed stays claimed";
}

TEST_F(PanelFriendsTest, SevenFriendsTakeTheSpecialRewardsTierFiveSurvivorAndFewerGetTheNotice) {
    Friends(6);
    panel().GetFriendsList();
    EXPECT_TRUE(Shown(special().objButton_Disable));
    const std::size_t before = world().listPlayer.size();
    // Six friends are one short. The press still gets an answer, a notice, but adds no survivor.
    special().ClickReward();
    EXPECT_EQ(MiddleToast(), PanelFriends_SpecialRewardItem::kNotEnoughTerm);
    EXPECT_EQ(world().listPlayer.size(), before);

    driver().Run(300);
    Friends(7);
    panel().GetFriendsList();
    EXPECT_TRUE(Shown(special().objButton_Enable));
    // Fixes the draw among the candidates: index 2 of the list 9, 33, 41 and so on is survivor 41.
    // It is queued right before the click, so that no earlier draw can use it up.
    random_->QueueRangeInt({2});
    special().ClickReward();
    driver().Run(5);
    ASSERT_EQ(world().listPlayer.size(), before + 1);
    const PlayerInfo& joined = *world().listPlayer.back();
    EXPECT_EQ(joined.playerID, FriendRules::SpecialCandidates().at(2));
    EXPECT_EQ(joined.playerTier, 5);
    EXPECT_EQ(joined.playerGrade, 0);
    EXPECT_EQ(FriendRules::SpecialCandidates(),
              (std::vector<int32_t>{9, 33, 41, 42, 43, 45, 46, 47, 48, 50, 51, 53, 64, 77, 78, 79}));
    EXPECT_EQ(MiddleToast(), PanelFriends_SpecialRewardItem::kRecruitedTerm);
    EXPECT_FALSE(special().gameObject().activeSelf());
    EXPECT_EQ(data().stateSpecialReward, 1);
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Saved()->stateSpecialReward, 1);
    // Calls the step behind the click directly, although the reward is already hidden. It has to
    // notice the earlier claim itself, or a second survivor would join.
    special().CheckWifi_Success();
    EXPECT_EQ(world().listPlayer.size(), before + 1) << "taken once";
}

TEST_F(PanelFriendsTest, TheWindowsEndHidesTheRewardAtTheNextRefreshAndAfterARestartOnceSaved) {
    Friends(7);
    MgrTime::Instance()->startDate_friend_reward = platform::Time::Now().AddSeconds(2);
    panel().GetFriendsList();
    EXPECT_EQ(special().textProcessInfo->text(), "00:00:02");
    // 150 frames are about two and a half seconds, which takes the clock past the two-second
    // window. The state becomes 1, the same value a claim leaves, so an expired reward counts as
    // settled too.
    driver().Run(150);
    EXPECT_TRUE(special().bComplete);
    EXPECT_EQ(data().stateSpecialReward, 1);
    EXPECT_EQ(special().textProcessInfo->text(), "00:00:00");
    special().CheckWifi_Success();
    EXPECT_EQ(data().listFriends.size(), 7u);
    // The end of the window alone stops the countdown at zero; it is this refresh that hides the
    // reward.
    panel().GetFriendsList();
    EXPECT_FALSE(special().gameObject().activeSelf());

    panel().ClosePanel();
    EXPECT_FALSE(panel().gameObject().activeSelf());
    EXPECT_EQ(Saved()->stateSpecialReward, 1);
    // A new run reads the friend section back.
    data().stateSpecialReward = 0;
    // The value in memory was set back to 0 just before, so the 1 found afterwards can only come
    // from the save.
    data().LoadData_Friend();
    EXPECT_EQ(data().stateSpecialReward, 1);
    panel().gameObject().SetActive(true);
    panel().GetFriendsList();
    EXPECT_FALSE(special().gameObject().activeSelf());
}

TEST_F(PanelFriendsTest, OfflineEveryClaimGiftAndInvitationOnlyWarnsAndTheDailyInvitationIsOnce) {
    Friends(12);
    panel().GetFriendsList();
    Offline();
    const int32_t bullets = world().CountBullet();
    const std::size_t survivors = world().listPlayer.size();
    // With twelve friends and no gifts sent, each of these presses would be allowed online, so the
    // missing network is what stops them. Each adds one warning, which makes four.
    panel().items[0]->ClickReward();
    milestone(0).ClickReward();
    special().ClickReward();
    panel().ClickInviteMsg();
    EXPECT_EQ(Warnings(), 4);
    EXPECT_EQ(world().CountBullet(), bullets);
    EXPECT_EQ(world().listPlayer.size(), survivors);
    EXPECT_TRUE(data().listFriendId_SendGift.empty());
    EXPECT_FALSE(FriendRules::Claimed(data(), 0));

    Prefs2::SetBool(FriendRules::kInviteKey, true);
    // The invitation is now marked as sent. Still offline, the press brings that notice and no
    // fifth warning, so the mark is checked before the network.
    panel().ClickInviteMsg();
    EXPECT_EQ(MiddleToast(), PanelFriends::kInvitedTerm);
    EXPECT_EQ(Warnings(), 4);
}

TEST_F(PanelFriendsTest, TheSignInOnlyShowsTheSpinnerAndTheSurvivorPanelClosesIntoTheLobby) {
    panel().ClickFBLogin();
    EXPECT_TRUE(lobby().loadingProcess->gameObject().activeSelf());
    // Nothing follows the sign-in press by itself; the spinner stays until the friend list is
    // asked for.
    panel().GetFriendsList();
    EXPECT_FALSE(lobby().loadingProcess->gameObject().activeSelf());

    platform::GameObject* copy =
        platform::Object::Instantiate(PanelSurvivor::kTemplate, &*lobby().canvasPanels);
    ASSERT_NE(copy, nullptr);
    copy->SetActive(true);
    // Drops the sounds made so far, so that the first one read after closing belongs to the close.
    SoundsSince();
    copy->GetComponent<PanelSurvivor>()->ClosePanel();
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(SoundsSince().front(), "common_btn_close");
}

}  // namespace
}  // namespace campz::test
