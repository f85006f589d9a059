#pragma once

#include "world_map/store/upgrade/ListItem_Upgrade.h"

// A food row that sells nothing: it shows its own price and its button only plays the purchase sound.
class ListItem_Upgrade_Food : public ListItem_Upgrade {
public:
    static constexpr int32_t kPrice = 500;

    ListItem_Upgrade_Food() : ListItem_Upgrade(nullptr, kPrice) {}
};
