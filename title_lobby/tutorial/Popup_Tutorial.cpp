/*
 * Handles the buttons of the tutorial popups: a press clears the current tutorial step through
 * MgrTutorial and then destroys the popup's object. Accepting the review sends the request first
 * and then takes the same path as declining, so both answers move the tutorial on alike.
 */
#include "title_lobby/tutorial/Popup_Tutorial.h"

#include "game_state/network/MgrNetwork.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/title/NativeReviewRequest.h"
#include "title_lobby/tutorial/Lobby_ResourceDataLink.h"

namespace {
// The index the review leaves for the store's step.
constexpr int32_t kStoreStep = 31;
}  // namespace

void Popup_Tutorial::ClickPopupTutorial() {
    if (MgrNetwork::Instance()->serviceInfo.bCrossProm) {
        LobbyController* lobby = LobbyController::Instance();
        if (platform::GameObject* cross = lobby != nullptr ? lobby->objCross.get() : nullptr) {
            cross->SetActive(true);
        }
    }
    MgrTutorial::Instance()->ClearStep();
    platform::Object::Destroy(gameObject());
}

void Popup_Tutorial::ClickPopupReviewOK() {
    NativeReviewRequest::RequestReview();
    ClickPopupReviewNo();
}

void Popup_Tutorial::ClickPopupReviewNo() {
    MgrTutorial& tutorial = *MgrTutorial::Instance();
    tutorial.ClearStep();
    // The index is read after ClearStep, so the test sees the value that the clearing leaves. At
    // 31 the lobby link shows the store's hand; at another value the popup just closes.
    if (tutorial.indexTutorial == kStoreStep) {
        if (Lobby_ResourceDataLink* link = Lobby_ResourceDataLink::Instance()) {
            link->Action_Step32();
            link->SetData();
        }
    }
    platform::Object::Destroy(gameObject());
}
