/*
 * Checks what the dispatch board shows for offered missions and how it moves between its list and
 * the squad choice. Missions are put into the shared data before Open, which builds the entries
 * from them. An advert is answered later than the press that asked for it, so some tests change
 * the mission or destroy the board in between. A rate of -5 marks a mission that no reroll has
 * touched, as a rerolled rate is zero or more.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "camp/dispatch/CtrDispatch.h"
#include "camp/dispatch/CtrDispatchReady.h"
#include "camp/dispatch/PanelDispatch_Item.h"
#include "camp/dispatch/PanelDispatch_Item_Ready.h"
#include "camp/manage/CtrCampManages.h"
#include "camp/manage/CtrCampTopbar.h"
#include "framework/Managers.h"
#include "game_state/data/MgrData.h"
#include "game_state/util/StoredDate.h"
#include "platform/Engine.h"
#include "platform/scene/Object.h"
#include "platform/ui/Image.h"
#include "tables/dispatch_map_table.h"
#include "tests/camp/dispatch/DispatchFixture.h"
#include "title_lobby/lobby/LobbyController.h"

namespace campz::test {
namespace {

class DispatchViewsTest : public DispatchFixture {
protected:
    // Adds a ready mission with fixed values, so nothing shown depends on chance. The needs must
    // hold four numbers, one for each weapon type, and indexItem is taken before the push so that
    // it equals the mission's own place in the list.
    std::shared_ptr<DispatchItemInfo> Offer(int difficulty, int place, int minutes, int rate,
                                            std::vector<int> needs = {1, 0, 0, 0}) {
        auto mission = std::make_shared<DispatchItemInfo>();
        mission->state = State::ready;
        mission->indexItem = static_cast<int32_t>(data().listDispatchItem.size());
        mission->levelDifficulty = difficulty;
        mission->indexMap = place;
        mission->timeDispatch = minutes;
        mission->rateInfection = rate;
        mission->countWeapon01 = needs[0];
        mission->countWeapon02 = needs[1];
        mission->countWeapon03 = needs[2];
        mission->countWeapon04 = needs[3];
        data().listDispatchItem.push_back(mission);
        return mission;
    }
    camp::PanelDispatch_Item_Ready& ReadyView(const std::shared_ptr<DispatchItemInfo>& mission) {
        return *EntryOf(mission).objMode[1]->GetComponent<camp::PanelDispatch_Item_Ready>();
    }
    int Warnings() { return CountChildren(board().gameObject(), LobbyController::kNetworkWarning); }
};

TEST_F(DispatchViewsTest, TheOfferedViewShowsTheMissionAtItsOwnBalance) {
    const auto far = Offer(7, 19, 120, 100, {2, 0, 1, 0});
    const auto near = Offer(1, 0, 75, 100);
    near->levelDifficulty = 2;
    Open();
    camp::PanelDispatch_Item_Ready& view = ReadyView(far);
    const auto& row = dispatch_map_table::Instance().Rows[19];
    EXPECT_EQ(view.textMapName->term(), row._map_name);
    EXPECT_EQ(view.textMapInfo->term(), row._map_name + " 파견 안내글");
    // The balance scales both time and risk: 120 minutes times 3.6 are 432 minutes, or 07:12:00,
    // and a rate of 100 becomes 360 hundredths, or 3.60%.
    EXPECT_FLOAT_EQ(view.balanceValue, 3.6f);
    EXPECT_EQ(view.textDispatchTime->text(), "07:12:00");
    EXPECT_EQ(view.textRateFail->text(), "3.60%");
    ASSERT_EQ(view.objStars.size(), 7u);
    for (const auto& star : view.objStars) {
        EXPECT_TRUE(star->activeSelf());
    }
    // A weapon type the mission does not need stays visible but dimmed, with the count 0.
    const std::vector<float> alphas = {1.f, 0.4f, 1.f, 0.4f};
    const std::vector<std::string> counts = {"2", "0", "1", "0"};
    for (std::size_t type = 0; type < 4; ++type) {
        EXPECT_FLOAT_EQ(view.canvasGroupWeapons[type]->alpha(), alphas[type]) << type;
        EXPECT_EQ(view.textCountWeapons[type]->text(), counts[type]) << type;
    }
    camp::PanelDispatch_Item_Ready& other = ReadyView(near);
    EXPECT_FLOAT_EQ(other.balanceValue, 1.1f);
    // 75 minutes times 1.1 are 82.5, and the half minute is dropped. The other view's 3.6 has no
    // effect here.
    EXPECT_EQ(other.textDispatchTime->text(), "01:22:00");
    EXPECT_EQ(other.objStars[1]->activeSelf(), true);
    EXPECT_EQ(other.objStars[2]->activeSelf(), false);
}

TEST_F(DispatchViewsTest, TheLootPreviewIsFixedPerRewardMapAndEmptyForOtherIds) {
    const auto mission = Offer(1, 0, 60, 25);
    Open();
    camp::PanelDispatch_Item_Ready& view = ReadyView(mission);
    ASSERT_GE(view.rewardItems.size(), 6u);
    // Collects the pictures of visible cards in card order; a hidden card may still hold an
    // earlier picture, so it is left out.
    const auto shown = [&] {
        std::vector<std::string> pictures;
        for (const auto& card : view.rewardItems) {
            if (card->imgResource->gameObject().activeSelf()) {
                pictures.push_back(card->imgResource->sprite());
            }
        }
        return pictures;
    };
    view.SetRewardItem(306);
    EXPECT_EQ(shown(), (std::vector<std::string>{"icon_loot_9", "icon_loot_10", "icon_loot_12",
                                                 "icon_loot_13", "icon_loot_14", "icon_loot_15"}));
    // Coming after a map with six pictures, this also shows that the four cards no longer needed
    // are hidden again.
    view.SetRewardItem(104);
    EXPECT_EQ(shown(), (std::vector<std::string>{"icon_loot_4", "icon_loot_5"}));
    view.SetRewardItem(105);
    EXPECT_TRUE(shown().empty());
}

TEST_F(DispatchViewsTest, AnAdvertRerollOfflineWarnsUnderTheBoardForTwoSecondsAndGivesTheButtonBack) {
    const auto mission = Offer(1, 0, 60, -5);
    Open();
    driver().engine().application().internetReachability(platform::NetworkReachability::NotReachable);
    camp::PanelDispatch_Item_Ready& view = ReadyView(mission);
    view.ClickDispatchResearch();
    EXPECT_TRUE(view.btnResearchAd->interactable());
    EXPECT_FLOAT_EQ(view.imgResearchAd->alpha(), 1.f);
    EXPECT_EQ(Warnings(), 1);
    EXPECT_EQ(ads->shows, 0);
    // 130 frames are a little more than the two seconds the warning stays.
    driver().Run(130);
    EXPECT_EQ(Warnings(), 0);
    EXPECT_EQ(mission->rateInfection, -5);
}

TEST_F(DispatchViewsTest, AnAdvertRerollRerollsInPlaceOnlyWhenWatchedAndTheMissionIsStillOffered) {
    const auto first = Offer(1, 0, 60, -5);
    const auto second = Offer(1, 0, 60, -5);
    Open();
    const int adsBefore = world().groupInfo.totalCount_Ad;
    camp::PanelDispatch_Item_Ready& view = ReadyView(second);
    view.ClickDispatchResearch();
    EXPECT_FALSE(view.btnResearchAd->interactable());
    EXPECT_FLOAT_EQ(view.imgResearchAd->alpha(), 0.4f);
    // An advert broken off changes nothing and leaves the button dimmed. The second press below
    // works all the same, because the test calls the method and not the button.
    Answer(false);
    EXPECT_EQ(second->rateInfection, -5);
    EXPECT_FALSE(view.btnResearchAd->interactable());
    EXPECT_EQ(world().groupInfo.totalCount_Ad, adsBefore);

    view.ClickDispatchResearch();
    Answer(true);
    EXPECT_EQ(world().groupInfo.totalCount_Ad, adsBefore + 1);
    ASSERT_EQ(data().listDispatchItem.size(), 2u);
    // The same object stays at the same place, so whoever holds the mission sees the new values
    // without looking it up again.
    EXPECT_EQ(data().listDispatchItem[1], second);
    EXPECT_EQ(second->indexItem, 1);
    EXPECT_EQ(second->state, State::ready);
    EXPECT_GE(second->rateInfection, 0);
    EXPECT_EQ(first->rateInfection, -5);
    EXPECT_TRUE(view.btnResearchAd->interactable());

    camp::PanelDispatch_Item_Ready& firstView = ReadyView(first);
    firstView.ClickDispatchResearch();
    // The mission starts while the advert is running. The advert still counts as watched, but a
    // mission no longer offered must keep its values.
    first->state = State::active;
    Answer(true);
    EXPECT_EQ(first->rateInfection, -5);
    EXPECT_EQ(world().groupInfo.totalCount_Ad, adsBefore + 2);
}

TEST_F(DispatchViewsTest, AnAdvertEndingAfterTheBoardWasDestroyedLeavesItAlone) {
    const auto mission = Offer(1, 0, 60, -5);
    Open();
    const int adsBefore = world().groupInfo.totalCount_Ad;
    ReadyView(mission).ClickDispatchResearch();
    platform::Object::Destroy(panel().gameObject());
    // One frame lets the destruction take effect before the answer arrives. With the board gone,
    // not even the advert count moves, unlike in the test above.
    driver().Run(1);
    Answer(true);
    EXPECT_EQ(mission->rateInfection, -5);
    EXPECT_EQ(world().groupInfo.totalCount_Ad, adsBefore);
}

TEST_F(DispatchViewsTest, TheWaitingEntrysIconStepsThroughItsPicturesEveryHalfSecond) {
    Open();
    platform::GameObject* icon = nullptr;
    for (const auto& item : board().items) {
        if (item->info->state == State::wait) {
            icon = item->objMode[0]->FindChild("imgIcon");
        }
    }
    ASSERT_NE(icon, nullptr);
    const auto shown = [icon] { return icon->GetComponent<platform::Image>()->sprite(); };
    EXPECT_EQ(shown(), "dispatch_icon_0");
    driver().Run(31);
    EXPECT_EQ(shown(), "dispatch_icon_1");
    // One step has been made, and 90 frames add three more at 30 frames a step. The fourth step
    // brings the first picture back.
    driver().Run(90);
    EXPECT_EQ(shown(), "dispatch_icon_0");
}

TEST_F(DispatchViewsTest, TheSquadChoiceSlidesWithTheBarsModesAndARebuildClosesItAtOnce) {
    // With no survivors, nobody can be ticked for the squad, so the start button has to stay
    // hidden.
    world().listPlayer.clear();
    const auto mission = Offer(1, 0, 60, 25);
    Open();
    driver().Run(30);
    camp::CtrCampTopbar& bar = *panel()._CtrCampTopbar;
    board().SetReady(mission);
    driver().Run(30);
    EXPECT_TRUE(bar.buttonBackDispatch->activeSelf());
    EXPECT_FALSE(board().panelDispatch->activeSelf());
    EXPECT_FLOAT_EQ(board().leftTapPanel->transform().anchoredPosition().x, -205.6f);
    // The squad need shows, the start button not: nobody is ticked.
    EXPECT_FALSE(board().panelReady->objDispatchButton->activeSelf());

    SoundsSince();
    EXPECT_TRUE(bar.buttonBackDispatch->GetComponent<platform::Button>()->Press());
    driver().Run(30);
    EXPECT_EQ(SoundsSince().front(), "common_btn_close");
    EXPECT_FALSE(bar.buttonBackDispatch->activeSelf());
    EXPECT_FALSE(board().panelReady->gameObject().activeSelf());
    EXPECT_TRUE(board().panelDispatch->activeSelf());
    EXPECT_FLOAT_EQ(board().leftTapPanel->transform().anchoredPosition().x, 105.6f);

    board().SetReady(mission);
    // The rebuild comes while the slide has only begun, and no frame runs after it. The positions
    // below must therefore be set at once, with the squad panel back at 1334 and the list at 0.
    board().SetData();
    EXPECT_FALSE(board().panelReady->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(board().panelReady->transform().localPosition().x, 1334.f);
    EXPECT_FLOAT_EQ(board().panelDispatch->transform().localPosition().x, 0.f);
    EXPECT_FLOAT_EQ(board().leftTapPanel->transform().anchoredPosition().x, 105.6f);
}

}  // namespace
}  // namespace campz::test
