#include <algorithm>

#include "game_state/world/World.h"

int32_t World::PayBattleExp() {
    const int32_t owed = std::max(0, GetAddExp() - battleExpPaid);
    battleExpPaid += owed;
    Exp(Exp() + owed);
    return owed;
}
