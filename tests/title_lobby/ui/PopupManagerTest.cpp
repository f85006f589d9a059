/*
 * Checks how the popup manager keeps its four lists, UI, System, Ignore and Queue, while popups
 * are filed, shown, closed and destroyed. The larger part is a table: each row files some popups,
 * performs one action and names the expected lists along with the popups shown and alive. The
 * plain tests look at creation, lookups, closing twice, outside destruction, count notifications
 * and invalid list kinds. Closing takes a popup off its list at once, but the object lives until
 * the end of the frame, so the tests step the engine before they expect it gone.
 */
#include "title_lobby/ui/PopupManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/scene/Object.h"
#include "tests/title_lobby/ui/PopupStackFixture.h"

namespace {

using Manager::Popup::PopupBase;
using Manager::Popup::PopupManager;
using Manager::Popup::PopupSameType;
using Manager::Popup::PopupType;
using Kind = PopupSameType;
using Names = std::vector<std::string>;

class PopupManagerTest : public campz::test::PopupStackFixture {};

// One popup a case files before it acts.
struct Filed {
    // Given to File as the popup's name and also used as the key in the test's map, so the labels
    // within one case have to differ.
    const char* label;
    Kind kind;
    bool isShow = true;
    // Decides on the Queue list ahead of the kind: a queued UI popup is filed under Queue and not
    // under UI, while a popup of kind Queue that is not queued is shown but joins no list.
    bool isQueue = false;
    PopupType type = PopupType::PopupMail;
    // Marks the popup for CheckClosePopup, which closes marked popups in the UI and System lists
    // and leaves those in Ignore alone.
    bool moveToClose = false;
};

// The lists, the shown popups and the popups still there, a frame after the action.
struct StackCase {
    const char* name;
    std::vector<Filed> filed;
    // What the case does; its answer, when it has one, is compared with `answer`.
    std::function<std::optional<bool>(PopupManager&)> act;
    // Expected labels in list order, the earliest filed first.
    Names ui, system, ignore, queue;
    // These two are gathered from a sorted map, so they have to be written in alphabetical order,
    // not in the order of filing.
    Names shown;
    Names alive;
    std::optional<bool> answer = std::nullopt;
};

void PrintTo(const StackCase& c, std::ostream* os) {
    *os << c.name;
}

class PopupStack : public PopupManagerTest, public ::testing::WithParamInterface<StackCase> {};

// The lists are compared twice, so that a change made when closed popups are destroyed at the end
// of the frame shows up as well.
TEST_P(PopupStack, ListsShownAndAliveAfterTheAction) {
    const StackCase& c = GetParam();
    // Refs and not plain pointers, because some popups are destroyed before the end and the check
    // below has to notice it.
    std::map<std::string, platform::Ref<PopupBase>> popups;
    for (const Filed& f : c.filed) {
        popups[f.label] = File(f.label, f.kind, f.isShow, f.isQueue, f.type, f.moveToClose);
    }
    const std::optional<bool> answer = c.act(manager());
    // An action without an answer returns nullopt, which equals the row's default, so this line
    // holds for both sorts of row.
    EXPECT_EQ(answer, c.answer);

    // At once, and again once the closed popups have gone at the end of the frame.
    for (const char* when : {"at once", "a frame later"}) {
        SCOPED_TRACE(when);
        EXPECT_EQ(Labels(manager().popupUI), c.ui);
        EXPECT_EQ(Labels(manager().popupSystem), c.system);
        EXPECT_EQ(Labels(manager().popupIgnore), c.ignore);
        EXPECT_EQ(Labels(manager().popupQueue), c.queue);
        // Runs after both rounds, so the popups shown and alive are gathered when the destruction
        // is over.
        engine().Step();
    }
    Names shown, alive;
    for (const auto& [label, popup] : popups) {
        // False once the popup has been destroyed, which also keeps IsShow from being read on a
        // dead one.
        if (popup) {
            alive.push_back(label);
            if (popup->IsShow) {
                shown.push_back(label);
            }
        }
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(alive, c.alive);
}

// For rows where the filing itself is what is tested.
std::optional<bool> Nothing(PopupManager& /*manager*/) {
    return std::nullopt;
}

// Closes the first popup of the Queue list, as a popup's own close button does.
std::optional<bool> CloseFirstQueued(PopupManager& manager) {
    // The first entry is the one on show; the others wait behind it. The row has to file at least
    // one queued popup.
    manager.popupQueue[0]->Close();
    return std::nullopt;
}

// The last entry sets isQueue besides its kind, because the kind alone would put it in no list.
const std::vector<Filed> kOneInEachList = {
    {"u", Kind::UI}, {"s", Kind::System}, {"i", Kind::Ignore}, {"q", Kind::Queue, true, true}};

// After the action, a row gives its labels in the order UI, System, Ignore, Queue, shown, alive. A
// final value appears only where the action returns an answer.
INSTANTIATE_TEST_SUITE_P(PopupManager, PopupStack,
                         ::testing::Values(
                             StackCase{"ShownUiPopupJoinsTheUiList",
                                       {{"u", Kind::UI}},
                                       Nothing,
                                       {"u"},
                                       {},
                                       {},
                                       {},
                                       {"u"},
                                       {"u"}},
                             StackCase{"UnshownPopupJoinsItsListHidden",
                                       {{"s", Kind::System, false}},
                                       Nothing,
                                       {},
                                       {"s"},
                                       {},
                                       {},
                                       {},
                                       {"s"}},
                             StackCase{"QueueKindNotQueuedIsShownInNoList",
                                       {{"q", Kind::Queue}},
                                       Nothing,
                                       {},
                                       {},
                                       {},
                                       {},
                                       {"q"},
                                       {"q"}},
                             StackCase{"SecondShownQueuedPopupOnlyWaits",
                                       {{"a", Kind::Queue, true, true}, {"b", Kind::Queue, true, true}},
                                       Nothing,
                                       {},
                                       {},
                                       {},
                                       {"a", "b"},
                                       {"a"},
                                       {"a", "b"}},
                             // The manager sets itself up when made: the queue goes on without anyone calling
                             // Init.
                             StackCase{"ClosingTheFirstQueuedShowsTheNext",
                                       {{"a", Kind::Queue, true, true},
                                        {"b", Kind::Queue, true, true},
                                        {"c", Kind::Queue, true, true}},
                                       CloseFirstQueued,
                                       {},
                                       {},
                                       {},
                                       {"b", "c"},
                                       {"b"},
                                       {"b", "c"}},
                             // A queued popup of another kind leaves the Queue list too, and the queue goes
                             // on.
                             StackCase{"QueuedUiPopupLeavesTheQueueList",
                                       {{"a", Kind::UI, true, true}, {"b", Kind::System, false, true}},
                                       CloseFirstQueued,
                                       {},
                                       {},
                                       {},
                                       {"b"},
                                       {"b"},
                                       {"b"}},
                             StackCase{"CloseAllClosesOneInEachList",
                                       kOneInEachList,
                                       [](PopupManager& m) {
                                           // Empties all four lists, including Ignore, which
                                           // CloseAllByType leaves alone even when asked for that
                                           // kind.
                                           m.CloseAll();
                                           return std::nullopt;
                                       },
                                       {},
                                       {},
                                       {},
                                       {},
                                       {},
                                       {}},
                             StackCase{"CloseByPopupTypeLooksAtFirstEntriesOnly",
                                       {{"mail", Kind::UI, true, false, PopupType::PopupMail},
                                        {"detail", Kind::UI, true, false, PopupType::PopupDetail},
                                        {"sysDetail", Kind::System, true, false, PopupType::PopupDetail},
                                        {"ignMail", Kind::Ignore, true, false, PopupType::PopupMail},
                                        {"ignDetail", Kind::Ignore, true, false, PopupType::PopupDetail}},
                                       [](PopupManager& m) {
                                           // A list gives up its first entry when that has the
                                           // type, and nothing otherwise. System starts with
                                           // sysDetail and loses it; UI and Ignore start with a
                                           // PopupMail, so the PopupDetail behind it stays in
                                           // both.
                                           m.CloseByPopupType(PopupType::PopupDetail);
                                           return std::nullopt;
                                       },
                                       {"mail", "detail"},
                                       {},
                                       {"ignMail", "ignDetail"},
                                       {},
                                       {"detail", "ignDetail", "ignMail", "mail"},
                                       {"detail", "ignDetail", "ignMail", "mail"}},
                             StackCase{"CloseLastPopupTakesTheLaterUiPopup",
                                       {{"u1", Kind::UI}, {"u2", Kind::UI}, {"i", Kind::Ignore}},
                                       [](PopupManager& m) { return std::optional(m.CloseLastPopup()); },
                                       {"u1"},
                                       {},
                                       {"i"},
                                       {},
                                       {"i", "u1"},
                                       {"i", "u1"},
                                       true},
                             StackCase{"CloseLastPopupPrefersTheSystemList",
                                       {{"u", Kind::UI}, {"s1", Kind::System}, {"s2", Kind::System}},
                                       [](PopupManager& m) { return std::optional(m.CloseLastPopup()); },
                                       {"u"},
                                       {"s1"},
                                       {},
                                       {},
                                       {"s1", "u"},
                                       {"s1", "u"},
                                       true},
                             StackCase{"CloseLastPopupFailsWithoutUiOrSystemPopups",
                                       {{"i", Kind::Ignore}, {"q", Kind::Queue, true, true}},
                                       [](PopupManager& m) { return std::optional(m.CloseLastPopup()); },
                                       {},
                                       {},
                                       {"i"},
                                       {"q"},
                                       {"i", "q"},
                                       {"i", "q"},
                                       false},
                             StackCase{"CloseAllByTypeIgnoreClosesNothing",
                                       kOneInEachList,
                                       [](PopupManager& m) {
                                           // Ignore is a valid kind here and raises no error, yet
                                           // its popup stays open, as do those in the other lists.
                                           m.CloseAllByType(Kind::Ignore);
                                           return std::nullopt;
                                       },
                                       {"u"},
                                       {"s"},
                                       {"i"},
                                       {"q"},
                                       {"i", "q", "s", "u"},
                                       {"i", "q", "s", "u"}},
                             StackCase{"CloseAllByTypeClosesOneList",
                                       {{"u1", Kind::UI}, {"u2", Kind::UI}, {"s", Kind::System}},
                                       [](PopupManager& m) {
                                           // Two UI popups are filed because closing one shortens
                                           // the list while it is being worked through; a loop
                                           // that skipped an entry after a removal would leave u2
                                           // behind.
                                           m.CloseAllByType(Kind::UI);
                                           return std::nullopt;
                                       },
                                       {},
                                       {"s"},
                                       {},
                                       {},
                                       {"s"},
                                       {"s"}},
                             StackCase{"CheckClosePopupClosesTheMovingOnes",
                                       {{"u1", Kind::UI, true, false, PopupType::PopupMail, true},
                                        {"u2", Kind::UI},
                                        {"s", Kind::System, true, false, PopupType::PopupMail, true},
                                        {"i", Kind::Ignore, true, false, PopupType::PopupMail, true}},
                                       [](PopupManager& m) {
                                           // u1 and s are marked and go. i is marked too but is in
                                           // the Ignore list, and u2 is not marked, so both stay.
                                           m.CheckClosePopup();
                                           return std::nullopt;
                                       },
                                       {"u2"},
                                       {},
                                       {"i"},
                                       {},
                                       {"i", "u2"},
                                       {"i", "u2"}},
                             StackCase{
                                 "CreateOnlyLastPopupReplacesTheOpenOne",
                                 {{"old", Kind::UI}},
                                 [](PopupManager& m) {
                                     // The new popup is renamed to tell it from the old one. It
                                     // was never in the test's map, so the row's shown and alive
                                     // lists are empty although the UI list holds it.
                                     m.CreateOnlyLastPopup(PopupType::PopupMail)->gameObject().name("new");
                                     return std::nullopt;
                                 },
                                 {"new"},
                                 {},
                                 {},
                                 {},
                                 {},
                                 {}}),
                         [](const ::testing::TestParamInfo<StackCase>& info) {
                             // GoogleTest puts this into the test's full name, so a row's name
                             // must be unique and consist of letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST_F(PopupManagerTest, CreateMakesThePopupFromTheTemplateNamedAfterItsTypeUnderTheManager) {
    // Create is given no list kind. The lists further down show that it comes with the popup:
    // PopupMail lands in UI and PopupDetail in System.
    PopupBase* mail = manager().Create(PopupType::PopupMail, true, false);
    PopupBase* detail = manager().Create(PopupType::PopupDetail, false, false);
    // Assertions, because both pointers are dereferenced from here on and Create returns null when
    // there is no template.
    ASSERT_NE(mail, nullptr);
    ASSERT_NE(detail, nullptr);

    EXPECT_EQ(mail->gameObject().name(), "PopupMail(Clone)");
    EXPECT_EQ(mail->PopupType, PopupType::PopupMail);
    EXPECT_TRUE(mail->IsShow);
    EXPECT_TRUE(mail->IsAnimationEnded) << "without an animation the open ends at once";
    EXPECT_EQ(mail->PopupBaseCanvas.get(), mail->gameObject().GetComponent<platform::Canvas>());
    mail->SetCanvasOrder(5);
    // The canvas is placed one above the order asked for: 5 becomes 6.
    EXPECT_EQ(mail->PopupBaseCanvas->sortingOrder(), 6);
    EXPECT_EQ(detail->PopupType, PopupType::PopupDetail);
    EXPECT_FALSE(detail->IsShow);
    EXPECT_EQ(Labels(manager().popupUI), Names{"PopupMail(Clone)"});
    // A popup that was created without being shown is on its list all the same.
    EXPECT_EQ(Labels(manager().popupSystem), Names{"PopupDetail(Clone)"});
    // The newest popup comes first among the manager's children.
    EXPECT_EQ(detail->gameObject().parent(), &manager().gameObject());
    EXPECT_EQ(&manager().gameObject().GetChild(0), &detail->gameObject());
    EXPECT_EQ(manager().gameObject().name(), "(Singleton) Manager.Popup.PopupManager");
}

TEST_F(PopupManagerTest, AMissingTemplateMakesNothing) {
    // Has to exist before Create runs, as it collects what is logged during its lifetime.
    platform::LogCapture log;
    // A value without a name looks for the template named by its number.
    EXPECT_EQ(manager().Create(static_cast<PopupType>(5), true, false), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "[ResourcePool] 에셋을 찾을 수 없음: _UI/Popup/5"));
    // The failed creation must not leave an entry in a list.
    EXPECT_TRUE(manager().IsNotOpenPopup());
}

// Three popups share the type PopupMail, so the one returned tells which list a lookup searches
// first and from which end.
TEST_F(PopupManagerTest, LookupsPreferTheirListsAsGiven) {
    PopupBase& ui1 = File("ui1", Kind::UI, true, false);
    PopupBase& ui2 = File("ui2", Kind::UI, true, false);
    PopupBase& system = File("system", Kind::System, true, false);
    PopupBase& ignore = File("ignore", Kind::Ignore, true, false, PopupType::PopupDetail);

    // Finds the earliest UI popup, even though one of the same type is in System.
    EXPECT_EQ(manager().IsActivePopup(PopupType::PopupMail), &ui1);
    EXPECT_EQ(manager().CurrentPopupByType(PopupType::PopupMail), &ui1);
    // This lookup goes to System before UI, so it gives a different answer from the two above for
    // the same type.
    EXPECT_EQ(manager().GetActivePopup(PopupType::PopupMail), &system);
    EXPECT_EQ(manager().IsActivePopup(PopupType::PopupDetail), &ignore);
    EXPECT_EQ(manager().GetActivePopup(PopupType::PopupDetail), nullptr) << "the Ignore list is not searched";
    EXPECT_TRUE(manager().CheckAlreadyCreated(PopupType::PopupMail));
    // The only PopupDetail is in the Ignore list, which this check passes over just as
    // GetActivePopup does.
    EXPECT_FALSE(manager().CheckAlreadyCreated(PopupType::PopupDetail));
    EXPECT_FALSE(manager().IsNotOpenUiPopup());

    system.Close();
    // With System empty the search falls back to UI and takes the later popup, ui2, where
    // IsActivePopup took the earlier one.
    EXPECT_EQ(manager().GetActivePopup(PopupType::PopupMail), &ui2);
}

TEST_F(PopupManagerTest, CloseActsOnce) {
    PopupBase& popup = File("p", Kind::UI, true, false);
    int closeEvents = 0;
    popup.OnCloseEvent = [&closeEvents] { ++closeEvents; };
    std::vector<std::int32_t> uiCounts;
    // Subscribed after the filing, so the rise to 1 is not recorded and the drop to 0 is the first
    // count expected.
    const platform::Subscription watch = manager().popupUI.ObserveCountChanged().Subscribe(
        [&uiCounts](std::int32_t n) { uiCounts.push_back(n); });
    // Outlives the popup, so the end of its life can be checked after the step.
    const platform::Ref<PopupBase> ref(popup);

    popup.Close();
    popup.Close();  // the popup goes only at the end of the frame
    engine().Step();

    EXPECT_EQ(closeEvents, 1);
    EXPECT_EQ(uiCounts, std::vector<std::int32_t>{0});
    EXPECT_FALSE(ref.alive());
}

// A popup that was never shown has run no opening, so closing it must not depend on one. It still
// has to leave the System list and be destroyed.
TEST_F(PopupManagerTest, ANeverShownPopupStillCloses) {
    const platform::Ref<PopupBase> popup = File("p", Kind::System, false, false);
    popup->Close();
    engine().Step();
    EXPECT_FALSE(popup.alive());
    EXPECT_TRUE(manager().IsNotOpenPopup());
}

TEST_F(PopupManagerTest, CloseReleasesTheDisposableAndRunsTheCloseEvent) {
    PopupBase& popup = File("p", Kind::UI, true, false);
    int released = 0;
    // The temporary is moved into the popup. The count of exactly 1 below shows that the move
    // released nothing and that Close released it once.
    popup.Disposable = platform::Subscription([&released] { ++released; });
    popup.Close();
    // Checked without a step in between: the release happens inside Close, not when the popup is
    // destroyed.
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(popup.IsShow);
}

// Destroying the objects directly goes around Close, so the lists have to learn of it in another
// way. A dead popup left at the head of the queue would keep the next one waiting.
TEST_F(PopupManagerTest, APopupDestroyedOtherwiseIsGoneFromItsListAndTheQueueGoesOn) {
    const platform::Ref<PopupBase> ui = File("u", Kind::UI, true, false);
    const platform::Ref<PopupBase> first = File("a", Kind::Queue, true, true);
    const platform::Ref<PopupBase> second = File("b", Kind::Queue, true, true);
    std::vector<std::int32_t> counts;
    const platform::Subscription watch =
        manager().ObservableList().Subscribe([&counts](std::int32_t n) { counts.push_back(n); });

    platform::Object::Destroy(ui->gameObject());
    platform::Object::Destroy(first->gameObject());
    // The destruction takes effect during this step, and the lists are read after it.
    engine().Step();

    EXPECT_TRUE(manager().popupUI.Empty());
    EXPECT_EQ(Labels(manager().popupQueue), Names{"b"});
    // b was filed to be shown but had to wait behind a; it appears now without a call to the
    // manager.
    EXPECT_TRUE(second->IsShow);
    // Both counts come through the one merged stream: UI falls from 1 to 0, then Queue from 2 to
    // 1.
    EXPECT_EQ(counts, (std::vector<std::int32_t>{0, 1}));
}

// The stream reports the new length of the list that changed, not a total over the four.
TEST_F(PopupManagerTest, ObservableListCarriesTheCountsOfTheFourListsFromTheStart) {
    std::vector<std::int32_t> counts;
    const platform::Subscription watch =
        manager().ObservableList().Subscribe([&counts](std::int32_t n) { counts.push_back(n); });
    // Were the lists subscribed to again here, every change below would be reported twice.
    manager().Init();  // a later call sets up nothing twice

    File("s", Kind::System, true, false);
    File("u1", Kind::UI, true, false);
    File("u2", Kind::UI, true, false);
    File("q", Kind::Queue, true, true);
    manager().CloseAll();

    // Filing gives 1 for s, 1 and 2 for the UI popups and 1 for q. CloseAll begins with UI, which
    // goes from 2 to 1, and the three zeros are the UI, System and Queue lists running empty.
    // Starting with System would have put a 0 before that 1.
    EXPECT_EQ(counts, (std::vector<std::int32_t>{1, 1, 2, 1, 1, 0, 0, 0}));
    // One subscription for each list, still four after the second Init.
    EXPECT_EQ(manager()._observableList.size(), 4u);
}

// Filing, closing by kind and removing each have to choose a list from the kind, so each is tried
// with a value that has no list.
TEST_F(PopupManagerTest, AListKindOutsideTheFourIsRefused) {
    const auto bad = static_cast<PopupSameType>(7);
    // GetPopup hands over a popup that has not been filed, so its kind can be changed before
    // CreatePopup looks at it.
    PopupBase* popup = manager().GetPopup(PopupType::PopupMail);
    popup->PopupSameType = bad;
    EXPECT_THROW(manager().CreatePopup(*popup, true, false), std::out_of_range);
    // Written out in place of EXPECT_THROW because the message is checked too: it has to name the
    // argument at fault. ADD_FAILURE is reached only when nothing was thrown.
    try {
        manager().CloseAllByType(bad);
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("popupSameType"), std::string::npos);
    }
    // The popup keeps its invalid kind from above, so removal is refused in the same way and not
    // passed over in silence.
    EXPECT_THROW(manager().RemovePopup(*popup), std::out_of_range);
}

}  // namespace
