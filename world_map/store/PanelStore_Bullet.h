#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "title_lobby/neighbours/PanelStore.h"
#include "world_map/store/ListItem_Item_Bullet.h"

// The store's bullet tab: refreshes its entries, in list order, whenever the tab is shown.
class PanelStore_Bullet : public platform::Behaviour {
public:
    platform::Ref<PanelStore> panelStore;
    std::vector<platform::Ref<ListItem_Item_Bullet>> items;

    void SetData() const;
};
