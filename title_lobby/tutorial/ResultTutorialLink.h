#pragma once

#include "battle/tutorial/Result_ResourceDataLink.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "title_lobby/tutorial/TutotialHand.h"

// The tutorial's link on the result screen: after each of the first four sorties it points at the way
// home, whose tap goes back to the lobby one step on.
class ResultTutorialLink : public Result_ResourceDataLink {
public:
    // The screen's link when it is this one, or null.
    static ResultTutorialLink* Instance();

    platform::Ref<platform::GameObject> posHand_Step06;
    platform::Ref<platform::GameObject> objCanvas;
    platform::Ref<platform::GameObject> objBlock;
    platform::Ref<TutotialHand> tutotialHand;

    void Action_Step06() override { PointHome(); }
    void Action_Step11() override { PointHome(); }
    void Action_Step16() override { PointHome(); }
    void Action_Step21() override { PointHome(); }
    // Hides the blocker and the hand and closes the tutorial toast.
    void ClearAction();

private:
    void PointHome();
};
