/*
 * Passes a refresh on to each bullet entry that still exists, skipping dead references.
 */
#include "world_map/store/PanelStore_Bullet.h"

void PanelStore_Bullet::SetData() const {
    for (const platform::Ref<ListItem_Item_Bullet>& item : items) {
        if (ListItem_Item_Bullet* live = item.get()) {
            live->SetData();
        }
    }
}
