#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

// A panel of the arcade lobby's main view, refreshed by CtrArcadeLobby::SetData. It shows nothing yet.
class PanelArcadeLobby_RewardInfo_Season : public platform::Behaviour {
public:
    // The live panel, or null.
    static PanelArcadeLobby_RewardInfo_Season* Instance() { return instance_.get(); }

    void SetData_Season() {}

protected:
    void Awake() override { instance_ = *this; }

private:
    static inline platform::Ref<PanelArcadeLobby_RewardInfo_Season> instance_;
};
