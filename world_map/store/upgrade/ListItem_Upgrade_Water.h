#pragma once

#include "world_map/store/upgrade/ListItem_Upgrade.h"

// A water row that sells nothing: it shows its own price and its button only plays the purchase sound.
class ListItem_Upgrade_Water : public ListItem_Upgrade {
public:
    static constexpr int32_t kPrice = 500;

    ListItem_Upgrade_Water() : ListItem_Upgrade(nullptr, kPrice) {}
};
