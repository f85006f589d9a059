#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// The arcade lobby's survivor card: the survivor who will play, who must carry the season's weapon. When
// the current survivor carries another, the strongest who carries it becomes current; when nobody does,
// a greyed card stands in and the current survivor is left (the run is then refused). Its change button
// opens the choice of those survivors.
class PanelArcadeLobby_PlayerInfo : public platform::Behaviour {
public:
    // The live panel, or null.
    static PanelArcadeLobby_PlayerInfo* Instance() { return instance_.get(); }

    // The copy of the survivor card's template.
    platform::Ref<platform::GameObject> playerCard;
    platform::Ref<platform::GameObject> objDisableCard;
    // The choice panel.
    platform::Ref<platform::GameObject> objChangePlayer;

    void SetData();
    void ClickChangePlayer();

protected:
    void Awake() override { instance_ = *this; }

private:
    static inline platform::Ref<PanelArcadeLobby_PlayerInfo> instance_;
};
