/*
 * Drives the tutorial's step machine, MgrTutorial, through its 36 steps and the separate upgrade
 * part, and compares what a call leaves behind: lobby actions, toasts, analytics events and the
 * saved section. A typical test sets the state with Put, wipes the records with Mark, calls one
 * method and reads the records back. indexTutorial counts from 0, so index n belongs to the step
 * numbered n + 1. The lobby link sits in a shared slot that a test can empty, and many cases run
 * both with and without it. Analytics events arrive through the thread pool, so it is drained
 * before they are read or cleared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <latch>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game_state/loading/GameManager.h"
#include "game_state/save/UserGameDataStore.h"
#include "game_state/screens/ILobby_ResourceDataLink.h"
#include "game_state/toasts/PanelTextAlram.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/tasks/ThreadPool.h"
#include "platform/ui/Localization.h"
#include "tests/game_state/RecordingLobbyLink.h"
#include "tests/game_state/save/GameStartFixture.h"

namespace {

using campz::test::RecordingLobbyLink;
using Calls = std::vector<std::string>;

// The kinds differ in how the box ends: Tutorial stays open until something closes it, Timed
// closes after the panel's default hold, and FourSeconds after a hold of 4 s set for that toast.
enum class Kind { Tutorial, Timed, FourSeconds };
struct Toast {
    Kind kind;
    std::string term;
};
using Toasts = std::vector<Toast>;

// An event "tutorial_step": its "step" and "step_name".
using Event = std::pair<std::string, std::string>;
using Events = std::vector<Event>;

// SetUp gives each of these terms a text in the current language. An expected toast whose term is
// not listed here would find no bracketed text and fail its comparison.
constexpr std::array<std::string_view, 12> kTerms = {
    "튜토리얼_STEP 5",    "튜토리얼_STEP 21",   "튜토리얼_STEP 23",   "튜토리얼_STEP 25",
    "튜토리얼_STEP 29",   "튜토리얼_STEP 30",   "튜토리얼_STEP 34",   "튜토리얼_STEP 35-1",
    "튜토리얼_STEP 35-2", "튜토리얼_STEP 35-3", "튜토리얼_STEP 35-4", "튜토리얼_STEP 37"};

std::string Translated(std::string_view term) {
    // The brackets make the text differ from its term, so a toast that shows the raw term does not
    // pass for a translated one.
    return "[" + std::string(term) + "]";
}

// What entering each step shows in the lobby, by index.
struct Entry {
    Calls calls;
    Toasts toasts;
};
// Built once and kept for the whole run, so references into it stay valid. Steps left out of the
// list below, such as 6, 7 and 29 to 36, keep an empty Entry because entering them shows nothing.
// Step 1 is empty here too, although it does act; it has a test of its own.
const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> e(36);
        for (const int step : {2, 3, 4, 5, 8, 9, 10, 13, 14, 15, 18, 19, 20, 22, 23, 24, 25, 26, 27, 28}) {
            // Slot step - 1 holds the step, and the name is padded to two digits: 5 gives e[4]
            // "Action_Step05", 13 gives e[12] "Action_Step13".
            e[step - 1].calls = {(step < 10 ? "Action_Step0" : "Action_Step") + std::to_string(step)};
        }
        // The number in a term is not the number of the step: e[1] belongs to Step_02 and shows
        // the term that ends in 5.
        e[1].toasts = {{Kind::Tutorial, "튜토리얼_STEP 5"}};
        e[12].toasts = {{Kind::FourSeconds, "튜토리얼_STEP 29"}};
        e[23].toasts = {{Kind::Timed, "튜토리얼_STEP 23"}};
        e[25].toasts = {{Kind::Timed, "튜토리얼_STEP 25"}};
        return e;
    }();
    return entries;
}

// Same order as Entries(): slot 0 is Step_01 and slot 35 is Step_36, so one counter serves both
// tables. A pointer out of place would run one step and compare it with another.
constexpr std::array<void (MgrTutorial::*)(), 36> kStepEntries = {
    &MgrTutorial::Step_01, &MgrTutorial::Step_02, &MgrTutorial::Step_03, &MgrTutorial::Step_04,
    &MgrTutorial::Step_05, &MgrTutorial::Step_06, &MgrTutorial::Step_07, &MgrTutorial::Step_08,
    &MgrTutorial::Step_09, &MgrTutorial::Step_10, &MgrTutorial::Step_11, &MgrTutorial::Step_12,
    &MgrTutorial::Step_13, &MgrTutorial::Step_14, &MgrTutorial::Step_15, &MgrTutorial::Step_16,
    &MgrTutorial::Step_17, &MgrTutorial::Step_18, &MgrTutorial::Step_19, &MgrTutorial::Step_20,
    &MgrTutorial::Step_21, &MgrTutorial::Step_22, &MgrTutorial::Step_23, &MgrTutorial::Step_24,
    &MgrTutorial::Step_25, &MgrTutorial::Step_26, &MgrTutorial::Step_27, &MgrTutorial::Step_28,
    &MgrTutorial::Step_29, &MgrTutorial::Step_30, &MgrTutorial::Step_31, &MgrTutorial::Step_32,
    &MgrTutorial::Step_33, &MgrTutorial::Step_34, &MgrTutorial::Step_35, &MgrTutorial::Step_36};

// A started game (its tutorial loaded from a fresh save), the toast canvas, the analytics SDK's record and
// the lobby's tutorial link, which a test may take away.
class TutorialSteps : public campz::test::GameStartFixture {
protected:
    void SetUp() override {
        GameStartFixture::SetUp();
        StartApp();
        StartGame();
        GameManager::Instance();
        platform::Localization& texts = platform::Localization::Current();
        for (const std::string_view term : kTerms) {
            texts.AddText(texts.currentLanguage(), term, Translated(term));
        }
        link = &platform::GameObject::Create("Lobby").AddComponent<RecordingLobbyLink>();
        ILobby_ResourceDataLink::slot.Fill(*link);
        // Events from starting the game may still be on their way through the pool. They have to
        // land before the clear, or they would turn up in the test's own records.
        DrainAnalytics();
        sdk().ClearEvents();
    }
    void TearDown() override {
        // The slot is static and outlives the fixture, so without this it would still be filled
        // when the next test begins.
        ILobby_ResourceDataLink::slot.Clear();
        GameStartFixture::TearDown();
    }

    MgrTutorial& t() { return *MgrTutorial::Instance(); }
    platform::AnalyticsSdk& sdk() { return engine().System<platform::AnalyticsSdk>(); }
    PanelTextAlram& panel() { return *GameManager::Instance()->_PanelTextAlram; }
    // Empties only the slot. The recorder stays reachable through link, so a test can still check
    // that no call came in, and Fill puts the same one back.
    void Unlink() { ILobby_ResourceDataLink::slot.Clear(); }

    // The promotion made and every button unlocked: no gate holds and the upgrade part stays as it is.
    void Put(int32_t index) {
        MgrTutorial& s = t();
        s.indexTutorial = index;
        s.stateUpgrade = 1;
        // Sets the state fields only. The matching bEnableButton_ fields keep their values, so a
        // test that checks those has to set them itself.
        for (int32_t MgrTutorial::*state :
             {&MgrTutorial::stateButton_Survivor, &MgrTutorial::stateButton_Store,
              &MgrTutorial::stateButton_Arcade, &MgrTutorial::stateButton_BookList,
              &MgrTutorial::stateButton_Dispatch}) {
            s.*state = 1;
        }
    }
    // Forgets what was shown, logged and saved so far.
    void Mark() {
        link->calls.clear();
        // Drained before the clear, in this order: an event still in the pool would otherwise
        // arrive afterwards and be counted for the next action.
        DrainAnalytics();
        sdk().ClearEvents();
        // Box, hold and text each need their own reset: a tutorial toast's box would stay open, a
        // toast cut short would pass its 4 s hold on, and an old text would look like a new toast
        // where none is expected.
        panel().CloseMiddleToastPopup();
        panel().dealyTime = PanelTextAlram::kDefaultHold;
        panel().middleText->text("");
        // Emptied so that a value found later proves a save made since this point.
        store().Current->tutorialData.reset();
    }
    // Two passes: the first waits for the tasks already queued, the second also for tasks which
    // those submitted in turn.
    void DrainAnalytics() {
        for (int i = 0; i < 2; ++i) {
            DrainPool();
        }
    }
    void DrainPool() {
        platform::ThreadPool& pool = engine().pool();
        // Each worker takes one parked task and is held there until all workers and the caller
        // have arrived; with 4 threads the latch counts 5. If tasks are taken in the order of
        // submission, everything queued earlier has finished by then. The latch is shared because
        // the caller may return while workers are still leaving it. Calling this from a pool
        // thread would deadlock, as one parked task would find no free worker.
        auto parked = std::make_shared<std::latch>(static_cast<std::ptrdiff_t>(pool.threadCount()) + 1);
        for (std::size_t i = 0; i < pool.threadCount(); ++i) {
            pool.Submit([parked] { parked->arrive_and_wait(); });
        }
        parked->arrive_and_wait();
    }

    // The events "tutorial_step" since Mark, in the order of their steps (delivery may reorder them).
    Events StepEvents() {
        DrainAnalytics();
        Events events;
        for (const platform::AnalyticsSdkEvent& event : sdk().Events()) {
            if (event.name == "tutorial_step") {
                EXPECT_EQ(event.parameters.size(), 2u);
                EXPECT_EQ(event.parameters.at(0).name, "step");
                EXPECT_EQ(event.parameters.at(1).name, "step_name");
                events.emplace_back(event.parameters.at(0).value, event.parameters.at(1).value);
            }
        }
        // Compared as numbers, since as text "10" would sort before "9". stoi throws on a value
        // that does not start with a number.
        std::sort(events.begin(), events.end(),
                  [](const Event& a, const Event& b) { return std::stoi(a.first) < std::stoi(b.first); });
        return events;
    }
    // The toasts since Mark as the toast canvas shows them: the last one's text stays, a timed one's box
    // closes after its hold (4 seconds for a long one) and a tutorial one's stays open.
    void ExpectToasts(const Toasts& expected, const std::string& where) {
        // These 3 frames get past the one-frame collapse of a used box, so the newest text is up.
        // Toasts shown earlier in the same call have been replaced by then, which is why only the
        // last expected one is checked.
        RunFor(0.05f);
        EXPECT_EQ(panel().middleText->text(), expected.empty() ? "" : Translated(expected.back().term))
            << where;
        if (expected.empty()) {
            return;
        }
        const Kind kind = expected.back().kind;
        EXPECT_FLOAT_EQ(panel().dealyTime, kind == Kind::FourSeconds ? 4.f : PanelTextAlram::kDefaultHold)
            << where;
        // A 4 s toast is gone after 240 + 6 frames and a default one after 120 + 6. The waits of
        // about 258 and 138 frames outlast them, so a box still open is one that stays.
        RunFor(kind == Kind::FourSeconds ? 4.3f : 2.3f);
        EXPECT_FLOAT_EQ(panel().middleRect->transform().localScale().y, kind == Kind::Tutorial ? 1.f : 0.f)
            << where;
    }
    void RunFor(float seconds) {
        // 60 steps make one second and a part of a frame is dropped: 0.05 s gives 3 steps.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.f); ++frame) {
            engine().Step();
        }
    }
    // The tutorial section was saved since Mark, with the live state.
    void ExpectSaved(const std::string& where) {
        const std::optional<GameData::TutorialData>& saved = store().Current->tutorialData;
        ASSERT_TRUE(saved.has_value()) << where;
        // Compared with the live state, so a save taken before the index moved on fails here.
        EXPECT_EQ(saved->indexTutorial, t().indexTutorial) << where;
        EXPECT_EQ(saved->stateButton_Store, t().stateButton_Store) << where;
        EXPECT_EQ(saved->indexTutorial_Upgrade, t().indexTutorial_Upgrade) << where;
    }
    bool Saved() { return store().Current->tutorialData.has_value(); }

    RecordingLobbyLink* link = nullptr;
};

TEST_F(TutorialSteps,
       AFreshDevicesFirstLobbyEntrySavesArcadeOnlyThenLogsTheFirstStepThenAsksForTheFirstHand) {
    Calls order;
    // Runs inside each lobby call and so sees the save and the events as they are at that moment.
    // This pins the order: the save, Action_Step01, the event of the first step, Action_Step02.
    link->onCall = [&](std::string_view call) {
        order.emplace_back(call);
        if (call == "Action_Step01") {
            const std::optional<GameData::TutorialData>& saved = store().Current->tutorialData;
            ASSERT_TRUE(saved.has_value());
            EXPECT_EQ(saved->indexTutorial, 0);
            EXPECT_EQ(
                (std::array{saved->stateButton_Survivor, saved->stateButton_Store, saved->stateButton_Arcade,
                            saved->stateButton_BookList, saved->stateButton_Dispatch}),
                (std::array{0, 0, 1, 0, 0}));
            EXPECT_EQ(
                (std::array{t().bEnableButton_Survivor, t().bEnableButton_Store, t().bEnableButton_Arcade,
                            t().bEnableButton_BookList, t().bEnableButton_Dispatch}),
                (std::array{false, false, true, false, false}));
            EXPECT_TRUE(StepEvents().empty());
        }
        if (call == "Action_Step02") {
            EXPECT_EQ(StepEvents(), (Events{{"0", "start"}}));
        }
    };
    t().SetData();
    // Action_Step02 comes within the same SetData because the link answers Action_Step01 by
    // clearing the first step; this is also why the index ends at 1 and not at 0.
    EXPECT_EQ(order, (Calls{"Action_Step01", "Action_Step02", "SetData"}));
    EXPECT_EQ(t().indexTutorial, 1);
    EXPECT_EQ(t().indexTutorialEnd, 36);
    WaitForStoredCurrent();
    // The stored save holds the state after the clear, not the 0 that was saved on entering the
    // first step.
    EXPECT_EQ((*StoredSave())["tutorialData"]["indexTutorial"], 1);
    EXPECT_EQ((*StoredSave())["tutorialData"]["stateButton_Arcade"], 1);
}

TEST_F(TutorialSteps, SetDataDoesNothingBeforeTheStateIsLoaded) {
    t().bLoadData = false;
    // 35 differs from the 36 that SetData writes, so finding it unchanged shows that the end was
    // not touched either.
    t().indexTutorialEnd = 35;
    t().indexTutorial = 3;
    Mark();
    t().SetData();
    EXPECT_EQ(t().indexTutorial, 3);
    EXPECT_EQ(t().indexTutorialEnd, 35);
    EXPECT_TRUE(link->calls.empty());
    EXPECT_TRUE(StepEvents().empty());
    EXPECT_FALSE(Saved());

    t().bLoadData = true;
    Put(16);
    t().SetData();
    EXPECT_EQ(t().indexTutorialEnd, 36);
    EXPECT_EQ(link->calls, (Calls{"Action_Step17", "SetData"}));
}

// A lobby entry at each index, with every gate open and the promotion made.
TEST_F(TutorialSteps, StartStepResumesEachIndexAtItsBlockWithItsEntryItsToastsAndItsResumeAction) {
    // The indexes from first to last form a block with one place to resume: index 9 lies in 6 to
    // 10 and goes back to 6.
    struct Case {
        int32_t first, last;
        int32_t after;  // with the link
        Calls calls;
        Toasts toasts;
        Events events;
        int32_t afterAlone;  // without it
        bool clearsAlone;    // an event and a save without the link too
    };
    const Kind four = Kind::FourSeconds;
    // Where an action stands twice, the step's own entry made the first call and the resume action
    // repeats it. Index 24 goes back to 23: Step_24 calls Action_Step24 with its timed toast, then
    // the resume calls it again with a 4 s toast. Action_Step07 comes from the resume alone, as
    // Entries() has nothing for that step. Indexes 33 and 34 are cleared on the spot, which logs
    // their event and moves one on.
    const std::vector<Case> cases = {
        {0,
         5,
         1,
         {"Action_Step01", "Action_Step02"},
         {{Kind::Tutorial, "튜토리얼_STEP 5"}},
         {{"0", "start"}},
         0,
         false},
        {6, 10, 6, {"Action_Step07"}, {}, {}, 6, false},
        {11, 15, 11, {"Action_Step12"}, {}, {}, 11, false},
        {16, 20, 16, {"Action_Step17"}, {}, {}, 16, false},
        {21, 22, 21, {"Action_Step22", "Action_Step22"}, {{four, "튜토리얼_STEP 21"}}, {}, 21, false},
        {23,
         24,
         23,
         {"Action_Step24", "Action_Step24"},
         {{Kind::Timed, "튜토리얼_STEP 23"}, {four, "튜토리얼_STEP 23"}},
         {},
         23,
         false},
        {25,
         26,
         25,
         {"Action_Step26", "Action_Step26"},
         {{Kind::Timed, "튜토리얼_STEP 25"}, {four, "튜토리얼_STEP 25"}},
         {},
         25,
         false},
        {27, 27, 27, {"Action_Step28"}, {}, {}, 27, false},
        {28, 28, 28, {"Action_Step29"}, {}, {}, 28, false},
        {29, 29, 29, {"Action_Step30"}, {}, {}, 29, false},
        {30, 30, 30, {}, {}, {}, 30, false},
        {31, 31, 31, {"Action_Step32"}, {}, {}, 31, false},
        {32, 32, 32, {}, {}, {}, 32, false},
        {33, 33, 34, {}, {}, {{"33", "friend_unlock"}}, 34, true},
        {34, 34, 35, {}, {}, {{"34", "arcade_unlock"}}, 35, true},
        {35, 35, 35, {"Action_Step36"}, {}, {}, 35, false},
        {36, 36, 36, {}, {}, {}, 36, false},
    };
    for (const Case& c : cases) {
        for (int32_t index = c.first; index <= c.last; ++index) {
            const std::string where = "index " + std::to_string(index);
            // Needed in each round, since the second half of the round before emptied the slot.
            ILobby_ResourceDataLink::slot.Fill(*link);
            Put(index);
            Mark();
            t().StartStep();
            EXPECT_EQ(t().indexTutorial, c.after) << where;
            EXPECT_EQ(t().indexTutorialEnd, 36) << where;
            EXPECT_EQ(link->calls, c.calls) << where;
            EXPECT_EQ(StepEvents(), c.events) << where;
            // Indexes 0 to 5 go back to the first step, which saves when it is entered. Elsewhere
            // a save comes with a cleared step, and that leaves an event too.
            EXPECT_EQ(Saved(), index <= 5 || !c.events.empty()) << where;
            ExpectToasts(c.toasts, where);

            // State and records are set afresh, as the run with the link may have moved the index.
            // Without the link the first block stays at 0, because nothing clears the first step.
            Unlink();
            Put(index);
            Mark();
            t().StartStep();
            EXPECT_EQ(t().indexTutorial, c.afterAlone) << where << " alone";
            EXPECT_TRUE(link->calls.empty()) << where << " alone";
            EXPECT_EQ(StepEvents(), c.clearsAlone ? c.events : Events{}) << where << " alone";
            EXPECT_EQ(Saved(), index <= 5 || c.clearsAlone) << where << " alone";
            ExpectToasts({}, where + " alone");
        }
    }
}

TEST_F(TutorialSteps, StartStepShowsAnUnlockOnlyOnceItsButtonIsUnlocked) {
    const std::vector<std::pair<int32_t, int32_t MgrTutorial::*>> gates = {
        {28, &MgrTutorial::stateButton_Survivor},
        {29, &MgrTutorial::stateButton_BookList},
        {31, &MgrTutorial::stateButton_Store},
        {35, &MgrTutorial::stateButton_Dispatch}};
    for (const auto& [index, gate] : gates) {
        Put(index);
        // Put has opened every gate and only this one is closed again, so the silence can be laid
        // to it: with the survivor button unlocked, index 28 calls Action_Step29.
        t().*gate = 0;
        Mark();
        t().StartStep();
        EXPECT_EQ(t().indexTutorial, index);
        EXPECT_TRUE(link->calls.empty()) << "index " << index;
    }
}

TEST_F(TutorialSteps, WhileThePromotionIsNotMadeEveryLobbyEntryStartsTheUpgradePartAgain) {
    struct Case {
        int32_t survivor, promoted;
        int32_t after, upgradeAfter;
        Calls calls;
    };
    // Only the first row restarts the part: the survivor button is unlocked and the promotion
    // still to be made. The main index falls from 31 to 28 and the upgrade index from 3 to 0, with
    // or without the link.
    const std::vector<Case> cases = {
        {1, 0, 28, 0, {"Action_Step29", "Action_Step29"}},
        {0, 0, 31, 3, {}},
        {1, 1, 31, 3, {}},
        {0, 1, 31, 3, {}},
    };
    for (const Case& c : cases) {
        for (const bool linked : {true, false}) {
            const std::string where = "survivor " + std::to_string(c.survivor) + ", promoted " +
                                      std::to_string(c.promoted) + (linked ? "" : ", alone");
            if (linked) {
                ILobby_ResourceDataLink::slot.Fill(*link);
            } else {
                Unlink();
            }
            Put(31);
            // With the store locked, index 31 has nothing of its own to show, so a recorded call
            // can only come from the upgrade part.
            t().stateButton_Store = 0;
            t().stateButton_Survivor = c.survivor;
            t().stateUpgrade = c.promoted;
            t().indexTutorial_Upgrade = 3;
            Mark();
            t().StartStep();
            EXPECT_EQ(t().indexTutorial, c.after) << where;
            EXPECT_EQ(t().indexTutorial_Upgrade, c.upgradeAfter) << where;
            EXPECT_EQ(link->calls, linked ? c.calls : Calls{}) << where;
        }
    }
}

// The key-point guide is made only when the wall's upgrade clears: a lobby entry that left it unanswered
// shows it again, and its button moves on.
TEST_F(TutorialSteps, ALobbyEntryAtTheKeyPointGuideShowsItAgainSoItsButtonCanClearTheStep) {
    Put(27);
    Mark();
    t().SetData();
    EXPECT_EQ(link->calls, (Calls{"Action_Step28", "SetData"}));
    t().ClearStep();  // the guide's button
    EXPECT_EQ(t().indexTutorial, 28);
    EXPECT_EQ(StepEvents(), (Events{{"27", "guide_complete"}}));
}

TEST_F(TutorialSteps, TheTutorialIsOverAtThirtySixAlsoAfterTheLobbySetsTheEnd) {
    Put(35);
    EXPECT_FALSE(t().IsTutorialOver());
    t().indexTutorial = 36;
    // Index 35 is the last step, so 36 is one past it and means that the tutorial is finished.
    EXPECT_TRUE(t().IsTutorialOver());
    t().SetData();
    EXPECT_EQ(t().indexTutorialEnd, 36);
    EXPECT_TRUE(t().IsTutorialOver());
}

TEST_F(TutorialSteps, ClearStepLogsTheStepMovesOnAndSaves) {
    // What a clear does besides logging and saving: Entry enters the next step with its action and
    // toast, Index only counts on, Store counts on and unlocks the store, and Stay leaves the
    // index as it is.
    enum class Move { Entry, Index, Store, Stay };
    const std::array<std::string_view, 36> names = {
        "start",          "need_water",    "select_stream",  "map_info",        "first_battle",
        "battle_clear",   "need_food",     "select_farm",    "farm_info",       "second_battle",
        "second_clear",   "help_event",    "rescue_mission", "rescue_info",     "third_battle",
        "third_clear",    "need_material", "select_alley",   "alley_info",      "fourth_battle",
        "fourth_clear",   "water_tank",    "water_upgrade",  "food_storage",    "food_upgrade",
        "fence",          "fence_upgrade", "guide_complete", "survivor_unlock", "book_unlock",
        "review",         "store_unlock",  "product_promo",  "friend_unlock",   "arcade_unlock",
        "dispatch_unlock"};
    // The ranges are the indexes whose next step has an action in Entries(): 0 to 3 lead to
    // Step_02 to Step_05. The gaps between them, such as 4 and 5, only count on.
    const auto moveOf = [](int32_t index) {
        for (const auto& [first, last] :
             std::vector<std::pair<int32_t, int32_t>>{{0, 3}, {6, 8}, {11, 13}, {16, 18}, {20, 26}}) {
            if (index >= first && index <= last) {
                return Move::Entry;
            }
        }
        return index == 30 ? Move::Store : index >= 36 ? Move::Stay : Move::Index;
    };
    // Runs past the 36 names on purpose: 36 and 37 are still logged, as "step_36" and "step_37",
    // and saved, although the index no longer moves.
    for (int32_t index = 0; index <= 37; ++index) {
        const std::string where = "index " + std::to_string(index);
        const Move move = moveOf(index);
        Put(index);
        // Locks the store that Put has opened and sets an end other than 36, so that the unlock at
        // index 30 and the end of 36 can only come from ClearStep.
        t().stateButton_Store = 0;
        t().bEnableButton_Store = false;
        t().indexTutorialEnd = 35;
        Mark();
        t().ClearStep();
        const std::string name = index < 36 ? std::string(names[static_cast<std::size_t>(index)])
                                            : "step_" + std::to_string(index);
        EXPECT_EQ(StepEvents(), (Events{{std::to_string(index), name}})) << where;
        EXPECT_EQ(t().indexTutorial, move == Move::Stay ? index : index + 1) << where;
        EXPECT_EQ(t().indexTutorialEnd, 36) << where;
        EXPECT_EQ(t().stateButton_Store == 1 && t().bEnableButton_Store, move == Move::Store) << where;
        const Entry none;
        const Entry& shown = move == Move::Entry ? Entries()[static_cast<std::size_t>(index + 1)] : none;
        EXPECT_EQ(link->calls, shown.calls) << where;
        ExpectSaved(where);
        ExpectToasts(shown.toasts, where);
    }
}

TEST_F(TutorialSteps, EachStepEntrySetsItsIndexAndShowsItsToastAndItsHandOnlyWithTheLobbyLink) {
    // Starts at 1 because Step_01 saves and, with the link, is cleared at once, which the checks
    // below rule out.
    for (std::size_t step = 1; step < kStepEntries.size(); ++step) {
        for (const bool linked : {true, false}) {
            const std::string where = "Step_" + std::to_string(step + 1) + (linked ? "" : " alone");
            if (linked) {
                ILobby_ResourceDataLink::slot.Fill(*link);
            } else {
                Unlink();
            }
            // The expected results run from 1 to 35, so starting from 0 shows that the step sets
            // its index itself.
            Put(0);
            Mark();
            (t().*kStepEntries[step])();
            EXPECT_EQ(t().indexTutorial, static_cast<int32_t>(step)) << where;
            EXPECT_EQ(link->calls, linked ? Entries()[step].calls : Calls{}) << where;
            // Entering one of these steps neither logs nor saves; ClearStep does both.
            EXPECT_TRUE(StepEvents().empty()) << where;
            EXPECT_FALSE(Saved()) << where;
            ExpectToasts(linked ? Entries()[step].toasts : Toasts{}, where);
        }
    }
}

TEST_F(TutorialSteps, TheFirstStepLocksEveryButtonButArcadeSavesAndLetsTheLinkClearItAtOnce) {
    Put(30);
    // Put does not set these two, so they are switched on by hand to show that the first step
    // turns them off.
    t().bEnableButton_Store = true;
    t().bEnableButton_Dispatch = true;
    Mark();
    t().Step_01();
    EXPECT_EQ(link->calls, (Calls{"Action_Step01", "Action_Step02"}));
    EXPECT_EQ(t().indexTutorial, 1);
    EXPECT_EQ(StepEvents(), (Events{{"0", "start"}}));
    ExpectSaved("linked");
    EXPECT_EQ(store().Current->tutorialData->stateButton_Survivor, 0);
    EXPECT_EQ(store().Current->tutorialData->stateButton_Arcade, 1);
    EXPECT_FALSE(t().bEnableButton_Store || t().bEnableButton_Dispatch || t().bEnableButton_Survivor ||
                 t().bEnableButton_BookList);
    EXPECT_TRUE(t().bEnableButton_Arcade);

    Unlink();
    Put(30);
    Mark();
    t().Step_01();
    // With no link to clear it, the step stays current: its state is saved, but no event is
    // logged.
    EXPECT_EQ(t().indexTutorial, 0);
    EXPECT_EQ(t().stateButton_Dispatch, 0);
    ExpectSaved("alone");
    EXPECT_TRUE(StepEvents().empty());
}

TEST_F(TutorialSteps, TheRescueMapsToastHoldsFourSeconds) {
    Put(12);
    Mark();
    t().Step_13();
    platform::Transform& box = panel().middleRect->transform();
    // 3.8 s are 228 frames, short of the 240 of the hold; a default toast would have closed after
    // 126. The further 30 frames make 258, past the 246 at which this one is shut.
    RunFor(3.8f);
    EXPECT_FLOAT_EQ(box.localScale().y, 1.f);
    EXPECT_EQ(panel().middleText->text(), Translated("튜토리얼_STEP 29"));
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(box.localScale().y, 0.f);
}

TEST_F(TutorialSteps, TheUpgradePartStartsAtTheLevelUpUnlessItWasMadeAndNeedsTheLobby) {
    struct Case {
        int32_t levelUp;
        bool linked;
        int32_t after;
        Calls calls;
        bool saves;
    };
    // With the level-up still to be made, the part starts at 0 and needs the lobby: without the
    // link nothing changes and nothing is saved. With it made, the first placement is skipped, so
    // the index goes to 1 and is saved even without the link.
    const std::vector<Case> cases = {
        {0, true, 0, {"Action_Upgrade_Step01"}, true},
        {0, false, 3, {}, false},
        {1, true, 1, {"Action_Upgrade_Step02"}, true},
        {1, false, 1, {}, true},
    };
    for (const Case& c : cases) {
        const std::string where = "level-up " + std::to_string(c.levelUp) + (c.linked ? "" : ", alone");
        if (c.linked) {
            ILobby_ResourceDataLink::slot.Fill(*link);
        } else {
            Unlink();
        }
        Put(28);
        t().stateLevelUp = c.levelUp;
        // 3 is neither of the two starting places, 0 and 1, so it gives away a call that left the
        // index alone.
        t().indexTutorial_Upgrade = 3;
        Mark();
        t().Step_Upgrade_01();
        EXPECT_EQ(t().indexTutorial_Upgrade, c.after) << where;
        EXPECT_EQ(link->calls, c.calls) << where;
        EXPECT_EQ(Saved(), c.saves) << where;
        if (c.saves) {
            ExpectSaved(where);
        }
    }
}

TEST_F(TutorialSteps, ClearStepUpgradeMovesThroughTheFivePlacementsAndNoFurther) {
    // An empty list also stands for "no move and no save". From 1 the index goes to 2, the third
    // placement, hence Action_Upgrade_Step03. 4 is the fifth and last, so 4 and anything beyond it
    // stay as they are.
    const std::vector<std::pair<int32_t, Calls>> cases = {{0, {"Action_Upgrade_Step02"}},
                                                          {1, {"Action_Upgrade_Step03"}},
                                                          {2, {"Action_Upgrade_Step04"}},
                                                          {3, {"Action_Upgrade_Step05"}},
                                                          {4, {}},
                                                          {5, {}}};
    for (const auto& [from, calls] : cases) {
        const std::string where = "upgrade index " + std::to_string(from);
        Put(28);
        t().indexTutorial_Upgrade = from;
        Mark();
        t().ClearStepUpgrade();
        EXPECT_EQ(link->calls, calls) << where;
        EXPECT_EQ(t().indexTutorial_Upgrade, calls.empty() ? from : from + 1) << where;
        EXPECT_EQ(t().indexTutorial, 28) << where;
        EXPECT_EQ(Saved(), !calls.empty()) << where;
        if (!calls.empty()) {
            ExpectSaved(where);
        }
        // The placements' own toasts are the link's: the machine shows none.
        ExpectToasts({}, where);
    }
}

}  // namespace
