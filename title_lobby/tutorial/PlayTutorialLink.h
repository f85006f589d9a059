#pragma once

#include "battle/tutorial/Play_ResourceDataLink.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "title_lobby/tutorial/TutotialHand.h"

// The tutorial's link in a search battle of the first week: on a death or a time-out it holds the battle
// timer and points at the replay; on the bullet step it points at the bullet switch.
class PlayTutorialLink : public Play_ResourceDataLink {
public:
    static constexpr const char* kTimeOutToast = "튜토리얼 타임오버";
    static constexpr const char* kReplayToast = "7일차 까지는 재도전 가능";
    static constexpr const char* kBulletToast = "튜토리얼_STEP 18";

    // The battle's link when it is this one, or null.
    static PlayTutorialLink* Instance();

    platform::Ref<platform::GameObject> posHand_Replay;
    platform::Ref<platform::GameObject> posHand_Bullet;
    platform::Ref<platform::GameObject> objCanvas;
    platform::Ref<platform::GameObject> objBlock;
    platform::Ref<platform::GameObject> objButtonReplay;
    platform::Ref<TutotialHand> tutotialHand;

    // The hand stays under the canvas it had.
    void Action_TimeOut() override;
    void Action_Replay() override;
    void Action_Bullet() override;
    // The replay button: the battle again, with the loading screen.
    void ClickReplay();
    // Hides the blocker, the replay button and the hand and closes the tutorial toast.
    void ClearAction();

private:
    void Hold(const char* toast, bool replay);
    void Point(platform::GameObject* canvas, const platform::Ref<platform::GameObject>& anchor,
               TutotialHand_Type type);
};
