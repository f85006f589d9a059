#pragma once

#include "platform/scene/Behaviour.h"

// The map's button that pans the lobby to the survivor search, and, in debug builds, a test button that
// starts the next day and reloads the lobby.
class BtnSearchPlayer : public platform::Behaviour {
public:
    void ClickPlayerSearch();
#ifdef CAMPZ_DEBUG_OPTIONS
    void ClickNewDay();
#endif
};
