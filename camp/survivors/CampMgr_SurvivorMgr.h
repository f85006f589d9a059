#pragma once

#include <cstdint>

#include "camp/manage/CtrCampTopbar.h"
#include "camp/survivors/CampMgr_SurvivorDetail.h"
#include "camp/survivors/CampMgr_SurvivorResourceInfo.h"
#include "camp/survivors/CampMgr_Survivor_SlotMgr.h"
#include "platform/scene/Ref.h"
#include "title_lobby/neighbours/CampMgr_SurvivorMgr.h"

namespace camp {

class CampManageSurvivor;

// The hub of the survivor tab: it refreshes the top bar's survivor count, the grid, the detail card and
// the camp summary together.
class CampMgr_SurvivorMgr final : public ::CampMgr_SurvivorMgr {
public:
    platform::Ref<CampManageSurvivor> CampMgrSurvivor;
    platform::Ref<CtrCampTopbar> topBar;
    platform::Ref<CampMgr_Survivor_SlotMgr> slotMgr;
    platform::Ref<CampMgr_SurvivorDetail> playerDetail;
    platform::Ref<CampMgr_SurvivorResourceInfo> resourceInfo;

    // The live survivor tab's hub, or null.
    static CampMgr_SurvivorMgr* Instance();

    // The whole tab: count, grid and summary.
    void UpdatePlayerInfo() override;
    // After survivor index changed: count, its slot, the card on it and the summary.
    void UpdatePlayerInfo(int32_t index);
    // The detail card on survivor index of World.listPlayer; nothing for an index no survivor holds.
    void ShowSurvivor(int32_t index);
    void UpdateSurvivorCount();
    void UpdateResourceInfo();
};

}  // namespace camp
