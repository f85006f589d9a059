#pragma once

#include "platform/scene/GameObject.h"
#include "title_lobby/neighbours/PanelStore.h"

// The rows of the store's upgrade tab, in the shop's order: the combat items, the group's skills, the
// battle manuals, the four search yields, then the food and water rows that sell nothing.
class UpgradeTabTemplate {
public:
    static void Build(platform::GameObject& tab, PanelStore& store);
};
