/*
 * Carries out the lobby's tutorial steps and keeps the bottom bar and top items in line with the
 * tutorial's flags. A step enters through Run, which reads its row, places the hand, unlocks
 * buttons, shows a toast, applies one effect and saves if asked. The unlock state lives in
 * MgrTutorial; this class writes it in Unlock and reads it back to show objects. Two tables of
 * member pointers tie flags to objects, so the loops need no code per button or item.
 */
#include "title_lobby/tutorial/Lobby_ResourceDataLink.h"

#include <array>
#include <string>

#include "game_state/data/MgrData.h"
#include "game_state/loading/GameManager.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "platform/scene/Object.h"
#include "platform/ui/Localization.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/tutorial/TutorialLayout.h"

namespace {

using Action = LobbyTutorialAction;
// The map whose help event the rescue step leads to.
constexpr int32_t kHelpMap = 101;

// A bottom-bar button: its unlock state and shown flag in the tutorial, and its object.
struct BottomButton {
    unsigned bit;
    // Set to 1 by Unlock along with the shown flag; the code here doesn't read it back.
    int32_t MgrTutorial::*state;
    bool MgrTutorial::*shown;
    platform::Ref<platform::GameObject> Lobby_ResourceDataLink::*object;
};

using L = Lobby_ResourceDataLink;
using M = MgrTutorial;
// Both SetLobbyButton and Unlock walk this table, so a new button needs a row here as well as its
// bit in LobbyTutorialAction::Button.
constexpr std::array<BottomButton, 5> kBottom{{
    {Action::Survivor, &M::stateButton_Survivor, &M::bEnableButton_Survivor, &L::objBottom_Survivor},
    {Action::Store, &M::stateButton_Store, &M::bEnableButton_Store, &L::objBottom_Store},
    {Action::Arcade, &M::stateButton_Arcade, &M::bEnableButton_Arcade, &L::objBottom_Arcade},
    {Action::BookList, &M::stateButton_BookList, &M::bEnableButton_BookList, &L::objBottom_BookList},
    {Action::Dispatch, &M::stateButton_Dispatch, &M::bEnableButton_Dispatch, &L::objBottom_Dispatch},
}};

// The top resource items, variant 01 then 02.
using TopPair = std::array<platform::Ref<platform::GameObject> L::*, 2>;
// Order inside a pair matters: SetData shows the first when the store button is enabled and the
// second when it isn't.
constexpr std::array<TopPair, 6> kTop{{
    {&L::objTop_Bullet01, &L::objTop_Bullet02},
    {&L::objTop_Cap01, &L::objTop_Cap02},
    {&L::objTop_Wood01, &L::objTop_Wood02},
    {&L::objTop_Fence01, &L::objTop_Fence02},
    {&L::objTop_Water01, &L::objTop_Water02},
    {&L::objTop_Food01, &L::objTop_Food02},
}};

}  // namespace

void Lobby_ResourceDataLink::Awake() {
    instance_ = *this;
    ILobby_ResourceDataLink::slot.Fill(*this);
    ILobbyTutorialLink::slot.Fill(*this);
}

// Can hide as well as show, since it applies the flags as they are. The tutorial manager must
// exist, as it is dereferenced unchecked.
void Lobby_ResourceDataLink::SetLobbyButton() {
    const MgrTutorial& tutorial = *MgrTutorial::Instance();
    for (const BottomButton& button : kBottom) {
        TutorialLayout::Show(this->*button.object, tutorial.*button.shown);
    }
}

void Lobby_ResourceDataLink::SetData() {
    SetLobbyButton();
    const bool store = MgrTutorial::Instance()->bEnableButton_Store;
    for (const TopPair& pair : kTop) {
        TutorialLayout::Show(this->*pair[0], store);
        TutorialLayout::Show(this->*pair[1], !store);
    }
}

// Hides both blockers because nothing records which one the last step used. A missing hand or game
// manager is tolerated.
void Lobby_ResourceDataLink::ClearAction() {
    TutorialLayout::Show(objBlock, false);
    TutorialLayout::Show(objBlock_Cam, false);
    if (TutotialHand* hand = tutotialHand.get()) {
        hand->gameObject().SetActive(false);
    }
    if (GameManager* manager = GameManager::Instance()) {
        manager->DisableToastTutorial();
    }
}

bool Lobby_ResourceDataLink::IsHandShown() const {
    const TutotialHand* hand = tutotialHand.get();
    return hand != nullptr && hand->IsShown();
}

// Only adds: buttons whose bit is clear are left alone. With Survivor | Store, which is 3, those
// two are switched on and the other three keep their state; 0 changes nothing.
void Lobby_ResourceDataLink::Unlock(unsigned buttons) {
    MgrTutorial& tutorial = *MgrTutorial::Instance();
    for (const BottomButton& button : kBottom) {
        if ((buttons & button.bit) != 0) {
            tutorial.*button.state = 1;
            tutorial.*button.shown = true;
            TutorialLayout::Show(this->*button.object, true);
        }
    }
}

void Lobby_ResourceDataLink::ShowKeyPointGuide() {
    LobbyController* lobby = LobbyController::Instance();
    platform::GameObject* panels = lobby != nullptr ? lobby->canvasPanels.get() : nullptr;
    if (platform::GameObject* guide = platform::Object::Instantiate(template_KeyPointGuide, panels)) {
        guide->transform().localPosition({});
    }
}

void Lobby_ResourceDataLink::Run(LobbyTutorialAction::Id id) {
    const LobbyTutorialAction& action = LobbyTutorialAction::Of(id);
    TutotialHand* hand = tutotialHand.get();
    // A row without a blocker skips the hand entirely, even if it names an anchor. A missing hand
    // skips only the placement, and the rest of the row still runs.
    if (action.blocker != Action::Blocker::None && hand != nullptr) {
        const bool camera = action.blocker == Action::Blocker::Camera;
        HandPlacement placement;
        placement.blocker = (camera ? objBlock_Cam : objBlock).get();
        placement.canvas = (camera ? objCanvas_Camera : objCanvas_).get();
        placement.right = action.right;
        placement.anchor = action.anchor != nullptr ? (this->*action.anchor).get() : nullptr;
        placement.type = action.type;
        placement.scrolled = action.scrolled;
        hand->Place(placement);
    }
    // Must precede the effect: ButtonsThenClear redraws the bar from the flags set here.
    Unlock(action.unlocks);
    if (!action.toast.empty()) {
        GameManager::Instance()->MiddleToast_Tutorial(
            platform::Localization::Current().Translate(std::string(action.toast)), false);
    }
    MgrTutorial& tutorial = *MgrTutorial::Instance();
    switch (action.effect) {
        case Action::Effect::None:
            break;
        case Action::Effect::ButtonsThenClear:
            SetLobbyButton();
            tutorial.ClearStep();
            break;
        case Action::Effect::Clear:
            tutorial.ClearStep();
            break;
        case Action::Effect::HelpMap:
            MgrData::Instance()->mapIdHelp = kHelpMap;
            break;
        case Action::Effect::KeyPointGuide:
            ShowKeyPointGuide();
            break;
        case Action::Effect::EnterLastStep:
            tutorial.Step_36();
            break;
        case Action::Effect::FirstDispatch:
            MgrData::Instance()->FirstDispatchSetting();
            break;
    }
    // Comes last, after the unlocks and the effect have changed the tutorial's state.
    if (action.saved) {
        tutorial.SaveData_Tutorial();
    }
}
