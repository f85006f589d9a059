/*
 * Drives the recruit panel inside an open lobby: a search pays for a roll of six candidates, a
 * timed reveal shows them, and a popup hires one for caps or bullets. Frames are advanced by hand
 * through driver().Run, so the checks between runs look at chosen moments of the animation. The
 * tests keep comparing the same roll in three places: the stored list in world(), the slots on the
 * panel and the candidate held by the popup. PanelSearchTest starts with the panel open and no
 * search made, and HireTest adds a finished reveal and room for new survivors. Sounds act as a log
 * that is emptied by reading it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "camp/recruit/PanelSearch.h"
#include "camp/recruit/PanelSearchSlot.h"
#include "camp/recruit/PanelSearch_PlayerInfo.h"
#include "camp/rules/RecruitRules.h"
#include "game_state/loading/GameManager.h"
#include "game_state/save/UserGameDataStore.h"
#include "game_state/toasts/PanelTextAlram.h"
#include "game_state/util/Prefs2.h"
#include "platform/random/ScriptedRandom.h"
#include "platform/time/TimeZone.h"
#include "platform/ui/Button.h"
#include "tests/support/CampFixture.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/map/LobbySwipeMap.h"
#include "title_lobby/lobby/popups/PopupMoreSlot_PlayerAdd.h"

namespace campz::test {
namespace {

using camp::PanelSearch;
using camp::PanelSearch_PlayerInfo;
using camp::PanelSearchSlot;

// A reveal: 1 s, six slots 0.2 s apart, 0.5 s; in frames of 1/60 s with a margin.
constexpr int kRevealFrames = 175;

class PanelSearchTest : public CampLobbyFixture {
protected:
    // The scripted generator goes in before the lobby opens, so whatever is drawn from then on
    // comes from it and is repeatable. The panel is reached through the lobby's own button, and
    // the 40 frames, about 0.67 s, let it finish opening before the test body starts.
    void SetUp() override {
        auto scripted = std::make_unique<platform::ScriptedRandom>(7);
        // Taken before the move, because the unique_ptr is null afterwards. The engine owns the
        // generator, so this pointer must not be deleted or used once the driver is gone.
        random_ = scripted.get();
        driver().engine().random(std::move(scripted));
        OpenLobby();
        lobby().ClickPlayerSearch();
        driver().Run(40);
        // A fatal check in SetUp skips the test body, so no test runs its steps against a panel
        // that never opened.
        ASSERT_TRUE(panel().gameObject().activeSelf());
        // Throws away the sounds of opening the lobby and the panel. The first read in a test then
        // holds just what that test caused.
        SoundsSince();
    }

    LobbySwipeMap& swipe() { return *platform::GameObject::Find("LobbyMap")->GetComponent<LobbySwipeMap>(); }
    PanelSearch& panel() { return *swipe()._PanelSearch->GetComponent<PanelSearch>(); }
    PanelSearchSlot& slot(std::size_t i) { return *panel()._PanelSearchSlot[i]; }
    PanelSearch_PlayerInfo& popup() { return *panel().panelDetailInfo; }
    // Gives a snapshot by value in slot order. Tests keep it across a later search, reopening or
    // hire and compare it with a fresh one to prove that the roll stayed or lost exactly one
    // entry.
    std::vector<int32_t> StoredIds() {
        std::vector<int32_t> ids;
        for (const auto& c : world().listSearchPlayer) {
            ids.push_back(c->playerID);
        }
        return ids;
    }
    std::string MiddleToast() { return GameManager::Instance()->_PanelTextAlram->middleText->text(); }
    std::string BottomToast() { return GameManager::Instance()->_PanelTextAlram->bottomText->text(); }
    // The reveal lasts 1 + 6 x 0.2 + 0.5 = 2.7 s, which is 162 frames, so the 175 frames leave 13
    // to spare. After this call the buttons are back and another Search is accepted.
    void SearchAndReveal() {
        panel().Search();
        driver().Run(kRevealFrames);
    }
    // Switches the object off and on directly, without ClosePanel and without running a frame, so
    // that only the panel's own handling of becoming active is exercised.
    void Reopen() {
        panel().gameObject().SetActive(false);
        panel().gameObject().SetActive(true);
    }

    platform::ScriptedRandom* random_ = nullptr;
};

// Follows one balance through three searches: 150 stays 150 for the free one, drops by 100 to 50
// for the second, and 50 cannot pay for the third. The bullet price is hidden while the free
// search is available and appears once it is used.
TEST_F(PanelSearchTest, TheDaysFirstSearchIsFreeLaterOnesCostBulletsAndAShortageRollsNothing) {
    world().CountBullet(150);
    EXPECT_FALSE(panel().objBulletCount->activeSelf());
    SearchAndReveal();
    EXPECT_TRUE(Prefs2::GetBool(PanelSearch::kPlayerSearchKey));
    EXPECT_EQ(world().CountBullet(), 150);
    ASSERT_EQ(world().listSearchPlayer.size(), 6u);
    // The first search ever gives the bullet slot tier 5.
    EXPECT_EQ(world().listSearchPlayer[5]->playerTier, 5);
    EXPECT_EQ(world().listSearchPlayer[5]->stateBulletMode, 1);
    EXPECT_EQ(slot(5).cost, 3000);
    EXPECT_TRUE(slot(5).bBulletMode);
    EXPECT_TRUE(panel().objBulletCount->activeSelf());

    SearchAndReveal();
    EXPECT_EQ(world().CountBullet(), 50);

    // The ids and the sound log are both taken just before the refused search, so any reroll or
    // any start of the reveal would show as a difference.
    const std::vector<int32_t> before = StoredIds();
    SoundsSince();
    panel().Search();
    driver().Run(kRevealFrames);
    EXPECT_EQ(world().CountBullet(), 50);
    EXPECT_EQ(StoredIds(), before);
    const std::vector<std::string> sounds = SoundsSince();
    // Equality with the whole list matters: the warning must be the single sound, with neither the
    // refresh nor the search sound that an accepted search plays.
    EXPECT_EQ(sounds, (std::vector<std::string>{"common_sfx_tooltip_warning"}));
}

// Steps through the reveal by frame count. No frame runs between Search and the first checks, so
// the hidden buttons, the searching text, the drawn order and the two starting sounds must all be
// in place when Search returns.
TEST_F(PanelSearchTest, TheRevealHidesTheButtonsAndShowsTheSlotsInTheDrawnOrder) {
    panel().Search();
    EXPECT_FALSE(panel().buttonBack->activeSelf());
    EXPECT_FALSE(panel().buttonSearch->activeSelf());
    EXPECT_TRUE(panel().textSearching->gameObject().activeSelf());
    EXPECT_EQ(panel().randomnum.size(), 6u);
    // Sorted as a copy, since the order in randomnum is needed below to know which slot is shown
    // first. Sorting to 0 through 5 proves that each slot occurs exactly once.
    std::vector<int32_t> sorted = panel().randomnum;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    const std::vector<std::string> start = SoundsSince();
    EXPECT_EQ(start, (std::vector<std::string>{"survivor_btn_refresh", "survivor_sfx_search"}));
    // A second press during the reveal rolls nothing.
    const std::vector<int32_t> rolled = StoredIds();
    panel().Search();
    EXPECT_EQ(StoredIds(), rolled);

    // 58 frames are about 0.97 s, just inside the opening 1 s wait, so no card may be visible yet.
    driver().Run(58);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_FALSE(slot(i).slots->activeSelf()) << i;
    }
    // The first drawn slot shows its card 0.1 s after its reveal starts at 1 s.
    driver().Run(10);
    EXPECT_TRUE(slot(static_cast<std::size_t>(panel().randomnum[0])).slots->activeSelf());
    EXPECT_FALSE(slot(static_cast<std::size_t>(panel().randomnum[1])).slots->activeSelf());
    // Subtracts the 58 + 10 frames already run, which brings the total to kRevealFrames and so
    // past the end of the reveal.
    driver().Run(kRevealFrames - 68);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(slot(i).slots->activeSelf()) << i;
    }
    // One reveal sound per slot; the lobby's day banner may sound meanwhile.
    const std::vector<std::string> sounds = SoundsSince();
    EXPECT_EQ(
        std::count_if(sounds.begin(), sounds.end(),
                      [](const std::string& sound) { return sound.starts_with("survivor_sfx_survivor"); }),
        6);
    EXPECT_TRUE(panel().buttonBack->activeSelf());
    EXPECT_TRUE(panel().buttonSearch->activeSelf());
    EXPECT_FALSE(panel().textSearching->gameObject().activeSelf());
    // The tier-5 bullet candidate has its effect and frame.
    EXPECT_TRUE(slot(5).legendFx->activeSelf());
    EXPECT_TRUE(slot(5).legendFrame->gameObject().activeSelf());
}

// Reopening must take the candidates from the stored list without a new roll, and show them at
// once: ten frames are far fewer than the reveal needs, and neither its effects nor its sounds may
// occur.
TEST_F(PanelSearchTest, ReopeningShowsTheStoredCandidatesSilentlyEachAtItsOwnPrice) {
    SearchAndReveal();
    const std::vector<int32_t> rolled = StoredIds();
    SoundsSince();
    Reopen();
    driver().Run(10);
    EXPECT_EQ(StoredIds(), rolled);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(slot(i).gameObject().activeSelf()) << i;
        EXPECT_EQ(slot(i).playerInfo.playerID, rolled[i]) << i;
        for (const auto& fx : slot(i).fxFirst) {
            EXPECT_FALSE(fx->activeSelf()) << i;
        }
    }
    EXPECT_TRUE(SoundsSince().empty());
    EXPECT_EQ(slot(5).cost, 3000);
    EXPECT_FALSE(slot(0).bBulletMode);
    // The price follows from the slot's own tier, which the roll decides, so it is looked up
    // instead of written out. Dereferencing is valid because the cap price exists for tiers 1 to
    // 5.
    EXPECT_EQ(slot(0).cost, *RecruitRules::Price(false, slot(0).tier));
    const auto& listed = popups().objPopups();
    // Compares addresses, so it must be this very panel object that is registered again among the
    // open popups after reopening.
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(),
                            [&](const auto& entry) { return entry.get() == &panel().gameObject(); }));
}

// The two direct calls check the arithmetic: 24:00:00 less 10:30:15 is 13:29:45, and one second
// before midnight gives 00:00:01. The rest checks that the label uses local time and stays hidden
// until the free search is gone.
TEST_F(PanelSearchTest, TheCountdownShowsTheTimeToLocalMidnightOnceTheFreeSearchIsUsed) {
    EXPECT_EQ(PanelSearch::LeftTimeText(platform::DateTime(2026, 3, 1, 10, 30, 15)), "13:29:45");
    EXPECT_EQ(PanelSearch::LeftTimeText(platform::DateTime(2026, 3, 1, 23, 59, 59)), "00:00:01");
    EXPECT_FALSE(panel().textLeftTime->gameObject().activeInHierarchy());

    driver().clock().SetLocalZone(
        std::make_unique<platform::FixedTimeZone>(platform::TimeSpan::FromHours(9)));
    // 01:30:15 UTC is 10:30:15 in the zone nine hours ahead, so about 13:29:45 remain. Counting to
    // UTC midnight would give more than 22 hours instead.
    driver().clock().SetUtcNow(platform::DateTime(2026, 3, 1, 1, 30, 15, platform::DateTimeKind::Utc));
    SearchAndReveal();
    EXPECT_TRUE(panel().textLeftTime->gameObject().activeInHierarchy());
    driver().Run(60);
    const std::string shown = panel().textLeftTime->text();
    // The reveal and the extra 60 frames take about four seconds, so only hours and minutes are
    // compared. Starting at 45 seconds, the countdown cannot leave 13:29 in that time.
    EXPECT_EQ(shown.substr(0, 5), "13:29");
}

// Two ways out of the panel: ClosePanel needs frames for its slide before the object goes
// inactive, while the store shortcut hides it at once, with no frame run in between.
TEST_F(PanelSearchTest, CloseSlidesOutThenBringsTheLobbyBackAndTheStoreShortcutOpensBullets) {
    panel().ClosePanel();
    EXPECT_EQ(SoundsSince(), (std::vector<std::string>{"common_btn_close"}));
    driver().Run(12);
    EXPECT_FALSE(panel().gameObject().activeSelf());
    EXPECT_FALSE(lobby().bMenuOut);
    // Lets the lobby finish coming back before its search button is pressed again.
    driver().Run(60);

    lobby().ClickPlayerSearch();
    driver().Run(40);
    ASSERT_TRUE(panel().gameObject().activeSelf());
    panel().ClickBulletStore();
    EXPECT_FALSE(panel().gameObject().activeSelf());
    EXPECT_EQ(lobby().indexStoreTab, PanelSearch::kBulletStoreTab);
}

// Covers two risks of a search whose animation is still running: losing the paid roll, and leaving
// the panel without buttons when it is hidden before the reveal can restore them.
TEST_F(PanelSearchTest, APaidSearchSavesItsRollAndPaymentAndABackKeyMidRevealKeepsTheButtons) {
    // A world whose saves are kept.
    world().bStart = true;
    world().InitializeData();
    // Marks the free search as used, so this search costs 100 bullets. Reopen then makes the panel
    // start again from the changed world and flag.
    Prefs2::SetBool(PanelSearch::kPlayerSearchKey, true);
    Reopen();
    world().CountBullet(250);
    panel().Search();
    // Read with no frame run since Search, so the payment (250 - 100 = 150) and the roll must
    // reach the save together and before the reveal, not at its end.
    const auto saved = UserGameDataStore::StoredSection(&GameData::UserGameData::worldData);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->countBullet, 150);
    ASSERT_TRUE(saved->listSearchPlayer.has_value());
    std::vector<int32_t> savedIds;
    for (const auto& c : *saved->listSearchPlayer) {
        savedIds.push_back(c.playerID);
    }
    EXPECT_EQ(savedIds, StoredIds());

    // The back key hides the panel in the middle of the reveal.
    driver().Run(30);
    panel().gameObject().SetActive(false);
    // A whole reveal's worth of frames passes while the panel is inactive. The buttons must be
    // usable on return, and the roll must still be the one saved.
    driver().Run(kRevealFrames);
    panel().gameObject().SetActive(true);
    EXPECT_TRUE(panel().buttonBack->activeSelf());
    EXPECT_TRUE(panel().buttonSearch->activeSelf());
    EXPECT_EQ(StoredIds(), savedIds);
}

class HireTest : public PanelSearchTest {
protected:
    // The base SetUp must come first, since it opens the panel that the search needs. The five
    // spare survivor slots keep a full roster from refusing a hire unless a test asks for it.
    void SetUp() override {
        PanelSearchTest::SetUp();
        SearchAndReveal();
        world().totalCountPlayerSlot = static_cast<int32_t>(world().listPlayer.size()) + 5;
    }
    void Open(std::size_t i) { slot(i).ClickPlayerItem(); }
};

TEST_F(HireTest, ATouchOnARevealedCandidatesCardOpensItsStats) {
    // The card lies over the slot's button; the touch must reach the button through it.
    platform::GameObject* button = slot(1).gameObject().FindChild("button");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->GetComponent<platform::Button>()->Press());
    ASSERT_TRUE(popup().gameObject().activeSelf());
    EXPECT_EQ(popup().playerInfo.playerID, world().listSearchPlayer[1]->playerID);
}

// Covers the whole hire: Open, ClickBuyPlayer for the confirmation, ClickBuyPopup to pay. Slot 2
// is used because it has neighbours on both sides, which makes the closing up of the remaining
// five visible.
TEST_F(HireTest, ExactlyThePriceHiresOnceWithTheShownStatsAndTheSlotsCloseUp) {
    const std::vector<int32_t> rolled = StoredIds();
    // A copy, not a reference, because the hire removes this entry from the stored list and the
    // values are compared afterwards.
    const PlayerInfo shown = *world().listSearchPlayer[2];
    const std::size_t owned = world().listPlayer.size();
    world().CountCap(slot(2).cost);
    Open(2);
    ASSERT_TRUE(popup().gameObject().activeSelf());
    popup().ClickBuyPlayer();
    ASSERT_TRUE(popup().objPopup->activeSelf());
    popup().ClickBuyPopup();
    // The second press imitates a double tap. It must neither pay again nor add a second survivor,
    // although the first press has already emptied the balance and closed the popup.
    popup().ClickBuyPopup();
    EXPECT_EQ(world().CountCap(), 0);
    ASSERT_EQ(world().listPlayer.size(), owned + 1);
    const PlayerInfo& hired = *world().listPlayer.back();
    EXPECT_EQ(hired.playerID, shown.playerID);
    EXPECT_FLOAT_EQ(hired.velkrastDamage, shown.velkrastDamage);
    EXPECT_EQ(hired.magazine, shown.magazine);
    // A candidate carries -1 until it is hired, so a value of zero or more shows that an owned id
    // was assigned.
    EXPECT_GE(hired.uniqueID, 0);
    EXPECT_EQ(MiddleToast(), "새로운 생존자를 획득했습니다.");
    EXPECT_EQ(world().groupInfo.totalCount_PlayerSearch, 1);
    EXPECT_FALSE(popup().gameObject().activeSelf());

    const std::vector<int32_t> left = {rolled[0], rolled[1], rolled[3], rolled[4], rolled[5]};
    EXPECT_EQ(StoredIds(), left);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(slot(i).playerInfo.playerID, left[i]) << i;
        EXPECT_EQ(slot(i).indexItem, static_cast<int32_t>(i));
    }
    EXPECT_FALSE(slot(5).gameObject().activeSelf());
    // The bullet candidate moved from slot 5 to slot 4. Its payment mode and price must travel
    // with it and not be derived from the slot's position.
    EXPECT_TRUE(slot(4).bBulletMode);
    EXPECT_EQ(slot(4).cost, 3000);
}

// Takes one obstacle at a time, first before the confirmation opens and then while it is open, and
// checks that neither the funds nor the lists change. Each shortage is by exactly one unit, so a
// wrong comparison at the limit would be noticed.
TEST_F(HireTest, FullSlotsOrShortFundsPayNothing) {
    const std::size_t owned = world().listPlayer.size();
    world().totalCountPlayerSlot = static_cast<int32_t>(owned);
    // Ample caps, so that the full roster is the only possible reason for the refusal.
    world().CountCap(100000);
    Open(0);
    popup().ClickBuyPlayer();
    EXPECT_FALSE(popup().objPopup->activeSelf());
    EXPECT_EQ(MiddleToast(), "생존자 슬롯이 부족합니다.");

    world().totalCountPlayerSlot = static_cast<int32_t>(owned) + 5;
    world().CountCap(slot(0).cost - 1);
    popup().ClickBuyPlayer();
    EXPECT_FALSE(popup().objPopup->activeSelf());
    EXPECT_EQ(BottomToast(), "병뚜껑이 부족합니다.");

    world().CountBullet(slot(5).cost - 1);
    Open(5);
    // Drops the sounds made by opening the popup, so that only the refusal is heard below.
    SoundsSince();
    popup().ClickBuyPlayer();
    EXPECT_FALSE(popup().objPopup->activeSelf());
    EXPECT_EQ(SoundsSince(), (std::vector<std::string>{"common_sfx_tooltip_warning"}));
    // Funds spent between the confirmation and its press: still nothing is paid.
    world().CountBullet(slot(5).cost);
    popup().ClickBuyPlayer();
    ASSERT_TRUE(popup().objPopup->activeSelf());
    world().CountBullet(slot(5).cost - 1);
    popup().ClickBuyPopup();
    EXPECT_EQ(world().listPlayer.size(), owned);
    EXPECT_EQ(world().listSearchPlayer.size(), 6u);
    EXPECT_EQ(world().CountBullet(), slot(5).cost - 1);

    // The stored candidate went away while the confirmation was open: nothing is hired or paid.
    world().CountBullet(slot(5).cost);
    popup().ClickBuyPlayer();
    ASSERT_TRUE(popup().objPopup->activeSelf());
    // The last stored entry is slot 5's candidate, the one the popup is showing. The balance
    // covers the price here, so the refusal can come only from the missing candidate.
    world().listSearchPlayer.pop_back();
    popup().ClickBuyPopup();
    EXPECT_EQ(world().listPlayer.size(), owned);
    EXPECT_EQ(world().CountBullet(), slot(5).cost);
}

// The popup also serves for viewing a survivor who is already owned. Ample caps rule out a refusal
// for lack of funds, and each step of the purchase is called directly, so hiding the button alone
// would not pass.
TEST_F(HireTest, ViewingAnOwnedSurvivorShowsNoPriceAndCannotHire) {
    world().AddNewPlayer(0, 1, 0);
    ASSERT_FALSE(world().listPlayer.empty());
    world().CountCap(100000);
    const std::size_t owned = world().listPlayer.size();
    popup().gameObject().SetActive(true);
    popup().SetPlayerInfo(*world().listPlayer[0]);
    EXPECT_FALSE(popup().objCap->activeSelf());
    EXPECT_FALSE(popup().objBullet->activeSelf());
    EXPECT_FALSE(popup().objBuyButton->activeSelf());
    popup().ClickBuyPlayer();
    popup().ShowPopupBuy();
    popup().ClickBuyPopup();
    EXPECT_FALSE(popup().objPopup->activeSelf());
    EXPECT_EQ(world().listPlayer.size(), owned);
    EXPECT_EQ(world().listSearchPlayer.size(), 6u);
}

// The offer is in caps when the balance covers CapPrice exactly, and one cap less switches it to
// bullets at five times the number. At 100 slots the popup, opened by the earlier calls, must end
// up hidden.
TEST_F(HireTest, TheSlotOfferShowsTheLobbysPopupInCapsOrElseBulletsAndNoneFromAHundredSlots) {
    ASSERT_NE(lobby().popupMoreSlot.get(), nullptr);
    PopupMoreSlot_PlayerAdd& offer = *lobby().popupMoreSlot;
    const int32_t caps = PopupMoreSlot_PlayerAdd::CapPrice(world().totalCountPlayerSlot);
    world().CountCap(caps);
    popup().ShowPopupAddSlot();
    ASSERT_TRUE(offer.gameObject().activeSelf());
    EXPECT_FALSE(offer.bBulletMode);
    EXPECT_EQ(offer.cost, caps);
    world().CountCap(caps - 1);
    popup().ShowPopupAddSlot();
    EXPECT_TRUE(offer.bBulletMode);
    EXPECT_EQ(offer.cost, 5 * caps);
    world().totalCountPlayerSlot = 100;
    popup().ShowPopupAddSlot();
    EXPECT_FALSE(offer.gameObject().activeSelf());
}

// Skills with unlockLevel -1 are the ones held from the start; the others must not take a row. A
// row is counted by the text's parent, since that is the object switched on or off.
TEST_F(HireTest, ThePopupShowsOnlyTheStartingSkillsOneRowEach) {
    Open(1);
    const PlayerInfo& shown = popup().playerInfo;
    const auto innate = std::count_if(shown.listSkills.begin(), shown.listSkills.end(),
                                      [](const PlayerSkillInfo& s) { return s.unlockLevel == -1; });
    ASSERT_GE(innate, 1);
    int rows = 0;
    for (const auto& skill : popup().text_Skills) {
        rows += skill->gameObject().parent()->activeSelf() ? 1 : 0;
    }
    // The popup has a fixed set of rows, so a candidate with more starting skills than rows fills
    // them all and no more.
    EXPECT_EQ(rows, std::min<int>(static_cast<int>(innate), static_cast<int>(popup().text_Skills.size())));
    EXPECT_NE(popup().text_velkrastDamage->text().find("<color=#4b5963>["), std::string::npos);
}

}  // namespace
}  // namespace campz::test
