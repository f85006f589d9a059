/*
 * Passes one template registry to the camp's widget and panel layouts in turn, so that a single
 * call makes their templates available by key.
 */
#include "camp/CampTemplates.h"

#include "camp/boosts/BoostsLayout.h"
#include "camp/buildings/BuildingsLayout.h"
#include "camp/friends/FriendsLayout.h"
#include "camp/group/GroupLayout.h"
#include "camp/manage/CampManageLayout.h"
#include "camp/missions/MissionsLayout.h"
#include "camp/recruit/HireListLayout.h"
#include "camp/recruit/RecruitLayout.h"
#include "camp/survivors/SurvivorListLayout.h"
#include "camp/widgets/CampWidgetTemplates.h"

void CampTemplates::Register(platform::TemplateRegistry& templates) {
    CampWidgetTemplates::Register(templates);
    CampManageLayout::Register(templates);
    // The camp:: prefix is needed here and for the survivor list because CampTemplates itself
    // stands outside that namespace.
    camp::BuildingsLayout::Register(templates);
    RecruitLayout::Register(templates);
    MissionsLayout::Register(templates);
    BoostsLayout::Register(templates);
    HireListLayout::Register(templates);
    camp::SurvivorListLayout::Register(templates);
    GroupLayout::Register(templates);
    FriendsLayout::Register(templates);
}
