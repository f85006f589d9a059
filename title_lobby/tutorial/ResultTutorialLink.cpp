/*
 * Shows and hides the hand that leads home from the result screen. The step overrides share
 * PointHome, and ClearAction undoes its blocker and hand and closes the toast as well.
 */
#include "title_lobby/tutorial/ResultTutorialLink.h"

#include "game_state/loading/GameManager.h"
#include "title_lobby/tutorial/TutorialLayout.h"

ResultTutorialLink* ResultTutorialLink::Instance() {
    // The cast gives null both when there is no link and when the link is of another type, so
    // callers need a single check.
    return dynamic_cast<ResultTutorialLink*>(Result_ResourceDataLink::Instance());
}

void ResultTutorialLink::PointHome() {
    TutorialLayout::Show(objBlock, true);
    if (TutotialHand* hand = tutotialHand.get()) {
        // The side and the scrolling keep their defaults: the left hand shows and no list is
        // moved.
        HandPlacement placement;
        placement.blocker = objBlock.get();
        placement.canvas = objCanvas.get();
        placement.anchor = posHand_Step06.get();
        placement.type = TutotialHand_Type::Action_GoToLobby;
        hand->Place(placement);
    }
}

void ResultTutorialLink::ClearAction() {
    TutorialLayout::Show(objBlock, false);
    if (TutotialHand* hand = tutotialHand.get()) {
        hand->gameObject().SetActive(false);
    }
    GameManager::Instance()->DisableToastTutorial();
}
