/*
 * Tests how the network object claims gifts and applies them: the busy window, the gift codes and
 * their limits, the survivor draws, the experience buff and the news panel. One recording object
 * stands behind the lobby, badge, popup list and gift box interfaces, so what the network object
 * tells the screens ends in its counters. The tests call UseGiftItem, GetGiftItem and GrantGift
 * directly, without waiting for a host to answer, and move time by running frames. They then
 * compare game state, toasts and counters with the values from before the call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game_state/network/MgrNetwork.h"
#include "game_state/screens/IGiftBox_Item.h"
#include "game_state/screens/ILobbyController.h"
#include "game_state/screens/IMgrPopupObject.h"
#include "game_state/screens/IPopup_GiftBox.h"
#include "game_state/time/MgrTime.h"
#include "game_state/util/Prefs2.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "tables/character.h"
#include "tests/game_state/network/MgrNetworkFixture.h"

namespace {

// The lobby with its news panel, main view, buff badge and popup list, counting what it is told.
class RecordingLobby : public platform::Behaviour,
                       public ILobbyController,
                       public IUICanvasView,
                       public ICtrExpBuff,
                       public IMgrPopupObject,
                       public IPopup_GiftBox {
public:
    // Keeps the whole history, so a test can check the latest value and also that no further call
    // came.
    void SetLoading(bool isLoading) override { loading.push_back(isLoading); }
    void InitLobbyData() override { ++refreshes; }
    platform::GameObject* objNews() override { return news.get(); }
    // Returning this object sends the view change to SetView below; ctrExpBuff does the same for
    // the badge and SetData.
    IUICanvasView* CanvasViewLobby() override { return this; }
    ICtrExpBuff* ctrExpBuff() override { return this; }
    void SetView(bool isOn) override { views.push_back(isOn); }
    void SetData() override { ++badgeRefreshes; }
    // Handed out by reference, so a panel that the caller adds to the list appears in popups.
    std::vector<platform::Ref<platform::GameObject>>& objPopups() override { return popups; }
    void CheckGiftItem() override { ++giftChecks; }
    void EndClaim() override { ++claimEnds; }

    std::vector<bool> loading;
    std::vector<bool> views;
    int refreshes = 0;
    int badgeRefreshes = 0;
    int giftChecks = 0;
    int claimEnds = 0;
    platform::Ref<platform::GameObject> news;
    std::vector<platform::Ref<platform::GameObject>> popups;
};

// A gift box entry reduced to its index, which Entry sets right after adding the component.
class GiftEntry : public platform::Behaviour, public IGiftBox_Item {
public:
    int32_t indexItem() const override { return index; }
    int32_t index = 0;
};

class Gifts : public campz::test::MgrNetworkFixture {
protected:
    void SetUp() override {
        StartNetwork("https://arcade.test");
        platform::GameObject& object = platform::GameObject::Create("Lobby");
        lobby = object.AddComponent<RecordingLobby>();
        platform::GameObject& news = platform::GameObject::Create("News");
        // Starts hidden, so that finding it active later proves the panel was opened.
        news.SetActive(false);
        lobby->news = news;
        ILobbyController::slot.Fill(*lobby);
        // The gift box popup is not connected here. Tests that count claimEnds or giftChecks fill
        // network().popup_GiftBox themselves.
        IMgrPopupObject::slot.Fill(*lobby);
        engine().Step();
    }

    // Makes a new object on each call, so claims made in a loop do not share an entry.
    platform::GameObject& Entry(int32_t index) {
        platform::GameObject& object = platform::GameObject::Create("Gift");
        object.AddComponent<GiftEntry>().index = index;
        return object;
    }

    platform::Ref<RecordingLobby> lobby;
};

TEST_F(Gifts, AGiftThatIsNotListedOrCannotBeGrantedIsNotClaimedAndTheClaimEnds) {
    network().popup_GiftBox.Fill(*lobby);
    // Each uid fails for its own reason: missing is not in this list, far names survivor 9999,
    // which lies outside the table, and odd has a code that no grant knows.
    network().listGiftItem = {{"far", "SURVIVOR_ID", "", 9999, 60}, {"odd", "GOLD", "", 1, 60}};
    for (const char* uid : {"missing", "far", "odd"}) {
        SCOPED_TRACE(uid);
        network().UseGiftItem(uid, &Entry(0));
        // A refused claim must leave nothing behind: an open window, a pending uid or a held entry
        // would get in the way of the next one.
        EXPECT_FALSE(network().bReceiveData);
        EXPECT_FALSE(network().pendingGiftUid());
        EXPECT_FALSE(network().objGiftItem.alive());
    }
    EXPECT_EQ(lobby->claimEnds, 3);
    // Refusing a gift does not take it off the list.
    EXPECT_EQ(network().listGiftItem.size(), 2u);

    // While the busy window is open a claim is turned back, and the popup may claim again.
    network().SetReceiveData(true);
    network().UseGiftItem("far", &Entry(0));
    EXPECT_EQ(lobby->claimEnds, 4);
}

TEST_F(Gifts, SetReceiveDataOpensAFreshWindowOrClosesIt) {
    network().SetReceiveData(true);
    // Frames are counted at sixty to the second. The window is opened at 0 and again at 3 seconds;
    // at 6 it is still open, though the first opening would have ended at 5.
    engine().RunFrames(60 * 3);
    network().SetReceiveData(true);  // a fresh five seconds from here
    engine().RunFrames(60 * 3);
    EXPECT_TRUE(network().bReceiveData);
    // Reaches 8 seconds, five after the second opening, with two frames to spare for rounding.
    engine().RunFrames(60 * 2 + 2);
    EXPECT_FALSE(network().bReceiveData);

    network().SetReceiveData(true);
    network().SetReceiveData(false);
    EXPECT_FALSE(network().bReceiveData);
    EXPECT_EQ(lobby->loading.back(), false);
    // Closed early, the window does not touch the spinner again when its five seconds are up.
    const std::size_t calls = lobby->loading.size();
    engine().RunFrames(60 * 5 + 2);
    // The last entry is already false, so looking at it alone would miss a late second false; the
    // number of calls would not.
    EXPECT_EQ(lobby->loading.size(), calls);
}

TEST_F(Gifts, EachCodeGrantsItsEffectWithItsToastAndUnknownCodesGrantNothing) {
    struct Case {
        const char* code;
        // A function and not a number, because the same value is read before and after the grant.
        std::function<int32_t()> value;
        int32_t gain;
        const char* term;  // null: no toast
    };
    World& w = world();
    // Code and counter often have different names: VACCINE raises CountSerum and STIMULANT raises
    // CountCan. The UPGRADE codes show no toast; UPGRADE_COMBAT_SKILL raises a count while the
    // others raise levels. Codes that refill stocks, add survivors or start a buff have their own
    // tests below.
    const std::vector<Case> cases{
        {"S_BULLET", [&] { return w.CountBullet(); }, 7, "강화 총알 {[value01]}개를 획득했습니다."},
        {"BOTTLE_CAPS", [&] { return w.CountCap(); }, 7, "병뚜껑 {[value01]}개를 획득했습니다."},
        {"VACCINE", [&] { return w.CountSerum(); }, 7, "백신 {[value01]}개를 획득했습니다."},
        {"MATERIALS", [&] { return w.CountWood(); }, 7, "자재 {[value01]}개를 획득했습니다."},
        {"PARTS", [&] { return w.CountParts(); }, 7, "파츠 {[value01]}개를 획득했습니다."},
        {"BARBED_WIRE", [&] { return w.CountFence(); }, 7, "철조망 {[value01]}개를 획득했습니다."},
        {"EXP", [&] { return w.Exp(); }, 7, "생존자 경험치 {[value01]} Exp를 획득했습니다."},
        {"COMBAT_GEAR", [&] { return w.CountArmor(); }, 7, "전투복 {[value01]}개를 획득했습니다."},
        {"GRENADE", [&] { return w.CountBomb(); }, 7, "수류탄 {[value01]}개를 획득했습니다."},
        {"KNIFE", [&] { return w.CountKnife(); }, 7, "나이프 {[value01]}개를 획득했습니다."},
        {"STIMULANT", [&] { return w.CountCan(); }, 7, "각성제 {[value01]}개를 획득했습니다."},
        {"MUZZLE_BRAKE", [&] { return w.CountCompensator(); }, 7, "보정기 {[value01]}개를 획득했습니다."},
        {"CUSTOM_GRIP", [&] { return w.CountGrip(); }, 7, "수직 손잡이 {[value01]}개를 획득했습니다."},
        {"LARGE_MAGAZINE", [&] { return w.CountMagazine(); }, 7, "대형 탄창 {[value01]}개를 획득했습니다."},
        {"LASER_SCOPE", [&] { return w.CountScope(); }, 7, "레이져 스코프 {[value01]}개를 획득했습니다."},
        {"1_SURVIVAL_GUIDE", [&] { return w.CountUpgradeItem01(); }, 7,
         "브론즈 뱃지 {[value01]}개를 획득했습니다."},
        {"2_SURVIVAL_GUIDE", [&] { return w.CountUpgradeItem02(); }, 7,
         "실버 뱃지 {[value01]}개를 획득했습니다."},
        {"3_SURVIVAL_GUIDE", [&] { return w.CountUpgradeItem03(); }, 7,
         "골드 뱃지 {[value01]}개를 획득했습니다."},
        {"UPGRADE_COMBAT_SKILL", [&] { return w.CountBattleBook(); }, 7, nullptr},
        {"UPGRADE_FIELD_MANUAL", [&] { return w.LevelArmor(); }, 7, nullptr},
        {"UPGRADE_GRENADE", [&] { return w.LevelBomb(); }, 7, nullptr},
        {"UPGRADE_KNIFE", [&] { return w.LevelKnife(); }, 7, nullptr},
        {"UPGRADE_STIMULANT", [&] { return w.LevelCan(); }, 7, nullptr},
        {"UPGRADE_MUZZLE_BRAKE", [&] { return w.LevelCompensator(); }, 7, nullptr},
        {"UPGRADE_CUSTOM_GRIP", [&] { return w.LevelGrip(); }, 7, nullptr},
        {"UPGRADE_LARGE_MAGAZINE", [&] { return w.LevelMagazine(); }, 7, nullptr},
        {"UPGRADE_EFFECTIVE_COMBAT", [&] { return w.LevelBestWeapon(); }, 7, nullptr},
        {"UPGRADE_MEMORY", [&] { return w.LevelBrain(); }, 7, nullptr},
        {"UPGRADE_CAR", [&] { return w.LevelCar(); }, 7, nullptr},
    };
    // Game state and toasts carry over from one case to the next, so both starting values are read
    // afresh on each pass.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const int32_t before = c.value();
        const std::size_t toasts = Toasts();
        EXPECT_TRUE(network().GrantGift(c.code, c.gain));
        engine().RunFrames(10);  // a toast after the first opens once the box has collapsed
        // The gain is 7, so a grant that ignored the count and added one would fail here.
        EXPECT_EQ(c.value(), before + c.gain);
        if (c.term != nullptr) {
            EXPECT_EQ(Toasts(), toasts + 1);
            EXPECT_EQ(ToastTerm(), c.term);
            EXPECT_EQ(ToastValue(), std::to_string(c.gain));
        } else {
            EXPECT_EQ(Toasts(), toasts);
        }
    }
    EXPECT_FLOAT_EQ(toasts().dealyTime, 4.f);

    const int32_t bullets = w.CountBullet();
    const std::size_t toasts = Toasts();
    // Codes have to match exactly: a lower-case spelling or a trailing space makes a known code
    // unknown. GrantGift reports this by returning false, and CanGrant agrees without needing a
    // network object.
    for (const char* unknown : {"s_bullet", "S_BULLET ", "", "GOLD"}) {
        EXPECT_FALSE(network().GrantGift(unknown, 5));
        EXPECT_FALSE(MgrNetwork::CanGrant(unknown, 5));
    }
    EXPECT_EQ(w.CountBullet(), bullets);
    EXPECT_EQ(Toasts(), toasts);
}

TEST_F(Gifts, AReplyForNoPendingClaimGrantsNothingAndTheStocksFillAboveCapacity) {
    // The three gifts differ only in their uid, so nothing else can tell a reply for one from a
    // reply for another.
    network().listGiftItem = {
        {"a", "S_BULLET", "", 1, 0}, {"b", "S_BULLET", "", 1, 0}, {"c", "S_BULLET", "", 1, 0}};
    platform::GameObject& entry = Entry(1);
    network().popup_GiftBox.Fill(*lobby);
    const int32_t bullets = world().CountBullet();
    // No UseGiftItem came first, so no uid is pending and the reply pays nothing, although b is
    // listed. The popup is still checked, the claim ended and the lobby refreshed, once each.
    network().GetGiftItem("b", "S_BULLET", 1);
    EXPECT_EQ(world().CountBullet(), bullets);
    EXPECT_EQ(network().listGiftItem.size(), 3u);
    EXPECT_EQ(lobby->giftChecks, 1);
    EXPECT_EQ(lobby->claimEnds, 1);
    EXPECT_EQ(lobby->refreshes, 1);
    // A change to the entry that was put off until the next frame would show after this step.
    engine().Step();
    EXPECT_TRUE(entry.activeSelf());

    world().CountWater(40);
    world().TotalCountWater(300);
    world().CountFood(10);
    world().TotalCountFood(100);
    // The count passed is 1, but the gift adds the whole TotalCountWater: 40 + 300 = 340. The
    // result is not cut back to 300. Food works the same way: 10 + 100 = 110.
    network().GrantGift("WATER_MAX", 1);
    EXPECT_EQ(world().CountWater(), 340);
    network().GrantGift("FOOD_MAX", 1);
    EXPECT_EQ(world().CountFood(), 110);
}

TEST_F(Gifts, OnlyKnownCodesWithCountsInRangeAndSurvivorsOfTheTableCanBeGranted) {
    // Taken from the table, so the limits tested below follow it when rows are added.
    const auto rows = static_cast<int32_t>(character::Instance().Rows.size());
    // Both ends of the range count as valid: 0 and kMaxRewardItems pass, while one step beyond
    // either end is refused.
    EXPECT_TRUE(MgrNetwork::CanGrant("S_BULLET", 0));
    EXPECT_TRUE(MgrNetwork::CanGrant("S_BULLET", MgrNetwork::kMaxRewardItems));
    EXPECT_FALSE(MgrNetwork::CanGrant("S_BULLET", MgrNetwork::kMaxRewardItems + 1));
    EXPECT_FALSE(MgrNetwork::CanGrant("S_BULLET", -1));
    EXPECT_TRUE(MgrNetwork::CanGrant("SURVIVOR_RANDOM_ALL", 1));
    // For SURVIVOR_ID the number is an id and not a count, and ids run from 0. A table of 100 rows
    // would accept 99 and refuse 100.
    EXPECT_TRUE(MgrNetwork::CanGrant("SURVIVOR_ID", rows - 1));
    EXPECT_FALSE(MgrNetwork::CanGrant("SURVIVOR_ID", rows));
}

TEST_F(Gifts, SurvivorGiftsDrawOnlyFromTheirTiersRandomRowsAndAnIdOutsideTheTableGrantsNothing) {
    const auto& rows = character::Instance().Rows;
    for (const auto& [code, tier] : std::vector<std::pair<const char*, int32_t>>{{"SURVIVOR_RANDOM_SS", 5},
                                                                                 {"SURVIVOR_RANDOM_S", 4},
                                                                                 {"SURVIVOR_RANDOM_A", 3},
                                                                                 {"SURVIVOR_RANDOM_B", 2},
                                                                                 {"SURVIVOR_RANDOM_C", 1}}) {
        SCOPED_TRACE(code);
        // The ids a draw may give, worked out from the table: rows of the code's tier whose
        // _get_type is 0. A row of the right tier with another _get_type must not come up.
        std::set<int32_t> drawable;
        for (const characterRow& row : rows) {
            if (row._tier == tier && row._get_type == 0) {
                drawable.insert(row._id);
            }
        }
        // The draw is random, so each code is tried ten times. This can catch a row that should
        // not be drawn, but it does not show that every allowed row can be.
        for (int i = 0; i < 10; ++i) {
            const std::size_t before = world().listPlayer.size();
            network().GrantGift(code, 1);
            engine().RunFrames(10);
            // Fatal on failure, because the next check reads back(), which is undefined on an
            // empty list.
            ASSERT_EQ(world().listPlayer.size(), before + 1);
            EXPECT_TRUE(drawable.count(world().listPlayer.back()->playerID))
                << world().listPlayer.back()->playerID;
            EXPECT_EQ(MiddleText(), "새로운 생존자를 획득했습니다.");
        }
    }
    // Unlike the codes above, this one is expected to give a fixed survivor, 41, with no draw.
    network().GrantGift("SURVIVOR_EVENT_SS", 1);
    EXPECT_EQ(world().listPlayer.back()->playerID, 41);
    network().GrantGift("SURVIVOR_ID", 85);
    EXPECT_EQ(world().listPlayer.back()->playerID, 85);

    const std::size_t count = world().listPlayer.size();
    // The nearest ids outside each end of the table. GrantGift refuses them itself, so the list
    // stays intact even when the caller did not ask CanGrant first.
    for (const int32_t outside : {-1, static_cast<int32_t>(rows.size())}) {
        network().GrantGift("SURVIVOR_ID", outside);
    }
    EXPECT_EQ(world().listPlayer.size(), count);
}

TEST_F(Gifts, AnExperienceBuffShowsItsFactorStartsAndRefreshesTheBadge) {
    network().GrantGift("EXP_X3", 30);
    engine().RunFrames(10);
    EXPECT_EQ(ToastTerm(), "생존자 경험치 Exp {[value01]}배가 적용됩니다.");
    // The toast shows the factor that belongs to the code, 3, and not the 30 passed along with it.
    EXPECT_EQ(ToastValue(), "3");
    EXPECT_EQ(lobby->badgeRefreshes, 1);
}

TEST_F(Gifts, TheNewsPanelOpensOverTheHiddenLobbyAsTheTopPopup) {
    network().OpenPanelNews();
    // Comparing the whole history also rules out a second call that would show the lobby again.
    EXPECT_EQ(lobby->views, std::vector<bool>{false});
    EXPECT_TRUE(lobby->news->activeSelf());
    ASSERT_EQ(lobby->popups.size(), 1u);
    // The list must hold the same object that objNews returned, not another panel.
    EXPECT_EQ(lobby->popups[0].get(), lobby->news.get());
    EXPECT_EQ(lobby->loading.back(), false);

    // Checked before the call as well, so the true value afterwards can only come from
    // SendReward_DailyMsg.
    EXPECT_FALSE(Prefs2::GetBool("bInviteMsg_Daily"));
    network().SendReward_DailyMsg();
    EXPECT_TRUE(Prefs2::GetBool("bInviteMsg_Daily"));
}

}  // namespace
