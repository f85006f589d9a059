/*
 * Drives the popup manager through creation, lookup, closing and queueing, and checks its UI,
 * system, ignore and queue lists by the labels of the popups in them. Popups come from the
 * fixture's templates, which have no animation, so a close takes effect within the call and most
 * checks need no engine step. One group of tests records the totals the manager reports and
 * follows single popups; the other fills all four lists the same way for each case, runs one
 * action and compares its answer and what remains. Steps are needed where objects are destroyed,
 * since that happens at the end of a frame.
 */
#include "framework_services/ui_runtime/popup/PopupManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/scene/Object.h"
#include "tests/framework_services/ui_runtime/popup/PopupFixture.h"

namespace {

using campz::test::PanelSpec;
using campz::test::TestPopup;
using OrvaneAsset::PopupBase;
using OrvaneAsset::PopupManager;
using OrvaneAsset::PopupSameType;
using OrvaneAsset::PopupType;

class PopupManagerTest : public campz::test::PopupFixture {
protected:
    // Every total OnPopupCountChanged reports while the test runs.
    void WatchCounts() {
        // Only changes after this call are recorded, so a test calls it before the popups it wants
        // counted.
        watch_ = manager().OnPopupCountChanged().Subscribe(
            [this](std::int32_t total) { counts.push_back(total); });
    }

    std::vector<std::int32_t> counts;

private:
    // Held as a member so that the subscription outlives WatchCounts. Being declared after counts,
    // it is destroyed before the vector its callback writes to.
    platform::Subscription watch_;
};

TEST_F(PopupManagerTest, CreateMakesTheTemplateOfTheTypesTextUnderTheManagerAndFilesItByKind) {
    WatchCounts();
    TestPopup* ui = Open("UiPopup", "ui");
    // Created without being shown, yet it is filed in its list and counted like the others.
    TestPopup* system = Open("SystemPopup", "system", false);
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(system, nullptr);
    // A type without a text is looked up by its number, so PopupType{7} needs a template named
    // "7".
    RegisterPopup("7", PopupSameType::Ignore);
    PopupBase* unnamed = manager().Create(PopupType{7}, true, false);
    ASSERT_NE(unnamed, nullptr);

    EXPECT_EQ(unnamed->PopupType, PopupType{7});
    EXPECT_EQ(ui->gameObject().parent(), &manager().gameObject());
    EXPECT_EQ(unnamed->gameObject().GetSiblingIndex(), 0u) << "the newest popup comes first";
    EXPECT_TRUE(ui->shown());
    EXPECT_FALSE(system->shown());
    EXPECT_EQ(Labels(manager().popupUI), std::vector<std::string>{"ui"});
    EXPECT_EQ(Labels(manager().popupSystem), std::vector<std::string>{"system"});
    EXPECT_EQ(manager().popupIgnore.Count(), 1u);
    // The total runs over all lists: one UI popup, then one system popup, then one ignore popup.
    EXPECT_EQ(counts, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_FALSE(manager().IsNotOpenPopup());
    EXPECT_FALSE(manager().IsNotOpenUiPopup());
}

TEST_F(PopupManagerTest, QueueKindMadeWithoutQueueingIsShownInNoListButCounted) {
    WatchCounts();
    TestPopup* popup = Open("QueuePopup", "loose");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->shown());
    EXPECT_TRUE(manager().IsNotOpenPopup());
    // The creation is reported even though the total stays at 0, because the popup entered no
    // list.
    EXPECT_EQ(counts, std::vector<std::int32_t>{0});
}

// Covers two failures: a path with no template, and a template whose object carries no popup
// component. Both return null, log the path as an error and report no count.
TEST_F(PopupManagerTest, MissingTemplateOrOneWithoutPopupGivesNoneAndFilesNothing) {
    engine().templates().Register("_UI/Popup/Bare", [](platform::GameObject& root) { root.name("bare"); });
    WatchCounts();
    platform::LogCapture log;

    EXPECT_EQ(manager().Create(PopupType{1, "Nowhere"}, true, false), nullptr);
    EXPECT_EQ(manager().Create(PopupType{2, "Bare"}, true, false), nullptr);
    // The copy made from the bare template is destroyed only when the frame ends, so the search
    // for it below needs this step.
    engine().Step();

    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "_UI/Popup/Nowhere"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "_UI/Popup/Bare"));
    EXPECT_TRUE(manager().IsNotOpenPopup());
    EXPECT_TRUE(counts.empty());
    EXPECT_EQ(platform::GameObject::Find("bare"), nullptr) << "the stray copy is destroyed";
}

// Tries a value above the known kinds through Create and one below them through CloseAllByType.
TEST_F(PopupManagerTest, AKindOutsideTheFourIsRefused) {
    RegisterPopup("Odd", static_cast<PopupSameType>(7));
    EXPECT_THROW(manager().Create(PopupType{1, "Odd"}, true, false), std::out_of_range);
    try {
        manager().CloseAllByType(static_cast<PopupSameType>(-1));
        // Reached only when nothing was thrown. The call is wrapped by hand, not in EXPECT_THROW,
        // so that the message can be searched for the parameter's name.
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("popupSameType"), std::string::npos);
    }
}

// One type, A, met in every list, beside B and C:
//   popupUI [u1 A, u2 B, u3 A]   popupSystem [s1 A, s2 B]   popupIgnore [i1 A, i2 C]   popupQueue [q1 A, q2
//   A]
// u2, s1 and i1 are closed by CheckClosePopup. Popups without animation leave their lists at once.
const PopupType kA{1, "A"};
const PopupType kB{2, "B"};
// Has no text, so the case that closes PopupType{3} finds i2 by number alone.
const PopupType kC{3};
// No popup is given this type; it serves the lookup that must find nothing.
const PopupType kD{4, "D"};

// Labels expected in each list, in list order. A list left out of the braces is expected to be
// empty.
struct Lists {
    std::vector<std::string> ui, system, ignore, queue;
};

// One action on the full lists, with the answer it gives and the labels that remain afterwards.
struct CloseCase {
    const char* name;
    // The popup found or "true"/"false" for the closes that report; "" when there is no answer.
    std::function<std::string(PopupManager&)> run;
    std::string answer;
    Lists after;
};

// Turns a missing popup into "none", so that several lookups can be joined into one answer string.
std::string LabelOf(const PopupBase* popup) {
    return popup != nullptr ? popup->gameObject().name() : "none";
}

// The state SetUp leaves behind. Cases reuse its parts for the lists their action must not touch,
// so it has to change together with SetUp.
const Lists kFull{{"u1", "u2", "u3"}, {"s1", "s2"}, {"i1", "i2"}, {"q1", "q2"}};

class PopupCloseAndLookUp : public campz::test::PopupFixture,
                            public ::testing::WithParamInterface<CloseCase> {
protected:
    // The fixture's constructor has already registered the plain templates; this adds three marked
    // to be closed by CheckClosePopup. Opening order matters, because the cases depend on which
    // popup is first or last in its list.
    void SetUp() override {
        RegisterPopup("UiClosing", PopupSameType::UI, true);
        RegisterPopup("SystemClosing", PopupSameType::System, true);
        RegisterPopup("IgnoreClosing", PopupSameType::Ignore, true);
        // The popup is created as type 900 and filed by its template's kind, and only then given
        // type A. That is how one type can stand in several lists.
        Open("UiPopup", "u1", true, false, kA);
        Open("UiClosing", "u2", true, false, kB);
        Open("UiPopup", "u3", true, false, kA);
        Open("SystemClosing", "s1", true, false, kA);
        Open("SystemPopup", "s2", true, false, kB);
        Open("IgnoreClosing", "i1", true, false, kA);
        Open("IgnorePopup", "i2", true, false, kC);
        // Both are queued, so q1 is shown and q2 waits behind it.
        Open("QueuePopup", "q1", true, true, kA);
        Open("QueuePopup", "q2", true, true, kA);
    }
};

TEST_P(PopupCloseAndLookUp, ClosesAndFindsInTheListsOrder) {
    const std::string answer = GetParam().run(manager());
    EXPECT_EQ(answer, GetParam().answer);
    const Lists& after = GetParam().after;
    EXPECT_EQ(Labels(manager().popupUI), after.ui);
    EXPECT_EQ(Labels(manager().popupSystem), after.system);
    EXPECT_EQ(Labels(manager().popupIgnore), after.ignore);
    EXPECT_EQ(Labels(manager().popupQueue), after.queue);
}

INSTANTIATE_TEST_SUITE_P(
    PopupManager, PopupCloseAndLookUp,
    ::testing::Values(CloseCase{"CloseByPopupTypeClosesTheFirstOfTheTypeInEachListButTheQueue",
                                [](PopupManager& m) {
                                    // Removes u1, s1 and i1. The second A in the UI list, u3,
                                    // stays, and so do both queued popups although they are of
                                    // type A.
                                    m.CloseByPopupType(kA);
                                    return std::string();
                                },
                                "",
                                {{"u2", "u3"}, {"s2"}, {"i2"}, {"q1", "q2"}}},
                      CloseCase{"CloseByPopupTypeOfAnUnnamedValue",
                                [](PopupManager& m) {
                                    m.CloseByPopupType(PopupType{3});
                                    return std::string();
                                },
                                "",
                                {kFull.ui, kFull.system, {"i1"}, kFull.queue}},
                      CloseCase{
                          "CloseLastPopupTakesTheSystemListFirst",
                          [](PopupManager& m) { return std::string(m.CloseLastPopup() ? "true" : "false"); },
                          "true",
                          {kFull.ui, {"s1"}, kFull.ignore, kFull.queue}},
                      CloseCase{"CloseLastPopupThenTheUiList",
                                [](PopupManager& m) {
                                    // With no system popups left, the close falls to the newest UI
                                    // popup, u3.
                                    m.CloseAllByType(PopupSameType::System);
                                    return std::string(m.CloseLastPopup() ? "true" : "false");
                                },
                                "true",
                                {{"u1", "u2"}, {}, kFull.ignore, kFull.queue}},
                      CloseCase{"CloseLastPopupNeverClosesTheIgnoreListOrTheQueue",
                                [](PopupManager& m) {
                                    // Only ignore and queue popups remain after these two calls,
                                    // so there is nothing CloseLastPopup may close and it answers
                                    // false.
                                    m.CloseAllByType(PopupSameType::System);
                                    m.CloseAllByType(PopupSameType::UI);
                                    return std::string(m.CloseLastPopup() ? "true" : "false");
                                },
                                "false",
                                {{}, {}, kFull.ignore, kFull.queue}},
                      CloseCase{"CloseAllEmptiesEveryList",
                                [](PopupManager& m) {
                                    m.CloseAll();
                                    return std::string(m.IsNotOpenPopup() ? "true" : "false");
                                },
                                "true",
                                {}},
                      CloseCase{"CloseAllByTypeEmptiesOneList",
                                [](PopupManager& m) {
                                    // Closing q1 moves the queue on to q2, so the list must be
                                    // emptied past the popup that has just come to its head.
                                    m.CloseAllByType(PopupSameType::Queue);
                                    return std::string();
                                },
                                "",
                                {kFull.ui, kFull.system, kFull.ignore, {}}},
                      CloseCase{"CheckClosePopupClosesTheMarkedOnesOfTheUiAndSystemLists",
                                [](PopupManager& m) {
                                    // u2 and s1 go. i1 carries the same mark but stays, as the
                                    // ignore list isn't looked at.
                                    m.CheckClosePopup();
                                    return std::string();
                                },
                                "",
                                {{"u1", "u3"}, {"s2"}, kFull.ignore, kFull.queue}},
                      CloseCase{"IsActivePopupTakesTheFirstInUiThenSystemThenIgnore",
                                [](PopupManager& m) {
                                    // Type A is in every list and gives u1; type C is only in the
                                    // ignore list and gives i2; type D is in none.
                                    return LabelOf(m.IsActivePopup(kA)) + " " + LabelOf(m.IsActivePopup(kC)) +
                                           " " + LabelOf(m.IsActivePopup(kD));
                                },
                                "u1 i2 none", kFull},
                      CloseCase{"CurrentPopupByTypePrefersTheUiList",
                                [](PopupManager& m) {
                                    // Type B stands in both lists, as u2 and s2, and the UI one
                                    // wins.
                                    return LabelOf(m.CurrentPopupByType(kA)) + " " +
                                           LabelOf(m.CurrentPopupByType(kB));
                                },
                                "u1 u2", kFull},
                      CloseCase{"GetActivePopupPrefersTheLastInTheSystemListAndSkipsTheIgnoreList",
                                [](PopupManager& m) {
                                    // Without system popups the search ends at u3, the last A in
                                    // the UI list, not at u1. Once s3 is added it comes before u3.
                                    // Type C exists only in the ignore list, so its lookup gives
                                    // none.
                                    m.CloseAllByType(PopupSameType::System);
                                    const std::string withoutSystem = LabelOf(m.GetActivePopup(kA));
                                    // Made through the manager because a case receives nothing
                                    // else; it is type 900 until its type is set below.
                                    PopupBase* s3 = m.Create({900, "SystemPopup"}, true, false);
                                    s3->gameObject().name("s3");
                                    s3->PopupType = kA;
                                    return withoutSystem + " " + LabelOf(m.GetActivePopup(kA)) + " " +
                                           LabelOf(m.GetActivePopup(kC));
                                },
                                "u3 s3 none",
                                {kFull.ui, {"s3"}, kFull.ignore, kFull.queue}},
                      CloseCase{"CreateOnlyLastPopupClosesAnOpenOneOfTheTypeFirst",
                                [](PopupManager& m) {
                                    // u4 keeps type 900, so it is the one closed before u5 is
                                    // made. u1 to u3 came from the same template but were given
                                    // other types, so they stay.
                                    m.Create({900, "UiPopup"}, true, false)->gameObject().name("u4");
                                    m.CreateOnlyLastPopup({900, "UiPopup"})->gameObject().name("u5");
                                    return std::string();
                                },
                                "",
                                {{"u1", "u2", "u3", "u5"}, kFull.system, kFull.ignore, kFull.queue}}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

TEST_F(PopupManagerTest, CountChangesReportTheTotalAfterEachChange) {
    WatchCounts();
    TestPopup* ui = Open("UiPopup", "ui");
    Open("QueuePopup", "q", true, true);
    // Not queued, so it enters no list, but its creation is still reported.
    Open("QueuePopup", "loose");
    ui->Close();
    manager().CloseAllByType(PopupSameType::Queue);
    // Each close raises the count when the popup leaves its list, and RemoveList once more after the close.
    EXPECT_EQ(counts, (std::vector<std::int32_t>{1, 2, 2, 1, 0, 0}));
}

// Each Close shows the next popup before it returns, so no engine step is needed between the
// checks.
TEST_F(PopupManagerTest, QueueShowsOnePopupAtATimeAsEachCloses) {
    TestPopup* first = Open("QueuePopup", "q1", true, true);
    TestPopup* second = Open("QueuePopup", "q2", true, true);
    TestPopup* third = Open("QueuePopup", "q3", true, true);
    EXPECT_TRUE(first->shown());
    EXPECT_FALSE(second->shown());
    EXPECT_FALSE(third->shown());

    first->Close();
    EXPECT_TRUE(second->shown());
    EXPECT_FALSE(third->shown());
    second->Close();
    EXPECT_TRUE(third->shown());
    EXPECT_EQ(Labels(manager().popupQueue), std::vector<std::string>{"q3"});
}

// Being at the head isn't enough to be shown: a popup queued with isShow false stays hidden while
// frames pass, until a removal moves the queue on.
TEST_F(PopupManagerTest, UnshownQueuedPopupWaitsForAQueuePopupToBeRemoved) {
    TestPopup* waiting = Open("QueuePopup", "waiting", false, true);
    EXPECT_FALSE(waiting->shown());
    engine().RunFrames(3);
    EXPECT_FALSE(waiting->shown());

    // This popup was never in the queue itself. Closing one of the queue kind is enough to show
    // the one that waits.
    Open("QueuePopup", "loose")->Close();
    EXPECT_TRUE(waiting->shown());
}

TEST_F(PopupManagerTest, QueuedPopupOfAnotherKindLeavesTheQueueAndTheQueueMovesOn) {
    // Of the UI kind but created with isQueue true, so it takes the head of the queue and holds
    // back the popup behind it.
    TestPopup* ui = Open("UiPopup", "queued ui", true, true);
    TestPopup* next = Open("QueuePopup", "next", true, true);
    ASSERT_TRUE(ui->shown());

    ui->Close();
    EXPECT_EQ(Labels(manager().popupQueue), std::vector<std::string>{"next"});
    EXPECT_TRUE(next->shown());
}

TEST_F(PopupManagerTest, PopupDestroyedByOtherMeansIsGoneEverywhereAndTheQueueMovesOn) {
    WatchCounts();
    TestPopup* ui = Open("UiPopup", "ui", true, false, PopupType{5});
    TestPopup* head = Open("QueuePopup", "head", true, true);
    TestPopup* next = Open("QueuePopup", "next", true, true);
    // Drops the totals from the three openings, so that only those caused by the destruction are
    // compared.
    counts.clear();

    // Neither popup is closed; their objects are destroyed directly, which the manager must notice
    // by itself.
    platform::Object::Destroy(ui->gameObject());
    platform::Object::Destroy(head->gameObject());
    engine().Step();

    EXPECT_EQ(manager().IsActivePopup(PopupType{5}), nullptr);
    EXPECT_TRUE(manager().IsNotOpenUiPopup());
    EXPECT_EQ(Labels(manager().popupQueue), std::vector<std::string>{"next"});
    EXPECT_TRUE(next->shown());
    // Three popups were listed: losing ui leaves 2 and losing head leaves 1. Showing next adds no
    // report.
    EXPECT_EQ(counts, (std::vector<std::int32_t>{2, 1}));
}

// The popups are children of the manager's object and go with it. Removing the head at that moment
// must not log anything, even though another popup is waiting in the queue.
TEST_F(PopupManagerTest, DestroyingTheManagerTakesItsPopupsQuietly) {
    Open("QueuePopup", "head", true, true);
    Open("QueuePopup", "next", true, true);
    // Capturing starts after the popups are open, so that only lines logged during the destruction
    // count.
    platform::LogCapture log;
    platform::Object::Destroy(manager().gameObject());
    engine().Step();
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
