#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"
#include "title_lobby/tutorial/TutotialHand_Type.h"

// Where a scene link puts the pointing hand for a step: the blocker shown over the rest of the screen,
// the canvas the hand then lives under, the side it points from, the element it points at (none: it
// stays where it last stood) and what a tap on it performs. A scrolled placement first brings the world
// map's list to its start.
struct HandPlacement {
    platform::GameObject* blocker = nullptr;
    platform::GameObject* canvas = nullptr;
    bool right = false;
    platform::GameObject* anchor = nullptr;
    TutotialHand_Type type = TutotialHand_Type::Action_GoToMap;
    bool scrolled = false;
};

// The tutorial's pointing hand. A placement shows it on the element to press after a short delay, its
// two frames alternating; a tap on it performs its type's action (TutorialHandActions) once. The hand
// takes one tap per placement, so a quick second tap cannot run an action (and clear a step) twice.
class TutotialHand : public platform::Behaviour {
public:
    static constexpr float kMoveDelay = 0.5f;
    static constexpr float kFrameSeconds = 0.5f;
    static constexpr float kScrollSeconds = 0.1f;
    static constexpr float kScrollX = -500.f;

    TutotialHand_Type type = TutotialHand_Type::Action_GoToMap;
    platform::Ref<platform::GameObject> objLeftHand;
    platform::Ref<platform::GameObject> objRightHand;
    platform::Ref<platform::Image> imgLeftHand_01;
    platform::Ref<platform::Image> imgLeftHand_02;
    platform::Ref<platform::Image> imgRightHand_01;
    platform::Ref<platform::Image> imgRightHand_02;
    bool bRight = false;
    platform::Ref<platform::GameObject> tfParent;
    platform::Ref<platform::GameObject> myTransform;
    platform::Ref<platform::GameObject> objPos;

    // Picks the side: its picture shown, the other hidden, and the frames start.
    void SetHand(bool right);
    // Hides the hand and shows it at the anchor after kMoveDelay, under tfParent at the anchor's place on
    // the screen, scale 1. A new move replaces a pending one.
    void MoveToPos(platform::GameObject& pos);
    // Stops the pending move and the frames and starts the chosen side's frames over.
    void StartAnim();
    // The hand's button: performs the type's action, once per placement.
    void ClickHand();

    // The standard placement of the scene links.
    void Place(const HandPlacement& placement);
    // A picture of the hand is on show.
    bool IsShown() const;

protected:
    void Awake() override;

private:
    platform::Routine MoveCo();
    platform::Routine AnimCo();
    void PlaceNow(const HandPlacement& placement);
    void RestartFrames();
    void ShowSide(bool shown);
    void StopMove();

    platform::RoutineHandle move_;
    platform::RoutineHandle anim_;
    // Counts placements, so that a scroll that ends after a newer placement places nothing.
    unsigned placements_ = 0;
    bool tapTaken_ = false;
};
