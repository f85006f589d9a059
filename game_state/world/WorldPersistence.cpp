#include "game_state/world/World.h"

void World::SaveData() {
    if (!bStart || bInitSaveData || !_isInitialized) {
        return;
    }
    // The world section goes to the save record from here once the record and its storage exist.
}
