#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/TemplateRef.h"
#include "platform/scene/Transform.h"

class CtrPlayer_Raid;

// The raid's squad: one survivor per owned survivor, made at the rear point, the first four sent a second
// apart to their formation points, and each further one sent by the add control. The walk-out and the
// control take the same next survivor and next point, so none is sent twice and none is passed over.
class MgrPlayerRaid : public platform::Behaviour {
public:
    static constexpr int32_t kWalkOut = 4;
    static constexpr float kWalkOutSeconds = 1.f;
    static constexpr float kFirstStartWait = 0.5f;

    // Sends the next survivor to the next point, at once; nothing once either is used up.
    void ClickAddPlayer();
    // A survivor and a point are left to send.
    bool CanSend() const;

    // --- Fields, in their declared order ---
    platform::Ref<platform::GameObject> tfBackPos;
    std::vector<platform::Ref<platform::GameObject>> tfPos;
    std::vector<platform::Ref<CtrPlayer_Raid>> listPlayer;
    platform::TemplateRef templatePlayer;
    int32_t indexPlayer = 0;
    int32_t indexPos = 0;
    platform::Transform* myTransform = nullptr;

protected:
    void Start() override;

private:
    platform::Routine CoStart();
    void BuildSquad();
    void SendNext();
};
