#pragma once

#include "game_state/screens/IPanelArcadeLobby_PlayInfo.h"
#include "platform/scene/Behaviour.h"

// The arcade lobby's tickets and the start of a run, refreshed by CtrArcadeLobby::SetData. It shows
// nothing yet.
class PanelArcadeLobby_PlayInfo : public platform::Behaviour, public IPanelArcadeLobby_PlayInfo {
public:
    void SetData() {}
    void UpdateResourceInfo() override {}
};
