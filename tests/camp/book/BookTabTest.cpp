/*
 * Drives the book tab through the lobby: survivor pages that turn claimable, pay out, cool down
 * and become claimable again, and the milestone bar that counts survivors. The tests set up the
 * held survivors and saved states first, then open the tab, which computes page states and order
 * at its showing. Results are read from the widgets, from the state in MgrData and from the stored
 * save, so a change that reaches only one of them is caught. Cooldowns end by moving the driver's
 * clock and then running enough frames for the periodic check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "camp/book/CtrBookList.h"
#include "camp/book/PanelBook_Item.h"
#include "camp/book/PanelPlayerBookInfo.h"
#include "camp/manage/CtrCampManages.h"
#include "camp/rules/BookRules.h"
#include "game_state/data/MgrData.h"
#include "game_state/events/ServerEventLogger.h"
#include "game_state/save/UserGameDataStore.h"
#include "game_state/util/StoredDate.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "tables/character.h"
#include "tables/playerbook_table.h"
#include "tests/support/CampFixture.h"
#include "title_lobby/lobby/MgrNewItems.h"

namespace campz::test {
namespace {

using camp::PanelBook_Item;
using State = BookItemState;

constexpr int64_t kNsPerMinute = 60'000'000'000;
// Ten seconds at 60 frames a second, 602 frames in total; the two spare frames make sure that the
// 10-second check has fired by the end of the run.
constexpr int kCheckFrames = 10 * 60 + 2;

class BookTabTest : public CampLobbyFixture {
protected:
    // The lobby opens on a game without survivors and with the book section loaded as at start-up; the
    // book tab fills at its first showing.
    void SetUp() override {
        // A world whose saves are kept.
        world().bStart = true;
        data().bStart = true;
        world().InitializeData();
        // Cleared after InitializeData and before the lobby opens, so that the tests start from
        // zero held survivors and add exactly the ones they need.
        world().listPlayer.clear();
        OpenLobby();
        data().LoadData_Book();
    }

    void Open() {
        lobby().OpenBook();
        driver().Step();
    }
    // Back to the camp tab, which hides the book.
    void Leave() { panel().SeletTap(0); }

    camp::CtrCampManages& panel() {
        return *dynamic_cast<camp::CtrCampManages*>(lobby().ctrCampManages.get());
    }
    // Also called after Leave(), when the book is hidden, so the lookup has to reach inactive
    // objects as well.
    camp::CtrBookList& list() {
        return *panel().gameObject().GetComponentInChildren<camp::CtrBookList>(true);
    }
    camp::PanelPlayerBookInfo& milestone() {
        return *panel().gameObject().GetComponentInChildren<camp::PanelPlayerBookInfo>(true);
    }
    // Searches by book id, because a page's place on screen changes with its state. An unknown id
    // throws, which fails the test instead of handing back a bad reference.
    PanelBook_Item& Page(int32_t id) {
        for (const auto& item : list().items) {
            if (item->data->_book_id == id) {
                return *item;
            }
        }
        throw std::runtime_error("no page " + std::to_string(id));
    }
    // The pages in the order the list shows them.
    std::vector<int32_t> Order() {
        // Read from the children of the content object, not from the items vector, since the order
        // of the children is what the player sees.
        std::vector<int32_t> ids;
        for (const platform::GameObject* child : list().tfContent->children()) {
            ids.push_back(child->GetComponent<PanelBook_Item>()->data->_book_id);
        }
        return ids;
    }
    static const playerbook_tableRow& Row(int32_t id) { return playerbook_table::Instance().Rows[id]; }
    // Holds the first `count` survivors of a page.
    void Hold(int32_t page, int count = 4) {
        // The count must not exceed the number of places on the page. Survivors are appended
        // without a look for duplicates, so holding the same page twice adds its survivors twice.
        const auto places = BookRules::Places(Row(page));
        for (int k = 0; k < count; ++k) {
            Own(places[k]);
        }
    }
    // The index is the list's size before the insertion, so it equals the new entry's position.
    // Duplicate ids are accepted, which the milestone test uses.
    void Own(int32_t id) {
        auto info = std::make_shared<PlayerInfo>();
        info->playerID = id;
        info->index = static_cast<int32_t>(world().listPlayer.size());
        world().listPlayer.push_back(info);
    }
    MgrData& data() { return *MgrData::Instance(); }
    // Reads the stored section instead of MgrData, so it proves that a state was saved and not
    // just changed in memory. Without a saved section the result is empty, and at(0) in a test
    // then throws.
    std::vector<int32_t> SavedBook() {
        const auto saved = UserGameDataStore::StoredSection(&GameData::UserGameData::bookData);
        return saved ? saved->listBookSubRewardInfo.value_or(std::vector<int32_t>{}) : std::vector<int32_t>{};
    }
    // Returns -1 when no book section is stored, which keeps a missing save apart from a saved
    // count of 0.
    int32_t SavedMilestones() {
        const auto saved = UserGameDataStore::StoredSection(&GameData::UserGameData::bookData);
        return saved ? saved->stateBookReward_PlayerCount : -1;
    }
    // A key that is not set and a key holding the text "empty" give the same result; both mean
    // that no cooldown is stored for the page.
    static std::string Key(int32_t page) {
        return platform::Engine::Current().preferences().GetString(BookRules::CooldownKey(page), "empty");
    }
    // A parameter that was not set comes back as "<unset>", so a comparison fails with a readable
    // text.
    static std::string Param(const platform::Ref<platform::LocalizedText>& label, const std::string& name) {
        const auto& params = label->parameters();
        const auto found = params.find(name);
        return found == params.end() ? "<unset>" : found->second;
    }
    static float Opacity(const PanelBook_Item& item, int place) {
        return item.ctrPlayerCards[place]->gameObject().GetComponent<platform::CanvasGroup>()->alpha();
    }
    std::vector<ServerEventLogger::EventEntry> BookEvents() {
        std::vector<ServerEventLogger::EventEntry> found;
        for (const auto& event : ServerEventLogger::Instance()->QueuedEvents()) {
            if (event.category == "book") {
                found.push_back(event);
            }
        }
        return found;
    }
    bool Badge() { return MgrNewItems::Instance()->objBottom_BookList->activeSelf(); }
    // A page row with an empty place, kept as long as the entry that shows it.
    playerbook_tableRow edited_ = Row(2);

    // Moves the clock without running frames. Widgets notice the new time at a later check or
    // showing, so the tests run frames or reopen the tab afterwards.
    void Minutes(double minutes) { driver().clock().Advance(static_cast<int64_t>(minutes * kNsPerMinute)); }
};

// Page 0 has its four survivors and page 1 has one of four. Opening the tab is enough to turn the
// complete page claimable and to write that state to the save; no press is needed.
TEST_F(BookTabTest, APageFillsItsCardsAndCountsAndACompletePageIsSavedClaimableOnSight) {
    Hold(0);
    Hold(1, 1);
    Open();
    PanelBook_Item& full = Page(0);
    EXPECT_EQ(full.state, State::enable);
    EXPECT_EQ(data().listBookSubRewardInfo[0], BookRules::kSavedClaimable);
    EXPECT_EQ(SavedBook().at(0), BookRules::kSavedClaimable);
    EXPECT_TRUE(full.objReward_Active->activeSelf());
    EXPECT_FALSE(full.objReward_Wait->activeSelf());
    EXPECT_FALSE(full.objReward_Deactive->activeSelf());
    EXPECT_EQ(full.ctrPlayerCards[0]->textPlayerName->text(),
              PlayerInfo::CharacterRow(Row(0)._player_id_0)->_name);
    EXPECT_EQ(full.textRewardCount->text(), "30");
    EXPECT_EQ(full.textRewardCount_Deactive->text(), "30");

    PanelBook_Item& partial = Page(1);
    EXPECT_EQ(partial.state, State::disable);
    EXPECT_EQ(data().listBookSubRewardInfo[1], BookRules::kSavedIncomplete);
    EXPECT_EQ(partial.textCount->text(), "1");
    EXPECT_EQ(partial.textTotalCount->text(), "4");
    EXPECT_TRUE(partial.objReward_Deactive->activeSelf());
    // The one held survivor takes place 0 at full opacity, and the three missing ones are dimmed
    // to 0.4.
    EXPECT_FLOAT_EQ(Opacity(partial, 0), 1.f);
    for (int place : {1, 2, 3}) {
        EXPECT_FLOAT_EQ(Opacity(partial, place), 0.4f) << place;
    }
    EXPECT_EQ(Order().front(), 0);
    EXPECT_EQ(Order().size(), 20u);
}

TEST_F(BookTabTest, AnEmptyPlaceIsHiddenAndLeftOutOfTheCount) {
    Open();
    PanelBook_Item& item = Page(2);
    // With one of the four places empty the total drops to 3, so the three survivors owned below
    // complete the page. The row is a fixture member because the page goes on using it after
    // SetData.
    edited_._player_id_1 = BookRules::kNoSurvivor;
    Own(edited_._player_id_0);
    Own(edited_._player_id_2);
    Own(edited_._player_id_3);
    item.SetData(edited_);
    EXPECT_FALSE(item.ctrPlayerCards[1]->gameObject().activeSelf());
    EXPECT_EQ(item.textTotalCount->text(), "3");
    EXPECT_EQ(item.state, State::enable);
}

TEST_F(BookTabTest, AClaimPaysOnceCoolsThePageAndMovesItBehindTheClaimablePages) {
    Hold(0);
    Hold(1);
    world().CountParts(5);
    Open();
    EXPECT_EQ(Order()[0], 0);
    // Throws away the sounds made while opening, so that the next call returns the press's sound
    // first.
    SoundsSince();
    Page(0).ClickReward();
    EXPECT_EQ(SoundsSince().front(), "common_btn_in");
    // The 5 parts set at the start plus the page's reward of 30.
    EXPECT_EQ(world().CountParts(), 35);
    EXPECT_EQ(Page(0).state, State::wait);
    EXPECT_TRUE(Page(0).objReward_Wait->activeSelf());
    EXPECT_EQ(data().listBookSubRewardInfo[0], BookRules::kSavedCooling);
    EXPECT_EQ(SavedBook().at(0), BookRules::kSavedCooling);
    EXPECT_EQ(Key(0), StoredDate::LocalText(platform::Time::Now().AddMinutes(360)));
    // Both pages started claimable in page order, 0 then 1. Page 0 is cooling now, and claimable
    // pages come before cooling ones.
    EXPECT_EQ((std::vector<int32_t>{Order()[0], Order()[1]}), (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(
        BookEvents(),
        (std::vector<ServerEventLogger::EventEntry>{{"book_reward_claimed", "book", R"({"parts":30})"}}));
    EXPECT_NE(MiddleToast().find("30"), std::string::npos) << MiddleToast();
    EXPECT_TRUE(Badge()) << "page 1 is still claimable";

    // A second press, or one on the cooling page, pays nothing.
    Page(0).ClickReward();
    EXPECT_EQ(world().CountParts(), 35);
    EXPECT_EQ(BookEvents().size(), 1u);

    // The 10-second check shows the minutes left, a fraction under the cooldown.
    driver().Run(kCheckFrames);
    // About ten seconds of the 360 minutes have passed, which leaves 359 full minutes: 5 hours and
    // 59 minutes.
    EXPECT_EQ(Param(Page(0).paramWaitTime, "hour"), "5");
    EXPECT_EQ(Param(Page(0).paramWaitTime, "min"), "59");
    EXPECT_EQ(Page(0).state, State::wait);
}

TEST_F(BookTabTest, TheCheckMakesAPageClaimableOnceItsCooldownHasRunOut) {
    Hold(0);
    Open();
    Page(0).ClickReward();
    // Page 0 is the sole complete page, so its claim leaves nothing to collect and the badge goes
    // out until the cooldown ends.
    EXPECT_FALSE(Badge());
    Minutes(360);
    // The clock alone changes nothing on the page; the periodic check has to run to see that the
    // end has passed. It then clears the key, saves the new state and sorts the page to the front
    // again.
    driver().Run(kCheckFrames);
    EXPECT_EQ(Page(0).state, State::enable);
    EXPECT_EQ(Key(0), "empty");
    EXPECT_EQ(data().listBookSubRewardInfo[0], BookRules::kSavedClaimable);
    EXPECT_EQ(SavedBook().at(0), BookRules::kSavedClaimable);
    EXPECT_EQ(Order()[0], 0);
    EXPECT_TRUE(Badge());
}

TEST_F(BookTabTest, TheCheckStopsWithTheTabAndReopeningAfterTheEndShowsThePageClaimableFirst) {
    Hold(0);
    Hold(1);
    Open();
    Page(0).ClickReward();
    EXPECT_GT(Page(0).runningRoutines(), 0u);
    Leave();
    // Hiding the tab stops the page's routine, so a cooldown that ends meanwhile is first noticed
    // at the next showing.
    EXPECT_EQ(Page(0).runningRoutines(), 0u);
    Minutes(361);
    driver().Run(kCheckFrames);
    EXPECT_EQ(data().listBookSubRewardInfo[0], BookRules::kSavedCooling) << "nothing checks while hidden";
    Open();
    EXPECT_EQ(Page(0).state, State::enable);
    EXPECT_EQ(data().listBookSubRewardInfo[0], BookRules::kSavedClaimable);
    EXPECT_EQ((std::vector<int32_t>{Order()[0], Order()[1]}), (std::vector<int32_t>{0, 1}));
}

// Page 0 is saved as cooling without any stored end, and page 1 has a text that is no date.
// Neither may stay locked for good: both open as waiting, and the first check treats the unusable
// end as run out.
TEST_F(BookTabTest, APageSavedAsCoolingWithAnEmptyOrDamagedKeyBecomesClaimableAtTheFirstCheck) {
    Hold(0);
    Hold(1);
    data().listBookSubRewardInfo[0] = BookRules::kSavedCooling;
    data().listBookSubRewardInfo[1] = BookRules::kSavedCooling;
    platform::Engine::Current().preferences().SetString(BookRules::CooldownKey(1), "12x");
    Open();
    EXPECT_EQ(Page(0).state, State::wait);
    EXPECT_EQ(Page(1).state, State::wait);
    driver().Run(kCheckFrames);
    EXPECT_EQ(Page(0).state, State::enable);
    EXPECT_EQ(Page(1).state, State::enable);
    EXPECT_EQ(Key(1), "empty");
}

// Page 3 is complete and claimable, and page 4 is complete but cooling. The incomplete pages
// follow by survivors held: 5 and 9 with three, 2 with two, 6 and 7 with one, then 0 and 1 with
// none. Ties keep page order, although the pages were filled in a different sequence.
TEST_F(BookTabTest, TheListShowsClaimableThenCoolingThenIncompletePagesByHeldCountInPageOrder) {
    Hold(6, 1);
    Hold(5, 3);
    Hold(2, 2);
    Hold(7, 1);
    Hold(9, 3);
    Hold(4);
    Hold(3);
    data().listBookSubRewardInfo[4] = BookRules::kSavedCooling;
    StoredDate::SetLocal(BookRules::CooldownKey(4), platform::Time::Now().AddMinutes(100));
    Open();
    const std::vector<int32_t> order = Order();
    EXPECT_EQ(std::vector<int32_t>(order.begin(), order.begin() + 9),
              (std::vector<int32_t>{3, 4, 5, 9, 2, 6, 7, 0, 1}));
    // The stored end lies 100 minutes ahead, shown as 1 hour and 40 minutes.
    EXPECT_EQ(Param(Page(4).paramWaitTime, "hour"), "1");
    EXPECT_EQ(Param(Page(4).paramWaitTime, "min"), "40");
}

// The shown state depends on who is held now, while the saved state stays claimable. That is why
// the page is claimable again as soon as the survivor returns, with no cooldown started by the
// refused press.
TEST_F(BookTabTest, LosingASurvivorTurnsAPageDisableWithoutChangingItsSavedStateUntilItIsHeldAgain) {
    Hold(0);
    Open();
    Leave();
    const std::shared_ptr<PlayerInfo> lost = world().listPlayer.back();
    world().listPlayer.pop_back();
    Open();
    EXPECT_EQ(Page(0).state, State::disable);
    EXPECT_EQ(data().listBookSubRewardInfo[0], BookRules::kSavedClaimable);
    Page(0).ClickReward();
    EXPECT_EQ(world().CountParts(), 0) << "an incomplete page pays nothing";
    Leave();
    world().listPlayer.push_back(lost);
    Open();
    EXPECT_EQ(Page(0).state, State::enable);
    EXPECT_EQ(Key(0), "empty");
}

TEST_F(BookTabTest, TheMilestoneBarCountsDistinctSurvivorsAndPaysOneMilestonePerPress) {
    for (int32_t id = 0; id < 35; ++id) {
        Own(id);
    }
    // A second copy of survivor 3 makes 36 entries, but the bar must still count 35 distinct ids.
    Own(3);
    world().CountBullet(0);
    Open();
    camp::PanelPlayerBookInfo& bar = milestone();
    EXPECT_EQ(bar.textPlayerCount->text(), "35");
    EXPECT_EQ(bar.textPlayerTotalCount->text(), "80");
    EXPECT_EQ(Param(bar.paramRewardPlayerCount, "count"), "10");
    EXPECT_TRUE(bar.objReward_Active->activeSelf());
    // 35 of 80 is 43.75 percent, shown with one decimal.
    EXPECT_EQ(bar.textRate->text(), "43.8");
    // With 35 survivors the milestones at 10, 20 and 30 are reached. Three presses pay 100 bullets
    // apiece, 300 together; the fourth meets the milestone at 40 and pays nothing.
    for (int press = 1; press <= 4; ++press) {
        bar.ClickReward();
    }
    EXPECT_EQ(world().CountBullet(), 300);
    EXPECT_EQ(data().stateBookReward_PlayerCount, 3);
    EXPECT_EQ(SavedMilestones(), 3);
    EXPECT_EQ(Param(bar.paramRewardPlayerCount, "count"), "40");
    EXPECT_FALSE(bar.objReward_Active->activeSelf());
    EXPECT_TRUE(bar.objReward_Deactive->activeSelf());
    EXPECT_NE(MiddleToast().find("100"), std::string::npos) << MiddleToast();
}

TEST_F(BookTabTest, TheRateAndMarkersFollowTheHeldShareAndPassAFullBarWithTheUnlistedSurvivors) {
    for (int32_t id = 0; id < 30; ++id) {
        Own(id);
    }
    Open();
    camp::PanelPlayerBookInfo& bar = milestone();
    // 30 of 80 is 0.375, which fills the slider to that share and lights the first three markers.
    EXPECT_EQ(bar.textRate->text(), "37.5");
    EXPECT_FLOAT_EQ(bar.sliderPlayerCount->value(), 0.375f);
    for (std::size_t marker = 0; marker < bar.textPercents.size(); ++marker) {
        EXPECT_EQ(bar.textPercents[marker]->color(), marker < 3 ? bar.colorActive : bar.colorDeactive)
            << marker;
    }
    Leave();
    // Adds ids 30 to 87 for 88 survivors in all. The rate goes on to 88 / 80 = 110 percent, while
    // the slider stops at its full value of 1.
    for (int32_t id = 30; id < 88; ++id) {
        Own(id);
    }
    Open();
    EXPECT_EQ(bar.textPlayerCount->text(), "88");
    EXPECT_EQ(bar.textRate->text(), "110.0");
    EXPECT_FLOAT_EQ(bar.sliderPlayerCount->value(), 1.f);
    EXPECT_EQ(bar.textPercents.back()->color(), bar.colorActive);
}

}  // namespace
}  // namespace campz::test
