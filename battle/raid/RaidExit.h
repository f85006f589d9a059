#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

class MgrPlayerRaid;

// The raid scene's way home, which the raid's own code does not give: the back key, or the end of the raid
// once every survivor sent has walked back and nobody is left to send, loads "Lobby Main" behind the loading
// screen, once.
class RaidExit : public platform::Behaviour {
public:
    static constexpr const char* kLobbyScene = "Lobby Main";

    // The squad is home: something was sent, nothing more can be, and every survivor sent is back.
    bool SquadHome() const;
    void Leave();

    platform::Ref<MgrPlayerRaid> squad;

protected:
    void Update() override;

private:
    bool bLeaving_ = false;
};
