#pragma once

#include <string_view>

#include "game_state/screens/ICtrExpBuff.h"
#include "platform/scene/Behaviour.h"

// The lobby's exp-buff badge; the game state refreshes it too, through ICtrExpBuff.
class CtrExpBuff : public platform::Behaviour, public ICtrExpBuff {
public:
    static constexpr std::string_view kTemplate = "Camp/CtrExpBuff";
};
