/*
 * Keeps a map button's reaction and its lock view opposite, skipping whichever is missing.
 */
#include "world_map/region/MapItem.h"

void MapItem::EnableItem(bool enable) {
    if (platform::Button* button = btnMap.get()) {
        button->interactable(enable);
    }
    if (platform::GameObject* lock = objLock.get()) {
        lock->SetActive(!enable);
    }
}
