/*
 * Numbers a row's two slots from the row's place in the grid and links them to their manager,
 * applying a type only from a given slot number on.
 */
#include "camp/survivors/CampMgr_Survivor_Slots.h"

#include "camp/survivors/CampMgr_Survivor_SlotMgr.h"

namespace camp {

void CampMgr_Survivor_Slots::InitData(CampMgr_Survivor_SlotMgr& mgr) {
    InitDataForSync(mgr, 0);
}

void CampMgr_Survivor_Slots::InitDataForSync(CampMgr_Survivor_SlotMgr& mgr, int32_t alreadyAssignedCount) {
    for (int32_t place = 0; place < kPerRow; ++place) {
        CampMgr_Survivor_Slot* each = slot[static_cast<std::size_t>(place)].get();
        if (each == nullptr) {
            continue;
        }
        each->slotMgr = mgr;
        each->indexSlot = kPerRow * indexSlots + place;
        // With 5 already assigned, row 2 re-links slot 4 untouched and applies a type only to slot
        // 5.
        if (each->indexSlot >= alreadyAssignedCount) {
            each->InitData();
        }
    }
}

}  // namespace camp
