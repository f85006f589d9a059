#pragma once

#include <array>
#include <cstdint>

#include "camp/survivors/CampMgr_Survivor_Slot.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace camp {

class CampMgr_Survivor_SlotMgr;

// One row of the survivor grid with its two slots, numbered 2 × indexSlots and the one after.
class CampMgr_Survivor_Slots final : public platform::Behaviour {
public:
    static constexpr std::string_view kTemplate = "Camp/CampMgr_Survivor_Slots";
    static constexpr int32_t kPerRow = 2;

    int32_t indexSlots = 0;
    std::array<platform::Ref<CampMgr_Survivor_Slot>, kPerRow> slot;

    // Attaches and numbers both slots and applies their types.
    void InitData(CampMgr_Survivor_SlotMgr& mgr);
    // The same, applying the type only to slots numbered alreadyAssignedCount or higher.
    void InitDataForSync(CampMgr_Survivor_SlotMgr& mgr, int32_t alreadyAssignedCount);
};

}  // namespace camp
