#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "title_lobby/neighbours/CampManageSurvivor.h"
#include "title_lobby/neighbours/CampMgr_SurvivorUpgrade.h"
#include "title_lobby/neighbours/CtrCampTopbar.h"
#include "title_lobby/neighbours/CtrPlayerDetail_LevelUp.h"

// The camp panel with its four tabs (base camp, survivors, book, dispatch), as the lobby opens it. The
// camp builds it; the lobby places it from the template under kTemplate.
class CtrCampManages : public platform::Behaviour {
public:
    static constexpr std::string_view kTemplate = "Camp/CtrCampManages";

    // Selects tab 0-3; the tab already selected again does nothing.
    virtual void SeletTap(int32_t index) = 0;

    // The parts of the panel that the tutorial's hand points at and presses, filled by the camp when it
    // builds the panel: the survivor detail's level-up block, the survivor detail, its promotion
    // sub-panel and the top bar.
    platform::Ref<CtrPlayerDetail_LevelUp> ctrPlayerLevelUp;
    platform::Ref<CampManageSurvivor> ctrPlayerUpgrade;
    platform::Ref<CampMgr_SurvivorUpgrade> ctrUpgadeDetail;
    platform::Ref<CtrCampTopbar> ctrCampTopbar;
};
