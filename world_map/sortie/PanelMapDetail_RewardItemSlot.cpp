/*
 * Switches a reward slot between its picture and its empty view.
 */
#include "world_map/sortie/PanelMapDetail_RewardItemSlot.h"

#include "world_map/sortie/SortieUi.h"

void PanelMapDetail_RewardItemSlot::SetItem(int32_t id) {
    const bool known = id >= 0 && id < static_cast<int32_t>(spriteItems.size());
    SortieUi::Show(objDisable, !known);
    SortieUi::Show(objEnable, known);
    if (!known || !imgItem) {
        return;
    }
    imgItem->sprite(spriteItems[static_cast<std::size_t>(id)].name);
    imgItem->SetNativeSize();
    // The scale is set each time because a slot is reused: kind 7 gets 1, kind 8 gets 0.8.
    imgItem->gameObject().transform().localScale(platform::Vector3::one() *
                                                 (id < kFirstBattleItem ? 1.f : kBattleItemScale));
}
