#pragma once

#include "platform/scene/Behaviour.h"

// The lobby's bottom bar: each button opens its camp tab, the store, the world map or the arcade lobby
// through the lobby controller, while there is one.
class LobbyUIBottom : public platform::Behaviour {
public:
    void OnClickAgit();
    void OnClickSurvivor();
    void OnClickBook();
    void OnClickDispatch();
    void OnClickStore();
    void OnClickSearch();
    void OnClickArcadeMode();
};
