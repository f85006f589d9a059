// MgrTutorial's step machine: the moves of the index, the toasts and placements they show, the events and
// the saves. The data it reads are the step table (TutorialStep) and the resume table (TutorialResume).
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "framework_services/analytics/AnalyticsManager.h"
#include "game_state/loading/GameManager.h"
#include "game_state/screens/ILobby_ResourceDataLink.h"
#include "game_state/toasts/PanelTextAlram.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/tutorial/TutorialResume.h"
#include "game_state/tutorial/TutorialStep.h"
#include "platform/ui/Localization.h"

namespace {

// The step that unlocks the survivor button, where the upgrade part belongs.
constexpr int32_t kSurvivorStep = 28;
// Replaces the panel's usual 2 seconds for one toast; the panel then restores its own value.
constexpr float kLongToastHold = 4.f;

// Fetched anew at each use, and null when no lobby link is present, so callers test it.
ILobby_ResourceDataLink* Link() {
    return ILobby_ResourceDataLink::slot.get();
}

// The upgrade part's placement for each of its steps.
constexpr std::array<LobbyLinkAction, 5> kUpgradeActions{
    &ILobby_ResourceDataLink::Action_Upgrade_Step01, &ILobby_ResourceDataLink::Action_Upgrade_Step02,
    &ILobby_ResourceDataLink::Action_Upgrade_Step03, &ILobby_ResourceDataLink::Action_Upgrade_Step04,
    &ILobby_ResourceDataLink::Action_Upgrade_Step05};
constexpr int32_t kUpgradeSteps = static_cast<int32_t>(kUpgradeActions.size());

// Without a GameManager the toast is dropped. Terms are translated here, at the moment of showing,
// so the tables hold only terms.
void Show(const TutorialToast& toast) {
    if (toast.kind == TutorialToast::Kind::None) {
        return;
    }
    GameManager* manager = GameManager::Instance();
    if (manager == nullptr) {
        return;
    }
    std::string text = platform::Localization::Current().Translate(toast.term);
    switch (toast.kind) {
        case TutorialToast::Kind::Tutorial:
            manager->MiddleToast_Tutorial(std::move(text), false);
            return;
        case TutorialToast::Kind::FourSeconds:
            // The hold must be set before the toast is requested below, since the panel applies it
            // to the next toast. Timed skips this and takes whatever hold the panel has.
            if (PanelTextAlram* toasts = manager->_PanelTextAlram.get()) {
                toasts->dealyTime = kLongToastHold;
            }
            break;
        default:
            break;
    }
    manager->MiddleToast(std::move(text), false);
}

// The toast goes with the placement: a tutorial toast stays until the link clears it, so none is shown
// where no link could.
void Place(LobbyLinkAction action, const TutorialToast& toast) {
    ILobby_ResourceDataLink* link = Link();
    // The index was already moved by the caller, so leaving here loses only the display; a later
    // lobby entry resumes from that index.
    if (link == nullptr) {
        return;
    }
    Show(toast);
    if (action != nullptr) {
        (link->*action)();
    }
}

}  // namespace

void MgrTutorial::SetData() {
    if (!bLoadData) {
        return;
    }
    indexTutorialEnd = kTutorialOver;
    // Runs before the link's redraw because resuming can change the buttons: restarting at index 0
    // locks all but arcade.
    StartStep();
    if (ILobby_ResourceDataLink* link = Link()) {
        link->SetData();
    }
}

// Works in three stages: the upgrade part may force the index, the block table may rewind it, and
// the resume table then shows what belongs to the result. For example, index 9 lies in the block 6
// to 10, so EnterStep(6) sets 6 without placing anything, and Resume(6) places Action_Step07.
void MgrTutorial::StartStep() {
    indexTutorialEnd = kTutorialOver;
    if (stateButton_Survivor == 1 && stateUpgrade == 0) {
        indexTutorial_Upgrade = 0;
        // Index 28 lies past the last block, which ends at 26, so the rewind below leaves it
        // alone.
        indexTutorial = kSurvivorStep;
        if (ILobby_ResourceDataLink* link = Link()) {
            link->Action_Step29();
        }
    }
    // The rewind is in memory only, except for a restart at 0, which EnterStep saves.
    if (const std::optional<int32_t> start = TutorialStep::BlockStart(indexTutorial)) {
        EnterStep(*start);
    }
    Resume(indexTutorial);
}

void MgrTutorial::Resume(int32_t index) {
    const TutorialResume* resume = TutorialResume::Of(index);
    if (resume == nullptr) {
        return;
    }
    // Rows 33 and 34 take this way. One call clears one step: at 33 the index becomes 34 and is
    // saved, and 34 is cleared by a later lobby entry.
    if (resume->clears) {
        ClearStep();
        return;
    }
    // The gate points to one of this object's unlock numbers. At 35, for instance, nothing is
    // shown while stateButton_Dispatch is 0, and the index waits there.
    if (resume->gate != nullptr && this->*(resume->gate) != 1) {
        return;
    }
    Place(resume->action, resume->toast);
}

void MgrTutorial::ClearStep() {
    // Copied first because EnterStep overwrites indexTutorial, while the event must name the step
    // just finished.
    const int32_t step = indexTutorial;
    LogStep(step);
    indexTutorialEnd = kTutorialOver;
    // At 36 there is no row, so the index stays, though the event is still logged and the state
    // saved.
    if (const TutorialStep* row = TutorialStep::Of(step)) {
        switch (row->advance) {
            case TutorialStep::Advance::Entry:
                // The last row that advances this way is 26, so step + 1 is at most 27 and has a
                // row. Clearing 20 enters 21 and places Action_Step22 immediately.
                EnterStep(step + 1);
                break;
            case TutorialStep::Advance::Index:
                // Clearing 35 gives 36, which is what IsTutorialOver tests for.
                indexTutorial = step + 1;
                break;
            case TutorialStep::Advance::IndexAndStore:
                indexTutorial = step + 1;
                // The number is what the save carries and the switch is what the lobby shows now;
                // setting only one would leave them apart until the next load.
                stateButton_Store = 1;
                bEnableButton_Store = true;
                break;
        }
    }
    // Saved after the move, so a restart continues from the new step rather than the finished one.
    SaveData_Tutorial();
}

void MgrTutorial::LogStep(int32_t step) {
    OrvaneLib::AnalyticsManager* analytics = OrvaneLib::AnalyticsManager::Instance();
    if (analytics == nullptr) {
        return;
    }
    std::vector<OrvaneLib::AnalyticsLogParam> params{{"step", std::to_string(step)},
                                                     {"step_name", GetStepName(step)}};
    // The result is not awaited, so the tutorial moves on whatever becomes of the event.
    analytics->LogEventAsync("tutorial_step", std::move(params)).Forget();
}

// An index outside 0 to 35 changes nothing. Apart from index 0 this does not save; ClearStep does
// so after calling it.
void MgrTutorial::EnterStep(int32_t index) {
    const TutorialStep* row = TutorialStep::Of(index);
    if (row == nullptr) {
        return;
    }
    indexTutorial = index;
    if (index == 0) {
        // The tutorial starts over: what a player saw unlocked before it is shown again by its own step.
        LockButtonsButArcade();
        SaveData_Tutorial();
    }
    Place(row->entryAction, row->entryToast);
}

// Index 30 gives "review"; 36 has no row and gives "step_36".
std::string MgrTutorial::GetStepName(int32_t step) {
    if (const TutorialStep* row = TutorialStep::Of(step)) {
        return std::string(row->name);
    }
    return "step_" + std::to_string(step);
}

bool MgrTutorial::IsTutorialOver() const {
    return indexTutorial >= kTutorialOver;
}

// ---- the survivor-upgrade part ------------------------------------------------------------------------

void MgrTutorial::Step_Upgrade_01() {
    if (stateLevelUp != 0) {
        Step_Upgrade_02();
        return;
    }
    // Without a link the part does not start, and its index and the save stay as they are.
    if (Link() != nullptr) {
        EnterUpgradeStep(0);
    }
}

// This entry and the three after it do not ask for a link: the index moves and is saved even when
// nothing can be placed.
void MgrTutorial::Step_Upgrade_02() {
    EnterUpgradeStep(1);
}
void MgrTutorial::Step_Upgrade_03() {
    EnterUpgradeStep(2);
}
void MgrTutorial::Step_Upgrade_04() {
    EnterUpgradeStep(3);
}
void MgrTutorial::Step_Upgrade_05() {
    EnterUpgradeStep(4);
}

void MgrTutorial::ClearStepUpgrade() {
    // From 3 the next is 4, the last valid entry of kUpgradeActions; from 4 it is 5, which is
    // refused. The check also keeps a negative saved index from reaching the array.
    const int32_t next = indexTutorial_Upgrade + 1;
    if (indexTutorial_Upgrade >= 0 && next < kUpgradeSteps) {
        EnterUpgradeStep(next);
    }
}

// The index must be 0 to 4, as it is used on the array unchecked; the callers pass constants or a
// tested value.
void MgrTutorial::EnterUpgradeStep(int32_t index) {
    indexTutorial_Upgrade = index;
    SaveData_Tutorial();
    Place(kUpgradeActions[static_cast<std::size_t>(index)], {});
}

// ---- the step entries -----------------------------------------------------------------------------------

void MgrTutorial::Step_01() {
    EnterStep(0);
}
void MgrTutorial::Step_02() {
    EnterStep(1);
}
void MgrTutorial::Step_03() {
    EnterStep(2);
}
void MgrTutorial::Step_04() {
    EnterStep(3);
}
void MgrTutorial::Step_05() {
    EnterStep(4);
}
void MgrTutorial::Step_06() {
    EnterStep(5);
}
// Row 6 has no entry action, so this only sets the index; the placement for 6 comes from the
// resume table.
void MgrTutorial::Step_07() {
    EnterStep(6);
}
void MgrTutorial::Step_08() {
    EnterStep(7);
}
void MgrTutorial::Step_09() {
    EnterStep(8);
}
void MgrTutorial::Step_10() {
    EnterStep(9);
}
void MgrTutorial::Step_11() {
    EnterStep(10);
}
void MgrTutorial::Step_12() {
    EnterStep(11);
}
void MgrTutorial::Step_13() {
    EnterStep(12);
}
void MgrTutorial::Step_14() {
    EnterStep(13);
}
void MgrTutorial::Step_15() {
    EnterStep(14);
}
void MgrTutorial::Step_16() {
    EnterStep(15);
}
void MgrTutorial::Step_17() {
    EnterStep(16);
}
void MgrTutorial::Step_18() {
    EnterStep(17);
}
void MgrTutorial::Step_19() {
    EnterStep(18);
}
void MgrTutorial::Step_20() {
    EnterStep(19);
}
void MgrTutorial::Step_21() {
    EnterStep(20);
}
void MgrTutorial::Step_22() {
    EnterStep(21);
}
void MgrTutorial::Step_23() {
    EnterStep(22);
}
// Entered from step 22, the toast has the usual hold. A lobby entry at 23 also runs Resume, whose
// four-second toast replaces this one.
void MgrTutorial::Step_24() {
    EnterStep(23);
}
void MgrTutorial::Step_25() {
    EnterStep(24);
}
void MgrTutorial::Step_26() {
    EnterStep(25);
}
void MgrTutorial::Step_27() {
    EnterStep(26);
}
void MgrTutorial::Step_28() {
    EnterStep(27);
}
// From here to Step_36 the rows have neither action nor toast, so each entry only sets the index,
// and the change reaches the save with the next save made elsewhere.
void MgrTutorial::Step_29() {
    EnterStep(28);
}
void MgrTutorial::Step_30() {
    EnterStep(29);
}
void MgrTutorial::Step_31() {
    EnterStep(30);
}
void MgrTutorial::Step_32() {
    EnterStep(31);
}
void MgrTutorial::Step_33() {
    EnterStep(32);
}
void MgrTutorial::Step_34() {
    EnterStep(33);
}
void MgrTutorial::Step_35() {
    EnterStep(34);
}
void MgrTutorial::Step_36() {
    EnterStep(35);
}
